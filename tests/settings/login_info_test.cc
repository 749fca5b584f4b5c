#include <cstring>
#include <thread>

#include "merova/settings/deployment.h"
#include "merova/settings/server_version.h"
#include "merova/settings/user_map_config.h"
#include "tests/settings/environment_fixture.h"
#include "tests/support/files.h"

namespace {

using VariantsTest = EnvironmentTest;

TEST_F(VariantsTest, TakesBitNumbersModulo32) {
  const CVersionsMgr& versions = *CVersionsMgr::GetInstance();
  SetVariants({0, 3, 31});
  EXPECT_EQ(versions.IsVersions(32), 1);
  EXPECT_EQ(versions.IsVersions(-1), 1);
  EXPECT_EQ(versions.IsVersions(33), 0);
  EXPECT_EQ(versions.IsVersions(3, 0), 0);
  SetVariants({3}, 1);
  EXPECT_EQ(versions.IsVersions(3, 0), 1);
  EXPECT_EQ(versions.IsVersions(4, 0), 0);
}

TEST_F(VariantsTest, WritesOnlyWhenAskedTo) {
  CVersionsMgr& versions = *CVersionsMgr::GetInstance();
  const WString file = test_files::AppFolder() + _T("Versions.ini");
  SetVariants({0, 1}, 4);
  EXPECT_FALSE(test_files::Exists(file));

  versions.SetVersions(31, 7);
  versions.SetVersions(1, 0);
  EXPECT_EQ(test_files::Read(file), "[VERSIONS]\r\nClient=-2147483647\r\n");
  versions.SetVersionValue(9);
  versions.SaveVersionToFile();
  versions.SetSubVersions(0, 1);
  EXPECT_EQ(test_files::Read(file), "[VERSIONS]\r\nClient=9\r\n[VERSIONS_SUB]\r\nClient=5\r\n");
  test_files::Remove(file);
}

// No fixture: it would replace what was read at load.
TEST(VariantsAtLoadTest, ComeFromTheFile) {
  const CVersionsMgr& versions = *CVersionsMgr::GetInstance();
  const WString file = test_files::AppFolder() + _T("Versions.ini");
  test_files::Write(file, "[VERSIONS]\r\nClient=-2147483616\r\n[VERSIONS_SUB]\r\nClient=2x\r\n");
  EXPECT_IN_NEW_RUN(platform::Sprintf("%d%d%d%d", versions.IsVersions(31), versions.IsVersions(5),
                                      versions.IsVersions(1), versions.IsSubVersions(1)),
                    "1101");
  test_files::Remove(file);
}

using ServerTest = EnvironmentTest;

TEST_F(ServerTest, ModeSaysWhomItServes) {
  const struct {
    int mode, vehicles, people, onlyPeople;
  } cases[] = {{1001, 0, 1, 1}, {1002, 1, 1, 0}, {7, 0, 0, 0}, {0, 1, 0, 0}};
  for (const auto& c : cases) {
    CSvrVer::GetInstance()->SetSvrMode(c.mode);
    EXPECT_EQ(IsSupportSvrNormal(), c.vehicles) << c.mode;
    EXPECT_EQ(IsSupportSvrPeople(), c.people) << c.mode;
    EXPECT_EQ(IsOnlySupportSvrPeople(), c.onlyPeople) << c.mode;
  }
  for (const int version : {2, 3, 0}) {
    CSvrVer::GetInstance()->SetSvrVer(version);
    EXPECT_EQ(IsSvrVerV7(), version == 2);
    EXPECT_EQ(IsSvrVerV6(), version != 2);
  }
}

class LoginInfoTest : public EnvironmentTest {
 protected:
  // Logs in at each address in turn, and gives the answers as digits.
  std::string TestAddressAnswers(std::initializer_list<LPCWSTR> addresses) {
    std::string answers;
    for (const LPCWSTR address : addresses) {
      LogInAt(address);
      answers += std::to_string(app_.IsTestIP());
    }
    return answers;
  }

