#include <thread>

#include "platform/clock.h"
#include "tests/tolvane/slow_lookup.h"
#include "tests/tolvane/tolvane_fixture.h"

namespace {

// What a parameter of a message should be: a number, or the address of these bytes.
struct Param {
  Param(int value) : number(value) {}
  Param(std::string data) : bytes(std::move(data)) {}
  Param(const char* text) : bytes(text + "\0"s) {}

  intptr_t number = 0;
  std::optional<std::string> bytes;
};

class CommandTest : public LoggedInTest {
 protected:
  CommandTest() {
    EXPECT_EQ(TOLVANE_MCStartWork(), 0);
    TOLVANE_MCRegMsgCB(this, Keep);
  }
  // The manager calls back into this object.
  ~CommandTest() override { TOLVANE_MCStopWork(); }

  static void TOLVANE_CALL Keep(_tagMngCmdMsg* message, void* self) {
    static_cast<CommandTest*>(self)->message_ = message;
  }
  // Notes "type,result".
  static void TOLVANE_CALL Note(_tagMngCmdMsg* message, void* recorder) {
    Recorder::OnMessage(message->nCmdType, message->nResult, recorder);
    TOLVANE_MCReleaseMsg(message);
  }

  _tagMngCmdMsg* NextMessage() {
    if (!WaitUntil([&] { return message_ != nullptr; })) throw std::runtime_error("no message");
    return message_.exchange(nullptr);
  }

