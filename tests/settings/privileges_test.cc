#include <cstring>
#include <thread>
#include <vector>

#include "merova/settings/exported_array.h"
#include "merova/settings/layout_switches.h"
#include "merova/settings/server_version.h"
#include "tests/settings/environment_fixture.h"
#include "tests/support/files.h"

namespace {

using Ids = std::vector<int>;

class PrivilegesTest : public EnvironmentTest {
 protected:
  Ids List(void (CUserPrivilegeManger::*get)(int**, int&) const) {
    int* array = nullptr;
    int count = -1;
    (rights_.*get)(&array, count);
    EXPECT_EQ(array == nullptr, count == 0);
    const Ids ids(array, array + count);
    LIBCOMMON_Release(array);
    return ids;
  }
  Ids Granted() { return List(&CUserPrivilegeManger::GetPrivilege); }
  Ids Shielded() { return List(&CUserPrivilegeManger::GetShieldPrivilege); }
  void Shield(const Ids& ids) { rights_.SetShieldPrivilege(ids.data(), std::ssize(ids)); }

  CUserPrivilegeManger& rights_ = *CUserPrivilegeManger::GetInstance();
};

TEST_F(PrivilegesTest, OrdinaryUserHasWhatIsListedExceptForTheInvertedIds) {
  SetUser(2, "662,,621,x");
  EXPECT_EQ(Granted(), (Ids{0, 621, 662}));
  EXPECT_EQ(rights_.IsAdmin(), 0);
  EXPECT_EQ(rights_.IsPrivilege(621), 1);
  EXPECT_EQ(rights_.IsPrivilege(613), 0);
  EXPECT_EQ(rights_.IsPrivilege(662), 0);
  EXPECT_EQ(rights_.IsPrivilege(680), 1);

  rights_.SetUserPrivilege(nullptr);
  EXPECT_EQ(rights_.IsPrivilege(621), 1);
  const int ids[] = {680, 9};
  rights_.SetPrivilege(ids, 2);
  EXPECT_EQ(Granted(), (Ids{9, 680}));
  EXPECT_EQ(rights_.IsPrivilege(680), 0);
}

TEST_F(PrivilegesTest, ShieldBindsTheAdministratorAndTheMapForEveryone) {
  SetUser(0, "662");
  EXPECT_EQ(Granted(), Ids{});
  EXPECT_EQ(rights_.IsPrivilege(662), 1);
  Shield({662});
  EXPECT_EQ(rights_.IsPrivilege(662), 0);

  SetVariants({13});
  SetUser(1, "");
  EXPECT_EQ(rights_.IsPrivilege(613), 1);
  Shield({613});
  EXPECT_EQ(rights_.IsPrivilege(613), 0);
}

TEST_F(PrivilegesTest, UnterminatedListEndsWithItsField) {
  const std::string record = std::string("\1\0\0\0", 4) + std::string(1021, ',') + "621" + "9,7";
  rights_.SetUserPrivilege(record.c_str());
  EXPECT_EQ(Granted(), Ids{621});
}

TEST_F(PrivilegesTest, LocalShieldsFollowTheVariantAndTheSettings) {
  const struct {
    int bit, subWord;
    Ids shielded;
  } cases[] = {
      {0, 1, {500, 503, 505, 507, 613, 625, 631, 652, 656, 657, 662}},
      {0, 0, {500, 503, 505, 507, 613, 623, 624, 625, 631, 651, 652, 653, 654, 655, 656, 657, 662}},
      {17, 0, {500, 502, 505, 506, 623, 624, 626, 653, 656, 661, 662}},
      {11, 0, {505, 641, 664}},
      {3, 0, {500, 623, 624, 626, 641, 654, 657}},
      {18, 0, {504}},
      {27, 0, {}},
  };
  for (const auto& c : cases) {
    SetVariants({c.bit}, c.subWord);
    rights_.InitLocalShield();
    EXPECT_EQ(Shielded(), c.shielded) << c.bit;
  }

  Set(setting::kLocalPrivilegeShield, _T("5,,7"));
  Set(setting::kFennickMode, 1);
  Shield({6});
  EXPECT_EQ(Shielded(), (Ids{5, 6, 7, 509, 510, 631}));
}

TEST_F(PrivilegesTest, OtherClientTypesAlsoLoseTheColorControl) {
  test_files::Write(AppFile(_T("ver.ini")), "[CLIENT_TYPE]\r\nType=2\r\n");
  SetVariants({3});
  rights_.InitLocalShield();
  EXPECT_EQ(Shielded(), (Ids{500, 502, 623, 624, 626, 641, 654, 657}));
}

TEST_F(PrivilegesTest, ServerShieldsAreAddedAtLoginAndLostWithTheLocalOnes) {
  Shield({1});
  CSvrVer::GetInstance()->SetSvrMode(1001);
  SetUser(0, "");
  EXPECT_EQ(Shielded(), (Ids{1, 505, 509}));
  Shield({});
  EXPECT_EQ(Shielded(), Ids{});

  SetVariants({27});
  rights_.InitServerShield();
  EXPECT_EQ(Shielded(),
            (Ids{500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 622, 623, 624, 625, 626,
                 627, 628, 631, 641, 651, 652, 653, 654, 655, 656, 657, 661, 662, 663, 664, 680}));
}

TEST_F(PrivilegesTest, ServerModeAndEditionSwitchSettingsOff) {
  const struct {
    int mode, fennick, brindlow;
    Ids stillOn;
  } cases[] = {{0, 0, 0, {86, 168, 218, 640}},
               {1001, 0, 0, {640}},
               {0, 1, 0, {86, 218, 640}},
               {0, 0, 1, {86, 218}}};
  for (const auto& c : cases) {
    Ids on = {86, 168, 218, 640};
    for (const int id : on) Set(id, 1);
    CSvrVer::GetInstance()->SetSvrMode(c.mode);
    Set(setting::kFennickMode, c.fennick);
    Set(setting::kBrindlow, c.brindlow);
    rights_.InitServerShield();
    std::erase_if(on, [](int id) { return merova::Settings().ReadIniInt(id) == 0; });
    EXPECT_EQ(on, c.stillOn);
  }
}

TEST_F(PrivilegesTest, ShieldNeverLapsesWhileTheListIsRebuilt) {
  SetUser(0, "");
  Shield({621});
  std::jthread host([&] {
    for (int i = 0; i < 1000; ++i) Shield({621});
  });
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(rights_.IsPrivilege(621), 0);
}

class LayoutTest : public PrivilegesTest {
 protected:
  LayoutTest() {
    std::memset(&functions_, 1, sizeof functions_);
    SetUser(0, "");
  }

