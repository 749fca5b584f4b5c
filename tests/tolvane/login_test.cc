#include "platform/clock.h"
#include "platform/format.h"
#include "records/wire.h"
#include "standins/drassel/control.h"
#include "tests/tolvane/tolvane_fixture.h"

extern "C" int RegisterFromC(int* lastMessage);

namespace {

using LoginTest = TolvaneTest;

constexpr Command kKeepAlive{1, 5};

std::string Session() {
  char session[64];
  TOLVANE_GetSession(session, sizeof session);
  return session;
}

bool IsLoggedIn() {
  char host[80], session[40];
  uint16_t port = 0;
  return TOLVANE_GetDirSvr(host, sizeof host, &port, session, sizeof session) == 0;
}

std::string LoginPayload(const char* text, const char* digest, int toVersion2, int buildDate) {
  return Field("V3.0.1.2 120109", 64) + Field(text, 32) + Field("dispatcher", 32) +
         Field(digest, 256) + Int(1) + Int(toVersion2) + Int(buildDate) + Zeros(24);
}

TEST_F(LoginTest, SendsItsRequestAndPassesOnWhatItLearns) {
  TOLVANE_RegLoginMsg(&login_, [](int, void* user) TOLVANE_CALL {
    static_cast<Recorder*>(user)->Add(IsLoggedIn() ? "0" : "too early");
  });
  LogIn();
  const Request request = Received(kLogin)[0];
  EXPECT_EQ(request.header, "#\x08\x01\0\0\x01\x01\0\xD4\x01\0\0"s + Zeros(36));
  EXPECT_EQ(request.payload, LoginPayload("desk", kDigest, 0, 20190117));

  char text[200];
  uint16_t port = 0;
  EXPECT_EQ(TOLVANE_GetGWaySvrAddr(text, sizeof text, &port), 0);
  EXPECT_EQ(std::tuple(text, port), std::tuple(std::string(kHost), server_.port()));
  EXPECT_EQ(TOLVANE_GetSvrVersion(), 2);
  DRASSEL_Describe(text, sizeof text);
  EXPECT_EQ(text, platform::Sprintf("0,128,2000,2 127.0.0.1:%d %s", port, Session()));

  TOLVANE_LogoutDirSvr();
  EXPECT_FALSE(IsLoggedIn());
  const auto logouts = Received({1, 3}, 2);
  EXPECT_EQ(std::tuple(logouts[0].sequence, logouts[1].sequence, logouts[1].session),
            std::tuple(2, 3, Session()));
}

TEST_F(LoginTest, ReadsTheLaterFieldsOnlyFromAFullReply) {
  const std::string full =
      Zeros(4) + Field("S1", 40) + Zeros(408) + Int(5) + Int(1) + Field("\x01", 32);
  const auto flags = [] {
    return std::tuple(TOLVANE_GetSvrWorkMode(), TOLVANE_IsDispatch(), TOLVANE_IsModifyPwd());
  };
  server_.Script(kLogin, {.payload = full.substr(0, 491)});
  server_.Script(kLogin, {.payload = full});
  LogIn();
  EXPECT_EQ(flags(), std::tuple(0, 0, 1));
  LogIn();
  EXPECT_EQ(flags(), std::tuple(5, 1, 0));
  EXPECT_EQ(Received(kLogin, 2)[1].session, "S1");
}

TEST_F(LoginTest, TurnsEachRefusalIntoItsMessage) {
  StartLogin("wrong");
  EXPECT_EQ(login_.After(1).back(), "4");
  const std::pair<uint8_t, int> cases[] = {{1, 3},   {3, 1},   {4, 6},   {6, 9}, {9, 10},
                                           {13, 13}, {14, 14}, {15, 16}, {16, 1}};
  size_t count = 1;
  for (const auto& [result, message] : cases) {
    server_.Script(kLogin, {.result = result});
    StartLogin("");
    EXPECT_EQ(login_.After(++count).back(), std::to_string(message));
  }
  EXPECT_EQ(Received(kLogin).size(), count) << "a first login is not repeated";
  EXPECT_EQ(Received(kLogin).back().payload, LoginPayload("desk", "", 0, 20190117));
}

TEST_F(LoginTest, FollowsRedirectAndKeepsItsSession) {
  Server other({.passwordDigest = kDigest, .v7 = false});
  server_.Script(kLogin, {.result = 8, .payload = RedirectTo(other.port(), "handed-over", 2)});
  LogIn();
  const Request request = other.Requests(kLogin).at(0);
  EXPECT_EQ(request.session, "handed-over");
  EXPECT_EQ(request.payload, LoginPayload("desk", kDigest, 1, 20190117));
  EXPECT_EQ(TOLVANE_GetSvrVersion(), 2) << "the final reply's 0 does not count";
  TOLVANE_LogoutDirSvr();
  EXPECT_TRUE(WaitUntil([&] { return other.Requests({1, 3}).size() == 2; }));
}

TEST_F(LoginTest, GivesUpAfterThreeRequestsWithoutAUsableReply) {
  const test_clock::Frozen frozen;
  server_.Script(kLogin, Silence());
  server_.Script(kLogin, {.payload = Zeros(245)});
  server_.Script(kLogin, FromStranger(Zeros(492)));
  const int64_t start = platform::SteadyMs();
  StartLogin();
  EXPECT_EQ(login_.AfterAdvancing(1), Events{"1"});
  EXPECT_GE(platform::SteadyMs() - start, 15'000);
  EXPECT_EQ(Received(kLogin, 3).size(), 3u);
}

TEST_F(LoginTest, ALogoutEndsAWaitingLoginWithMessage1) {
  const test_clock::Frozen frozen;
  int message = -1;
  RegisterFromC(&message);
  server_.Script(kLogin, Silence());
  StartLogin();
  Received(kLogin);
  TOLVANE_LogoutDirSvr();
  EXPECT_EQ(message, 1);
}

TEST_F(LoginTest, KeepsAliveAndLogsInAgainAfterSilence) {
  const test_clock::Frozen frozen;
  server_.Script(kKeepAlive, Silence(), 100);
  LogIn();
  const std::string first = Session();
  const int64_t start = platform::SteadyMs();
  EXPECT_EQ(login_.AfterAdvancing(2, 200ms).at(1), "2");
  EXPECT_GE(platform::SteadyMs() - start, 120'000);
  EXPECT_EQ(login_.After(3), (Events{"0", "2", "0"}));
  EXPECT_LE(Received(kKeepAlive, 5).size(), 12u);
  EXPECT_EQ(Received(kKeepAlive)[0].session, first);
  EXPECT_EQ(Received(kLogin, 2)[1].session, first);
}

TEST_F(LoginTest, PushesEndTheLoginAndAreAcknowledged) {
  for (const auto& [sub, message] : {std::pair{7, 7}, {11, 8}, {15, 11}, {17, 12}, {23, 15}}) {
    LogIn();
    const size_t before = login_.Now().size();
    server_.PushToLogin(sub);
    EXPECT_EQ(login_.After(before + 1).back(), std::to_string(message));
    Received({1, sub + 1});
    EXPECT_FALSE(IsLoggedIn());
  }
  const int64_t start = platform::SteadyMs();
  test_clock::AdvanceUntil(1s, [&] { return platform::SteadyMs() - start > 30'000; });
  EXPECT_EQ(Received(kLogin).size(), 5u);
}

TEST_F(LoginTest, ADroppedSessionIsRenewedAndStrangersAreIgnored) {
  TOLVANE_DEVDeviceChangeCB(user_, Recorder::OnLogin);
  LogIn();
  if (StrangerAddress() != 0) server_.PushToLogin(7, StrangerAddress());
  server_.PushToLogin(9);
  server_.PushToLogin(13);
  Received({1, 14});
  EXPECT_EQ(events_->Now(), Events{"0"});

  server_.PushToLogin(6);
  EXPECT_EQ(login_.AfterAdvancing(3), (Events{"0", "1", "0"}));
}

TEST_F(LoginTest, ChecksNeedNoLogin) {
  EXPECT_EQ(TOLVANE_CheckLogin("dispatcher", "", kHost, server_.port()), 2);
  EXPECT_EQ(Received({1, 19})[0].payload,
            LoginPayload("", "d41d8cd98f00b204e9800998ecf8427e", 0, 0));
  server_.Script({1, 21}, {.result = 9});
  EXPECT_EQ(TOLVANE_CheckOnline(Xs(50).c_str(), kHost, server_.port()), 9);
  EXPECT_EQ(Received({1, 21})[0].payload, Field(Xs(39), 40));

  int answer = 0;
  server_.Script({2, 48}, {.payload = Int(42)});
  server_.Script({2, 48}, {.payload = Int(43), .declaredLength = 60});
  EXPECT_EQ(TOLVANE_FreePresetGet("DEV1", 3, kHost, server_.port(), &answer), 0);
  EXPECT_EQ(TOLVANE_FreePresetGet("DEV1", 3, kHost, server_.port(), &answer), 1);
  EXPECT_EQ(answer, 42);
  EXPECT_EQ(Received({2, 48})[0].payload, Field("DEV1", 32) + Int(3));
  EXPECT_EQ(TOLVANE_CheckOnline("a", nullptr, 0), 1);
}

TEST(LibraryTest, DigestsIntoTheRoomThatThereIs) {
  std::string buffer(34, '.');
  EXPECT_EQ(TOLVANE_Md5Encrypt("abc", buffer.data(), 31), 1);
  EXPECT_EQ(TOLVANE_Md5Encrypt("abc", buffer.data(), 32), 0);
  EXPECT_EQ(buffer, kDigest + ".."s);
  EXPECT_EQ(TOLVANE_Md5Encrypt("abc", buffer.data(), 34), 0);
  EXPECT_EQ(buffer, kDigest + "\0."s);
}

TEST(LibraryTest, RefusesNullHandlesAndOutPointers) {
  for (const auto call :
       {TOLVANE_VRStartVRChan, TOLVANE_VAStopVAChan, TOLVANE_StopUsrLogQuery,
        TOLVANE_DLStartGetDevCfg, TOLVANE_DOWNStartAppInfo, TOLVANE_MNStopNormalCmd,
        TOLVANE_ULCloseUpload, TOLVANE_CMDReleaseHandle}) {
    EXPECT_EQ(call(nullptr), 1);
  }
  EXPECT_EQ(TOLVANE_VROpenVehiRun(nullptr), 1);
  uint16_t port = 0;
  EXPECT_EQ(TOLVANE_GetSession(nullptr, 40), 1);
  EXPECT_EQ(TOLVANE_GetGWaySvrAddr(nullptr, 80, &port), 1);
  EXPECT_EQ(TOLVANE_DEVSetCharEx(nullptr, 1), 0);
  EXPECT_EQ(TOLVANE_MCReleaseHandle(nullptr), 0);
}

}  // namespace
