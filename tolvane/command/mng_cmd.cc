#include "tolvane/command/mng_cmd.h"

#include "platform/text.h"
#include "tolvane/session/retry_count.h"

namespace tolvane {
namespace {

constexpr uint32_t kResendMs = 10'000;
constexpr uint32_t kTimeoutMs = 21'000;

}  // namespace

CIMngCmd::CIMngCmd(int32_t type, Command command, const char* devIdno)
    : type_(type),
      command_(command),
      idno_(platform::ViewOf(devIdno, kIdnoSize - 1)),
      retryLimit_(RetryCount::Get()) {
  params_ = {Idno()};
}

intptr_t CIMngCmd::Keep(ByteView bytes) {
  return reinterpret_cast<intptr_t>(kept_.emplace_back(bytes.begin(), bytes.end()).data());
}

intptr_t CIMngCmd::ExpectBlock(size_t size) {
  const intptr_t address = Keep(Bytes(size));
  replyBlock_ = kept_.back();
  return address;
}

void CIMngCmd::OnReply(ByteView data) {
  if (data.size() == replyBlock_.size()) std::ranges::copy(data, replyBlock_.begin());
  if (replyValue_ != nullptr) *replyValue_ = ByteReader(data).Read<int32_t>();
}

_tagMngCmdMsg* CIMngCmd::MakeMsg(int result) {
  const auto [p1, p2, p3, p4, p5, p6] = params_;
  message_ = {type_, result, p1, p2, p3, p4, p5, p6, this};
  return &message_;
}

void CIMngCmd::NoteTry() {
  ++tries_;
  lastSend_.Restart();
}

bool CIMngCmd::IsNeedResend() const {
  return tries_ == 0 || (tries_ < retryLimit_ && lastSend_.Passed(kResendMs));
}

bool CIMngCmd::IsTimeout() const { return tries_ >= retryLimit_ && lastSend_.Passed(kTimeoutMs); }

}  // namespace tolvane