  // The names of the switches that are off.
  std::string Off() {
    const std::pair<const char*, int> switches[] = {
        {"mdvr", layout_.IsMDVRDevValid()},       {"dvs", layout_.IsDVSDevValid()},
        {"mobile", layout_.IsMoblieDevValid()},   {"wifi", layout_.IsWifiSvrValid()},
        {"track", layout_.IsShowTrack()},         {"map", layout_.IsShowRealMap()},
        {"track-map", layout_.IsShowTrackMap()},  {"ptz", layout_.IsShowPTZ()},
        {"color", layout_.IsShowColor()},         {"talk", layout_.IsShowTalkback()},
        {"listen", layout_.IsShowAudioMonitor()}, {"broadcast", layout_.IsShowBroadcast()},
        {"report", layout_.IsShowReport()},       {"status", layout_.IsShowDevStatus()},
        {"video", layout_.IsShowRealVideo()},     {"playback", layout_.IsShowPlayback()},
        {"shield", layout_.IsShowAlarmShield()},  {"map-button", layout_.IsShowMapButton()},
        {"voice", layout_.IsShowVoipDlg()},       {"navigator", layout_.IsShowPaneNav()},
    };
    std::string names;
    for (const auto& [name, on] : switches) {
      if (!on) names.append(names.empty() ? "" : " ").append(name);
    }
    return names;
  }