  std::atomic<_tagMngCmdMsg*> message_ = nullptr;
};

TEST_F(CommandTest, EachSendsItsPayloadAndDescribesItselfInItsMessage) {
  const char* x = kFiller.c_str();
  const std::string dev = Field("DEV1", 32);
  const std::string dev9 = dev + Int(9);
  const std::string four = Int(1) + Int(2) + Int(3) + Int(4);
  const std::string sms = Zeros(4) + dev + Field("555", 32) + Field(Xs(140), 148);
  const std::string upper = "900150983CD24FB0D6963F7D28E17F72";
  const std::string longText = Field(Xs(2047), 2048);
  const auto bare = [](auto call, auto... args) { return [=] { return call(args...); }; };
  const auto with = [&](auto call, auto... args) { return bare(call, args..., this, Keep); };
  const auto held = [&](auto call, auto... args) {
    return bare(call, args..., this, Keep, nullptr);
  };
  const auto r = [](size_t size) { return std::string(size, 'r'); };
  const struct {
    int type;
    Command command;
    std::function<int()> send;
    std::string payload;
    std::vector<Param> params;
    std::string reply;
  } cases[] = {
      {1,
       {2, 3},
       bare(TOLVANE_MCSendSMS, "DEV1", 9, "555", x),
       sms,
       {"DEV1", 9, "555", Field(Xs(140), 141)}},
      {1,
       {2, 62},
       bare(TOLVANE_MCSendSMSEx, "DEV1", 9, "555", x),
       sms,
       {"DEV1", 9, "555", Xs(140)}},
      {2,
       {2, 5},
       with(TOLVANE_MCSendText, "DEV1", x),
       dev + Field(Xs(255), 256),
       {"DEV1", longText}},
      {2, {2, 64}, with(TOLVANE_MCSendTextEx, "DEV1", nullptr), dev + Zeros(256), {"DEV1", ""}},
      {2,
       {2, 68},
       with(TOLVANE_MCSendTextMoreEx, "DEV1", x),
       dev + Field(Xs(1023), 1032) + Int(1),
       {"DEV1", longText}},
      {2,
       {2, 68},
       with(TOLVANE_MCSendTextMoreEx2, "DEV1", "t", 0x10005, 6),
       dev + Field("t", 1028) + Word(5) + Word(6) + Int(1),
       {"DEV1", "t"}},
      {3, {2, 9}, with(TOLVANE_MCSendPtz, "DEV1", 1, 2, 3, 4), dev + four, {"DEV1", 1, 2, 3}},
      {4,
       {2, 7},
       bare(TOLVANE_MCSendCtrl, "DEV1", 9, "p", "abc"),
       dev9 + Field("p", 256) + Field(upper, 256),
       {"DEV1", 9, "p", upper}},
      {5, {2, 11}, with(TOLVANE_MCReadDevStatus, "DEV1"), dev, {"DEV1", r(380)}, r(380)},
      {6,
       {1, 9},
       held(TOLVANE_MCChangeUsrPwd, "", "abc"),
       Zeros(256) + Field(kDigest, 256),
       {"", "abc"}},
      {7,
       {2, 15},
       bare(TOLVANE_MCSetGpsInterval, "DEV1", 1, 2, 3, 4),
       dev + four,
       {"DEV1", 1, 2, 3, 4}},
      {8,
       {2, 17},
       bare(TOLVANE_MCCheckCtrlUsr, "me", "abc"),
       Field("me", 32) + Field(kDigest, 256),
       {"me", kDigest}},
      {9, {2, 19}, held(TOLVANE_MCReadMotionParam, "DEV1", 9), dev9, {9, r(44)}, r(44)},
      {10, {2, 21}, held(TOLVANE_MCSetMotionParam, "DEV1", 9, x), dev9 + Xs(44), {9, Xs(44)}},
      {11, {6, 38}, held(TOLVANE_MCReadNetFlowStatistics, "DEV1"), dev, {r(108)}, r(108)},
      {12, {6, 40}, held(TOLVANE_MCSetNetFlowParam, "DEV1", x), dev + Xs(108), {Xs(108)}},
      {13, {6, 27}, held(TOLVANE_MCClearNetFlowStatistics, "DEV1"), dev, {"DEV1"}},
      {14, {2, 29}, held(TOLVANE_MCAdjustNetFlowStatistics, "DEV1", 9), dev9, {9}},
      {15,
       {6, 1},
       held(TOLVANE_MCSetUsrAlarmShield, kIds, 2),
       Int(2) + Int(7) + Int(8),
       {Int(7) + Int(8), 2}},
      {16, {6, 19}, held(TOLVANE_MCAddMapMarker, x), Xs(672), {Xs(672), 42}, Int(42)},
      {17, {6, 23}, held(TOLVANE_MCDelMapMarker, 9), Int(9) + Int(0), {9}},
      {18, {2, 34}, held(TOLVANE_MCSendDispatchCommand, "DEV1", x), dev + Xs(308), {Xs(308)}},
      {19, {6, 29}, held(TOLVANE_MCAddMapMarkerInfo, x), Xs(36), {Xs(36), 0}, "cut"},
      {20, {6, 34}, held(TOLVANE_MCSetUsrMapConfig, x), Xs(144), {Xs(144)}},
      {24,
       {2, 36},
       held(TOLVANE_MCTransparentPortData, "DEV1", 9, x, 300),
       dev9 + Xs(256) + Int(256),
       {dev9 + Xs(256)}},
      {24,
       {2, 36},
       held(TOLVANE_MCTransparentPortData, "DEV1", 9, x, -1),
       dev9 + Zeros(260),
       {dev9}},
      {25,
       {2, 46},
       held(TOLVANE_MCTransparentConfig, "DEV1", 9, x),
       dev9 + Field(Xs(1028), 1032),
       {r(1028)},
       r(1028)},
      {25,
       {2, 83},
       held(TOLVANE_MCTransparentConfigEx, "DEV1", 9, x),
       dev9 + Field(Xs(2052), 2056),
       {r(2052)},
       r(2052)},
      {26, {2, 48}, held(TOLVANE_MCFreePresetGet, "DEV1", 9), dev9, {Int(42)}, Field(Int(42), 36)},
      {27, {2, 50}, held(TOLVANE_MCSetVideoColor, "DEV1", 9, x), dev9 + Xs(20), {"DEV1"}},
      {28, {2, 52}, held(TOLVANE_MCGetVideoColor, "DEV1", 9), dev9, {Zeros(20)}, r(24)},
      {28, {2, 54}, held(TOLVANE_MCGetLastestSnapshot, "DEV1", 9), dev9, {r(328)}, r(328)},
      {29, {2, 56}, held(TOLVANE_MCSetDevFixGPS, x), Xs(44), {Field(Xs(31), 32)}},
      {31, {6, 70}, held(TOLVANE_MCSetDevHandleAlarm, x), Xs(464), {""}},
      {32, {7, 2}, held(TOLVANE_MCAck809Platform, x), Xs(596), {""}},
      {33, {7, 4}, held(TOLVANE_MCJT809Business, x), Xs(580), {""}},
      {34,
       {6, 94},
       held(TOLVANE_MCSendUserText, 9, "t", 5, 6),
       Int(9) + Field("t", 256) + Word(5) + Field(Word(6), 18),
       {"", "t"}},
      {35,
       {2, 85},
       held(TOLVANE_MCSendFtpTaskCtrl, "DEV1", 9, x),
       Zeros(4) + dev + Xs(444),
       {"DEV1", Xs(444)}},
      {36,
       {6, 98},
       held(TOLVANE_MCCreateClientAlarm, reinterpret_cast<const _GPSVehicleAlarm*>(x), nullptr),
       Field(Xs(748), 1212),
       {Xs(31), Xs(748), Zeros(464)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    server_.Script(c.command, {.payload = c.reply});
    EXPECT_EQ(c.send(), 0);
    _tagMngCmdMsg* m = NextMessage();
    EXPECT_EQ(Received(c.command).back().payload, c.payload);
    EXPECT_EQ(std::tuple(m->nCmdType, m->nResult), std::tuple(c.type, 0));
    const intptr_t actual[] = {m->nParam1, m->nParam2, m->nParam3,
                               m->nParam4, m->nParam5, m->nParam6};
    for (size_t index = 0; index < std::size(actual); ++index) {
      const Param expected = index < c.params.size() ? c.params[index] : Param(0);
      if (expected.bytes) {
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(actual[index]), expected.bytes->size()),
                  *expected.bytes);
      } else {
        EXPECT_EQ(actual[index], expected.number);
      }
    }
    TOLVANE_MCReleaseMsg(m);
  }
}

TEST_F(CommandTest, IsSentAgainAndThenTimesOut) {
  const test_clock::Frozen frozen;
  server_.Script({2, 11}, FromStranger(), 2);
  server_.Script({6, 34}, Silence());
  const int64_t start = platform::SteadyMs();
  TOLVANE_MCReadDevStatus("DEV1", user_, Note);
  TOLVANE_MCSetUsrMapConfig(nullptr, user_, Note, nullptr);
  EXPECT_EQ(events_->AfterAdvancing(1).at(0), "20,101");
  EXPECT_GE(platform::SteadyMs() - start, 21'000);
  EXPECT_EQ(events_->AfterAdvancing(2).at(1), "5,101");
  EXPECT_GE(platform::SteadyMs() - start, 31'000);
  const auto sent = Received({2, 11}, 2);
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].header, sent[1].header);
  EXPECT_EQ(Received({6, 34}).size(), 1u);
}

TEST_F(CommandTest, OnlyTheFirstNoResponseIsNotFinal) {
  server_.Script({2, 11}, {.result = 22}, 2);
  TOLVANE_MCReadDevStatus("DEV1", user_, Note);
  EXPECT_EQ(events_->AfterAdvancing(1), Events{"5,22"});
  EXPECT_EQ(Received({2, 11}).size(), 2u);
}

TEST_F(CommandTest, AReleasedHandleLeavesTheOutcomeToTheManagersCallback) {
  server_.Script({6, 23}, Silence());
  TOLVANE_HANDLE command = nullptr;
  TOLVANE_MCDelMapMarker(1, user_, Note, &command);
  TOLVANE_MCReleaseHandle(command);
  test_clock::AdvanceUntil(100ms, [&] { return message_ != nullptr; });
  EXPECT_EQ(NextMessage()->hCmd, command);
  EXPECT_EQ(events_->Now(), Events{});
}

TEST_F(CommandTest, ASenderThatWaitsForItsServersAddressHoldsUpNoOtherCommand) {
  if (!SlowLookup::Possible()) GTEST_SKIP() << "the resolver cannot be stood in for";
  const test_clock::Frozen frozen;
  server_.Script({6, 23}, Silence(), 2);
  TOLVANE_MCDelMapMarker(1, user_, Note, nullptr);
  Received({6, 23});

  // The lookup lets go before the senders are waited for.
  std::jthread waiting;
  std::jthread other;
  SlowLookup lookup;
  TOLVANE_SetUserSvrInfo("server.slow", server_.port());
  waiting = std::jthread([&] { TOLVANE_MCReadDevStatus("DEV1", user_, Note); });
  ASSERT_TRUE(WaitUntil([&] { return lookup.IsWaiting(); }));
  // Another sender, its reply, and the tick's resend and time-out all go on meanwhile.
  other = std::jthread([&] { TOLVANE_MCSendPtz("DEV1", 1, 2, 3, 4, user_, Note); });
  Events outcomes = events_->AfterAdvancing(2);
  std::ranges::sort(outcomes);
  EXPECT_EQ(outcomes, (Events{"17,101", "3,0"}));
  EXPECT_EQ(Received({6, 23}, 2).size(), 2u);
  EXPECT_TRUE(Received({2, 11}, 0).empty());

  lookup.LetGo();
  waiting.join();
  other.join();
  EXPECT_EQ(events_->After(3).at(2), "5,0");
  EXPECT_EQ(Received({2, 11}).size(), 1u);
}

TEST_F(CommandTest, ASequenceIsNeverUsedTwiceAtOnce) {
  const test_clock::Frozen frozen;
  // Nothing is sent to an empty address, so all of them stay pending.
  TOLVANE_SetUserSvrInfo("", 0);
  const auto send = [] { return TOLVANE_MCSendPtz("DEV1", 0, 0, 0, 0, nullptr, nullptr); };
  for (int count = 0; count <= UINT16_MAX; ++count) ASSERT_EQ(send(), 0);
  EXPECT_EQ(send(), 1);
}

TEST_F(CommandTest, RefusesWhatCannotBeSent) {
  EXPECT_EQ(TOLVANE_MCStartWork(), 1);
  const std::vector<int32_t> types(718);
  EXPECT_EQ(TOLVANE_MCSetUsrAlarmShield(types.data(), 718, user_, Note, nullptr), 1);
  EXPECT_EQ(TOLVANE_MCSetUsrAlarmShield(types.data(), 717, user_, Note, nullptr), 0);
  EXPECT_EQ(events_->After(1), Events{"15,0"});
  TOLVANE_LogoutDirSvr();
  EXPECT_EQ(TOLVANE_MCReadDevStatus("DEV1", user_, Note), 101);
}

}  // namespace