  CMgrAppInfo& app_ = *CMgrAppInfo::GetInstance();
};

TEST_F(LoginInfoTest, WebServerIsTheDirectoryServerUnlessItHasItsOwnAddress) {
  LogInAt(_T("typed.invalid"));
  _tagGPSAppInfo info{.webPort = 8080};
  app_.SetAppInfo(info);
  EXPECT_EQ(app_.GetDirSvrIP(0), _T("typed.invalid"));
  EXPECT_EQ(app_.GetWebUrl(), _T("http://dir.invalid:8080/"));

  info = {.webPort = 443, .webAddress = "web.invalid", .https = -1};
  app_.SetAppInfo(info);
  EXPECT_EQ(app_.GetDirSvrIP(0), _T("web.invalid"));
  EXPECT_EQ(app_.GetWebHttps(), -1);
  EXPECT_EQ(app_.GetWebUrl(), _T("https://web.invalid:443/"));
}

TEST_F(LoginInfoTest, UnterminatedWebAddressStaysWithinItsFieldAndTheCallersBuffer) {
  _tagGPSAppInfo info;
  std::memset(&info, 'w', sizeof info);
  app_.SetAppInfo(info);
  EXPECT_EQ(app_.GetDirSvrIP(1), WString(288, 'w'));
  WCHAR url[MAX_PATH];
  app_.GetWebUrl(url);
  EXPECT_EQ(CString(url), _T("https://") + WString(251, 'w'));
}

TEST_F(LoginInfoTest, KeepsTheLoginAndKnowsTheAdministratorInAnyCase) {
  LogInAt(_T("typed.invalid"), _T("qUERK"));
  EXPECT_EQ(app_.GetLoginCmp() + app_.GetLoginUsr() + app_.GetLoginPwd(), _T("AcmeqUERKsecret"));
  EXPECT_EQ(app_.GetDirSvrPort(), 6605);
  EXPECT_EQ(app_.IsAdmin(), 1);
  app_.SetLoginInfo(nullptr, 0, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(app_.GetLoginUsr(), _T(""));
  EXPECT_EQ(app_.IsAdmin(), 0);
}

TEST_F(LoginInfoTest, CapabilitiesComeWithTheLevel) {
  const std::pair<int8_t, std::string> cases[] = {
      {-1, "000000000"}, {0, "100000000"}, {1, "010000000"}, {2, "011000000"},
      {3, "011100000"},  {4, "011100000"}, {5, "011110000"}, {6, "011111000"},
      {7, "011111100"},  {8, "011111110"}, {9, "011111111"}};
  for (const auto& [level, expected] : cases) {
    app_.SetAppInfo({.version = level, .versionEx = level});
    std::string answers;
    for (const int answer :
         {app_.IsVersionExOld(), app_.IsVersionExTTS1024(), app_.IsVersionExServerLoadMap(),
          app_.IsVersionExMapLableUtf8(), app_.IsVersionExTTSUtf8(), app_.IsVersionExTrans2048(),
          app_.IsVersionExMutliPlayback(), app_.IsVersionExOtherParam(),
          app_.IsVersionExMarkerStr()}) {
      answers += std::to_string(answer);
    }
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(app_.IsVersionOld(), level == 0);
    EXPECT_EQ(app_.IsVersionOldUtf(), level > 0);
  }
}

TEST_F(LoginInfoTest, FirstEnteredAddressDecidesWhetherThisIsATestRun) {
  EXPECT_IN_NEW_RUN(TestAddressAnswers({_T(""), _T("1"), _T("typed.invalid")}), "011");
  EXPECT_IN_NEW_RUN(TestAddressAnswers({_T("255"), _T("12")}), "00");
  for (const deployment::Alias& alias : deployment::kDeveloperAliases) {
    EXPECT_IN_NEW_RUN(TestAddressAnswers({CString(alias.name).MakeUpper()}), "1");
    break;
  }
}

TEST_F(LoginInfoTest, ShortAddressesStandForDevelopersServers) {
  EXPECT_EQ(app_.FalseIP2TrueIP(_T("2")), CString(deployment::kLanPrefix) + _T("2"));
  EXPECT_EQ(app_.FalseIP2TrueIP(_T("054")), CString(deployment::kLanPrefix) + _T("54"));
  for (const LPCWSTR plain : {_T("1"), _T("255"), _T("0012"), _T("typed.invalid"), _T("")}) {
    EXPECT_EQ(app_.FalseIP2TrueIP(plain), plain);
  }
  for (const deployment::Alias& alias : deployment::kDeveloperAliases) {
    EXPECT_EQ(app_.FalseIP2TrueIP(alias.name), alias.address);
  }
}

TEST_F(LoginInfoTest, OnlyOneVariantHasPlaceholderAddresses) {
  if (deployment::kServerAliases.size() == 0) GTEST_SKIP();
  const deployment::Alias& alias = *deployment::kServerAliases.begin();
  const auto translate = [&](int subWord) {
    SetVariants({variant::kMultiPicture}, subWord);
    return Utf8(app_.FalseIP2TrueIP(alias.name) + app_.TrueIP2False(alias.address));
  };
  const std::string name = Utf8(alias.name), address = Utf8(alias.address);
  EXPECT_IN_NEW_RUN(translate(0), name + address);
  EXPECT_EQ(translate(1), address + name);
}

TEST_F(LoginInfoTest, ReadersNeverSeeHalfOfANewServer) {
  const _tagGPSAppInfo servers[] = {{.webPort = 80, .webAddress = "a.invalid"},
                                    {.webPort = 443, .webAddress = "b.invalid", .https = 1}};
  app_.SetAppInfo(servers[0]);
  std::jthread host([&] {
    for (int i = 0; i < 2000; ++i) app_.SetAppInfo(servers[i % 2]);
  });
  for (int i = 0; i < 2000; ++i) {
    const CString url = app_.GetWebUrl();
    ASSERT_TRUE(url == _T("http://a.invalid:80/") || url == _T("https://b.invalid:443/"));
  }
}

TEST(UserMapConfigTest, KeepsTheLastValidRecord) {
  CUserMapConfig& map = *CUserMapConfig::GetInstance();
  _tagUserMapConfig config{.mapType = 3, .longitude = 113943210, .latitude = -500000, .zoom = 11};
  map.SetUserMapConfig(0, &config);
  EXPECT_EQ(map.IsLoadUserMapConfigFinish(), 1);
  EXPECT_EQ(map.GetMapZoom(), 0);

  map.SetUserMapConfig(1, &config);
  EXPECT_EQ(map.GetMapType(), 3);
  EXPECT_EQ(map.GetMapZoom(), 11);
  EXPECT_EQ(map.GetCentreLong() + map.GetCentreLat(), _T("113.943210-0.500000"));

  config = {.latitude = 22000000};
  map.SetUserMapConfig(1, &config);
  EXPECT_EQ(map.GetCentreLong() + map.GetCentreLat(), _T(""));
}

}  // namespace