  CLayoutMgr layout_;
  _tagClientFunction functions_;
};

TEST_F(LayoutTest, EachByteOfTheRecordSwitchesItsFunction) {
  EXPECT_EQ(Off(), "report");
  const char* const off[] = {
      "mdvr", "dvs",   "mobile", "wifi",   "track",     "map track-map map-button",
      "ptz",  "color", "talk",   "listen", "broadcast", "report",
      "",     "status"};
  for (size_t byte = 0; byte < std::size(off); ++byte) {
    _tagClientFunction functions = functions_;
    reinterpret_cast<uint8_t*>(&functions)[byte] = 0;
    layout_.SetClientFunction(&functions);
    EXPECT_EQ(Off(), off[byte]);
  }

  functions_.broadcast = 7;
  functions_.flags = 6;
  layout_.SetClientFunction(&functions_);
  EXPECT_EQ(layout_.IsShowBroadcast(), 7);
  EXPECT_EQ(layout_.IsEnableChildUser(), 0);
  EXPECT_EQ(layout_.IsEnableCheckPost(), 1);
  EXPECT_EQ(layout_.IsEnableGSensor(), 1);
}

TEST_F(LayoutTest, VariantsTakeFunctionsAway) {
  const std::pair<int, const char*> cases[] = {
      {3, "track map broadcast voice"},
      {11, "ptz color talk listen broadcast status video playback"},
      {16, "shield"},
      {17, "dvs mobile wifi voice navigator"},
      {18, "playback"},
      {27, "broadcast report map-button"}};
  for (const auto& [bit, off] : cases) {
    SetVariants({bit});
    layout_.SetClientFunction(&functions_);
    EXPECT_EQ(Off(), off) << bit;
    EXPECT_EQ(layout_.IsShowMultiPicture(), bit == 3);
    EXPECT_EQ(layout_.IsShowCallStatus(), bit == 11);
  }
}

TEST_F(LayoutTest, PrivilegesAndShieldsTakeFunctionsAway) {
  layout_.SetClientFunction(&functions_);
  const std::pair<int, const char*> cases[] = {{613, "map track-map map-button"},
                                               {621, "video"},
                                               {623, "talk"},
                                               {624, "listen"},
                                               {626, "ptz"},
                                               {631, "track"},
                                               {641, "playback"},
                                               {662, "shield"},
                                               {502, "color"},
                                               {500, "status"}};
  for (const auto& [id, off] : cases) {
    Shield({id});
    EXPECT_EQ(Off(), off);
  }
  SetVariants({5});
  EXPECT_EQ(Off(), "");

  SetVariants({3});
  Shield({508});
  EXPECT_EQ(layout_.IsShowMapButton(), 0);
}

TEST_F(LayoutTest, StoredLayoutGivesWayToWhatTheUserMayHave) {
  const struct {
    int stored;
    const char* granted;
    int variant, layout;
  } cases[] = {
      {2, "613,621", 1, 2}, {2, "621", 1, 0}, {2, "613", 1, 1},  {1, "621", 1, 0},
      {3, "", 1, 0},        {0, "", 1, 1},    {4, "", 1, 4},     {3, "", 27, 3},
      {1, "", 27, 1},       {2, "", 27, 0},   {3, "621", 11, 1},
  };
  for (const auto& c : cases) {
    SetVariants({});
    Shield({});
    SetUser(1, c.granted);
    SetVariants({c.variant});
    Set(setting::kLayout, c.stored);
    layout_.SetClientFunction(&functions_);
    EXPECT_EQ(layout_.GetCurLayoutType(), c.layout) << c.stored << ' ' << c.granted;
    EXPECT_EQ(merova::Settings().ReadIniInt(setting::kLayout), c.stored);
  }
}

TEST_F(LayoutTest, OnlyThePaneNavigatorIsSaved) {
  layout_.FullScreen();
  layout_.SetShowPaneNav();
  const CLayoutMgr copy = layout_;
  EXPECT_EQ(copy.IsFullScreen(), 1);

  Restart();
  EXPECT_EQ(CLayoutMgr().IsFullScreen(), 0);
  EXPECT_EQ(CLayoutMgr().IsShowPaneNav(), 0);
  layout_.SetShowPaneNav();
  EXPECT_EQ(layout_.IsShowPaneNav(), 1);
}

}  // namespace
