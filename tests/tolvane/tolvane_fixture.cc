#include "tests/tolvane/tolvane_fixture.h"

#include "platform/format.h"

using platform::Sprintf;

namespace {

std::string NoticeText(int message, const void* data) {
  if (message == TOLVANE_REQUEST_FAILED) return Sprintf("2:%d", *static_cast<const int32_t*>(data));
  const char first = data != nullptr ? *static_cast<const char*>(data) : '-';
  return first != 0 ? Sprintf("%d:%c", message, first) : Sprintf("%d", message);
}

void Note(void* recorder, std::string event) {
  static_cast<Recorder*>(recorder)->Add(std::move(event));
}

Options WithPassword(Options options) {
  options.passwordDigest = kDigest;
  return options;
}

}  // namespace

uint32_t StrangerAddress() {
  constexpr uint32_t kOther = 0x0200007F;
  platform::Socket receiver = platform::Socket::Udp();
  platform::Socket stranger = platform::Socket::Udp();
  uint8_t byte[1] = {};
  platform::Endpoint sender;
  stranger.Bind({kOther, 0});
  stranger.SendTo(byte, {platform::kLoopback, receiver.Bind({platform::kLoopback, 0}).value()});
  receiver.Poll(platform::Socket::Ready::kToReceive, 10'000);
  receiver.ReceiveFrom(byte, sender);
  return sender.address == kOther ? kOther : 0;
}

void Recorder::Add(std::string event) {
  const std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

Events Recorder::Now() const {
  const std::lock_guard lock(mutex_);
  return events_;
}

Events Recorder::After(size_t count) const { return AfterAdvancing(count, 0ms); }

Events Recorder::AfterAdvancing(size_t count, std::chrono::milliseconds step) const {
  test_clock::AdvanceUntil(step, [&] { return Now().size() >= count; });
  return Now();
}

void TOLVANE_CALL Recorder::OnLogin(int message, void* self) { Note(self, Sprintf("%d", message)); }

void TOLVANE_CALL Recorder::OnMessage(int message, int parameter, void* self) {
  Note(self, Sprintf("%d,%d", message, parameter));
}

void TOLVANE_CALL Recorder::OnRecord(const void* record, void* self) {
  Note(self, {static_cast<const char*>(record), 4});
}

void TOLVANE_CALL Recorder::OnNotice(int message, const void* data, void* self) {
  Note(self, NoticeText(message, data));
}

void TOLVANE_CALL Recorder::OnSized(int message, const void* data, int length, void* self) {
  Note(self, Sprintf("%s/%d", NoticeText(message, data), length));
}

void TOLVANE_CALL Recorder::OnTyped(int message, int type, const void* data, void* self) {
  Note(self, Sprintf("%s#%d", NoticeText(message, data), type));
}

TolvaneTest::TolvaneTest(Options options) : server_(WithPassword(options)) {
  TOLVANE_Initialize(0);
  TOLVANE_SetRecntCount(2);
  TOLVANE_RegLoginMsg(&login_, Recorder::OnLogin);
}

TolvaneTest::~TolvaneTest() {
  Finish();
  TOLVANE_MCStopWork();
  TOLVANE_MCRegMsgCB(nullptr, nullptr);
  TOLVANE_UnInitialize();
}

void TolvaneTest::StartLogin(const char* password) {
  EXPECT_EQ(TOLVANE_LoginDirSvr(kHost, server_.port(), "desk", "dispatcher", password, 0), 0);
}

void TolvaneTest::LogIn() {
  const size_t before = login_.Now().size();
  StartLogin();
  EXPECT_EQ(login_.After(before + 1).back(), "0");
}

std::vector<Request> TolvaneTest::Received(Command command, size_t count) {
  if (!WaitUntil([&] { return server_.Requests(command).size() >= count; })) {
    throw std::runtime_error(Sprintf("request %d/%d did not come", command.main, command.sub));
  }
  return server_.Requests(command);
}

void TolvaneTest::Finish() {
  // Every family's close is the same.
  TOLVANE_CMDReleaseHandle(std::exchange(handle_, nullptr));
  events_ = std::make_unique<Recorder>();
  user_ = events_.get();
}
