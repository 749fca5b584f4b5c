#include <gmock/gmock.h>

#include <functional>
#include <thread>
#include <vector>

#include "merova/settings/host_callbacks.h"
#include "merova/settings/ini_file.h"
#include "merova/settings/language_markers.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/files.h"

namespace {

using namespace setting;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

// Stands in for the login's database and for the host's profile store.
struct Storage final : merova::SettingsDatabase {
  std::optional<CString> ReadSetting(const CString& key, const CString& fallback) override {
    if (!open) return std::nullopt;
    const auto found = values.find(Utf8(key));
    const CString value = found != values.end() ? Wide(found->second) : fallback.str();
    if (afterRead) std::exchange(afterRead, nullptr)();
    return value;
  }

  bool WriteSetting(const CString& key, LPCTSTR value) override {
    if (!open) return false;
    values.erase(Utf8(key));
    if (value != nullptr) values[Utf8(key)] = Utf8(value);
    return true;
  }

  bool open = true;
  std::map<std::string, std::string> values;
  std::function<void()> afterRead;
};

Storage* profile = nullptr;

CString PLATFORM_STDCALL ReadProfile(LPCTSTR section, LPCTSTR key, LPCTSTR fallback) {
  return *profile->ReadSetting(Formatted(_T("%s/%s"), section, key), fallback);
}

int PLATFORM_STDCALL WriteProfile(LPCTSTR section, LPCTSTR key, LPCTSTR value) {
  return profile->WriteSetting(Formatted(_T("%s/%s"), section, key), value);
}

class SettingsStoreTest : public MerovaTest {
 protected:
  SettingsStoreTest() {
    profile = &profile_;
    store_.SetDatabase(&database_);
  }
  ~SettingsStoreTest() override { store_.SetDatabase(nullptr); }

  void WriteConfig(const std::string& lines) { test_files::Write(config_, "[CONFIG]\r\n" + lines); }
  std::string Config() const { return test_files::Read(config_); }

  CConfigHaldenINI& store_ = merova::Settings();
  const WString config_ = DataFile(_T("config.ini"));
  Storage database_;
  Storage profile_;
};

TEST_F(SettingsStoreTest, ReadsNumbersWithinTheirRange) {
  const std::pair<std::string, int> kCases[] = {
      {"1800", 1800}, {"1801", 1}, {"0", 1}, {"", 1}, {"soon", 1}, {"+12s", 12}, {"99999999999", 1},
  };
  for (const auto& [text, number] : kCases) {
    WriteConfig("ALARMCOLSESEC=" + text + "\r\n");
    store_.Init();
    EXPECT_EQ(store_.ReadIniInt(kAlarmCloseSeconds), number) << text;
    EXPECT_EQ(store_.ReadIniInt(kAlarmCloseSeconds), number) << text << ", from memory";
  }
  EXPECT_EQ(store_.IsCheckNumRange(kAlarmCloseSeconds), 1);
  EXPECT_EQ(store_.ReadMinInt(kAlarmCloseSeconds), 1);
  EXPECT_EQ(store_.ReadMaxInt(kAlarmCloseSeconds), 1800);
}

TEST_F(SettingsStoreTest, BoundsAloneLimitNothing) {
  test_files::Write(AppFile(_T("Theme\\Common\\CommImg.ini")), "[DEV_TYPE]\r\nCOUNT=200\r\n");
  EXPECT_EQ(store_.ReadIniInt(kDeviceImageTypeCount), 200);
  EXPECT_EQ(store_.IsCheckNumRange(kDeviceImageTypeCount), 0);
  EXPECT_EQ(store_.ReadMaxInt(kDeviceImageTypeCount), 0);
  const CConfigInfo* info = nullptr;
  ASSERT_EQ(store_.GetConfigInfo(kDeviceImageTypeCount, info), 1);
  EXPECT_EQ(info->m_nMax, 99);
}

TEST_F(SettingsStoreTest, UnknownIdsTextsAndFamiliesAreNoNumbers) {
  for (const int id : {-1, 0, 417, 10008}) {
    EXPECT_EQ(store_.ReadIniInt(id), 0);
    EXPECT_EQ(store_.ReadIniStrEx(id, 1), _T(""));
    EXPECT_EQ(store_.WriteIniStrEx(id, 1, _T("1")), 0);
  }
  EXPECT_EQ(store_.ReadIniInt(kBackTalkPort), 0);
  EXPECT_EQ(store_.ReadIniInt(kSubtitleLeft), 0);
  EXPECT_EQ(store_.UpdateIniInt(kSubtitleLeft, 1), 0);
  EXPECT_EQ(store_.ReadIniStrEx(kDirectoryPort, 7), _T("6605"));
}

TEST_F(SettingsStoreTest, OnlyTheClientTypeFollowsItsFile) {
  for (const std::string number : {"2", "3"}) {
    WriteConfig("WebPort=" + number + "\r\nDevListDelayTime=5\r\n");
    test_files::Write(AppFile(_T("ver.ini")), "[CLIENT_TYPE]\r\nType=" + number + "\r\n");
    EXPECT_EQ(store_.ReadIniInt(kClientType), std::stoi(number));
    EXPECT_EQ(store_.ReadIniInt(kWebPort), 2);
    EXPECT_EQ(store_.ReadIniInt(kDeviceListDelay), 10000);
  }
}

TEST_F(SettingsStoreTest, CutsTextsToTheirLimit) {
  WriteConfig("DirSvr=" + std::string(300, 'x') + "\r\n");
  test_files::Write(AppFile(_T("app.ini")), "[Alarm]\r\nWhitelist=" + std::string(300, '1') +
                                                "\r\nBlacklist=" + std::string(60000, '2') +
                                                "\r\n");
  EXPECT_EQ(store_.ReadIniStr(kDirectoryServer).GetLength(), 255);
  EXPECT_EQ(store_.ReadIniStr(kAlarmWhitelist).GetLength(), 300);
  EXPECT_EQ(store_.ReadIniStr(kAlarmBlacklist).GetLength(), 51199);
}

TEST_F(SettingsStoreTest, WritingTheDefaultDeletesTheKey) {
  EXPECT_EQ(store_.ReadIniInt(kDirectoryPort), 6605);
  EXPECT_TRUE(store_.WriteIniInt(kDirectoryPort, -7));
  EXPECT_TRUE(store_.WriteIniStr(kLoginNameOption, _T("2")));
  EXPECT_EQ(Config(), "[CONFIG]\r\nDirPort=-7\r\nQUARL_LONGINNAME=2\r\n");
  EXPECT_EQ(store_.ReadIniInt(kDirectoryPort), -7);
  EXPECT_EQ(store_.ReadIniInt(kDirectoryPort), -7);

  EXPECT_TRUE(store_.WriteIniInt(kDirectoryPort, 6605));
  EXPECT_TRUE(store_.WriteIniStr(kLoginNameOption, _T("1")));
  EXPECT_THAT(Config(), Not(HasSubstr("=")));
  EXPECT_EQ(store_.ReadIniInt(kDirectoryPort), 6605);
}

TEST_F(SettingsStoreTest, TheTextZeroSurvivesARestartButAPortOfZeroDoesNot) {
  EXPECT_TRUE(store_.WriteIniStr(kBackTalkGroupId, _T("0")));
  EXPECT_TRUE(store_.WriteIniInt(kSabrelPort, 0));
  EXPECT_EQ(store_.ReadIniInt(kSabrelPort), 0);
  store_.SaveINIToFile();
  Restart();
  EXPECT_EQ(store_.ReadIniStr(kBackTalkGroupId), _T("0"));
  EXPECT_EQ(store_.ReadIniInt(kSabrelPort), 9015);
}

TEST_F(SettingsStoreTest, APortOfZeroIsDeletedAndReadsZeroUntilTheNextInit) {
  const std::pair<int, int> kPorts[] = {{kSabrelPort, 9015}, {kCalvexPort, 6000}};
  for (const auto& [id, port] : kPorts) {
    EXPECT_EQ(store_.ReadIniInt(id), port) << id;
    EXPECT_TRUE(store_.WriteIniInt(id, 7000));
    EXPECT_TRUE(store_.WriteIniInt(id, 0));
    EXPECT_EQ(store_.ReadIniInt(id), 0) << id;
    EXPECT_EQ(store_.ReadIniStr(id), _T("0")) << id;
  }
  EXPECT_THAT(test_files::Read(AppFile(_T("app.ini"))), Not(HasSubstr("Port=")));
  store_.Init();
  for (const auto& [id, port] : kPorts) EXPECT_EQ(store_.ReadIniInt(id), port) << id;
}

TEST_F(SettingsStoreTest, ReadOnlySettingsChangeInMemoryOnly) {
  EXPECT_EQ(store_.WriteIniInt(kFennickMode, 1), 0);
  EXPECT_EQ(store_.WriteIniStrEx(kAlarmClassTypes, 1, _T("5")), 0);
  EXPECT_EQ(store_.ReadIniInt(kFennickMode), 0);
  EXPECT_EQ(store_.UpdateIniInt(kFennickMode, 1), 1);
  EXPECT_EQ(store_.ReadIniInt(kFennickMode), 1);
  store_.Init();
  EXPECT_EQ(store_.ReadIniInt(kFennickMode), 0);
}

TEST_F(SettingsStoreTest, AReadOnlyFileRefusesTheWrite) {
  WriteConfig("WebPort=81\r\n");
  SetFileAttributesW(config_.c_str(), FILE_ATTRIBUTE_READONLY);
  if (merova::IniFile(config_).WriteInt(_T("A"), _T("B"), 1)) GTEST_SKIP() << "Wine run by root";
  EXPECT_EQ(store_.WriteIniInt(kWebPort, 82), 0);
  EXPECT_EQ(store_.ReadIniInt(kWebPort), 81);
  EXPECT_EQ(Config(), "[CONFIG]\r\nWebPort=81\r\n");
}

TEST_F(SettingsStoreTest, AMalformedFileGivesDefaultsAndLosesNothing) {
  test_files::Write(config_, "stray\r\n[Mine]\r\n; note\r\nkept=1\r\n[CONFIG]\r\nno value\r\n");
  EXPECT_EQ(store_.ReadIniInt(kWebPort), 80);
  EXPECT_TRUE(store_.WriteIniInt(kWebPort, 82));
  for (const char* line : {"stray", "; note", "kept=1", "no value", "WebPort=82"}) {
    EXPECT_THAT(Config(), HasSubstr(line));
  }
}

TEST_F(SettingsStoreTest, ATextOfSeveralLinesCannotChangeOtherSettings) {
  WriteConfig("DirSvr=old\r\nWebPort=81\r\n");
  EXPECT_NE(store_.WriteIniStr(kDirectoryServer, _T("a\r\nDirPort=1\n[Notice]")), 0);
  store_.Init();
  EXPECT_EQ(store_.ReadIniStr(kDirectoryServer), _T("a DirPort=1 [Notice]"));
  EXPECT_EQ(store_.ReadIniInt(kDirectoryPort), 6605);
  EXPECT_EQ(store_.ReadIniInt(kWebPort), 81);
}

TEST_F(SettingsStoreTest, ATextOfSeveralLinesReadsAlikeInThisRunAndTheNext) {
  const LPCTSTR lines = _T("a\r\nb\rc\nd");
  const int ids[] = {kDirectoryServer, kCheckPostQuestion};
  std::vector<CString> now;
  for (const int id : ids) {
    EXPECT_TRUE(store_.WriteIniStr(id, lines));
    now.push_back(store_.ReadIniStr(id));
  }

  Restart();
  for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(store_.ReadIniStr(ids[i]), now[i]) << i;
  // The database keeps the line breaks, a file cannot.
  EXPECT_THAT(now, ElementsAre(_T("a b c d"), lines));
}

// The file keeps a text on one line and cut to its length, and its reader drops the blanks and
// the quotes around it and takes an empty or missing value for the catalogue's text. Until the
// next Init the text reads as it was written, its line breaks aside. The host and the privileges
// force values in memory, and a save stores them as the file can keep them and leaves them.
TEST_F(SettingsStoreTest, ATextReadsAsItWasWrittenOrSetUntilTheNextRun) {
  enum class Given { kWritten, kSetAndSaved };
  using enum Given;
  const CString longText(WString(300, 'a'));
  const struct {
    Given given;
    int id;
    CString text;
    CString now;
    CString next;
  } kCases[] = {
      {kWritten, kDirectoryServer, _T(" \tsrv  "), _T(" \tsrv  "), _T("srv")},
      {kWritten, kDirectoryServer, _T("\"srv\""), _T("\"srv\""), _T("srv")},
      {kWritten, kDirectoryServer, _T("' srv '"), _T("' srv '"), _T(" srv ")},
      {kWritten, kDirectoryServer, _T("\"srv'"), _T("\"srv'"), _T("\"srv'")},
      {kWritten, kDirectoryServer, longText, longText, longText.Left(255)},
      {kWritten, kBackTalkPort, _T(""), _T(""), _T("12030")},
      {kWritten, kBackTalkPort, _T(" \r\n"), _T("  "), _T("12030")},
      {kWritten, kInspectionInterval, _T("10"), _T("10"), _T("")},
      {kWritten, kCheckPostQuestion, _T(" \"x\" "), _T(" \"x\" "), _T(" \"x\" ")},
      {kSetAndSaved, kBackTalkPort, _T(""), _T(""), _T("12030")},
      {kSetAndSaved, kServerAddress, _T(" 'ip' "), _T(" 'ip' "), _T("ip")},
      {kSetAndSaved, kServerAddress, _T("a\r\nb\rc\nd"), _T("a\r\nb\rc\nd"), _T("a b c d")},
      {kSetAndSaved, kDirectoryServer, longText, longText, longText.Left(255)},
      {kSetAndSaved, kInspectionInterval, _T("10"), _T("10"), _T("")},
  };
  for (const auto& [given, id, text, now, next] : kCases) {
    if (given == kWritten) {
      EXPECT_TRUE(store_.WriteIniStr(id, text));
    } else {
      Set(id, text);
      store_.SaveINIToFile();
    }
    EXPECT_EQ(store_.ReadIniStr(id), now) << Utf8(text);
    Restart();
    EXPECT_EQ(store_.ReadIniStr(id), next) << Utf8(text);
  }
}

TEST_F(SettingsStoreTest, AnIndexFillsTheSectionOrTheKey) {
  EXPECT_TRUE(store_.WriteIniStrEx(kAttentionListMaxCount, 2, _T("5000")));
  EXPECT_TRUE(store_.WriteIniStrEx(kWebPageWidth, 3, _T("640")));
  EXPECT_THAT(Config(), HasSubstr("[ADDITIONAL_2]\r\nMaxCount=5000\r\n"));
  EXPECT_THAT(Config(), HasSubstr("[WEB_PAGE]\r\n3_WIDTH=640\r\n"));
  EXPECT_EQ(store_.ReadIniStrEx(kWebPageWidth, 3), _T("640"));
  EXPECT_EQ(store_.ReadIniStrEx(kWebPageWidth, 4), _T(""));

  EXPECT_TRUE(store_.WriteIniStrEx(kAttentionListMaxCount, 2, _T("")));
  EXPECT_THAT(Config(), Not(HasSubstr("MaxCount")));
  EXPECT_EQ(store_.ReadIniStrEx(kAttentionListMaxCount, 2), _T("5000"));
}

TEST_F(SettingsStoreTest, FamiliesResolveLanguageTexts) {
  UseWords({{100, "Speeding"}, {84318, "Video"}});
  test_files::Write(AppFile(_T("alarm.ini")), "[CLASSIFY_1]\r\nLANGID=100\r\n");
  EXPECT_EQ(store_.ReadIniStrEx(kAlarmClassName, 1), _T("Speeding"));
  EXPECT_EQ(store_.ReadIniStrEx(kHikOcxMenuText, 0), _T("Video"));
}

TEST_F(SettingsStoreTest, LanguageMarkersLeaveAllElseAlone) {
  UseWords({{100, "[LANGID=101]"}, {101, "X"}});
  EXPECT_EQ(FormatStrLangID(_T("a[LANGID=101]b[langid=101][LANGID=7]")), _T("aXbX"));
  EXPECT_EQ(FormatStrLangID(_T("[LANGID=100]")), _T("[LANGID=101]"));
  EXPECT_EQ(FormatStrLangID(_T("[a[LANGID=101]]")), _T("[aX]"));
  for (LPCTSTR text : {_T("[abc]"), _T("[]"), _T("a]b"), _T("[LANGID]"), _T("a[LANGID=101")}) {
    EXPECT_EQ(FormatStrLangID(text), text);
  }
  EXPECT_EQ(FormatStrLangIDEx(_T(" 101st")), _T("X"));
  for (LPCTSTR text : {_T("7"), _T("0"), _T("abc")}) EXPECT_EQ(FormatStrLangIDEx(text), text);
}

TEST_F(SettingsStoreTest, AnEarlyReadDoesNotHideWhatIsStored) {
  database_.values["TrackEventHeight"] = "50";
  profile_.values["Account/Version"] = "3";
  database_.open = false;
  EXPECT_EQ(store_.ReadIniInt(kTrackEventHeight), 38);
  EXPECT_EQ(store_.ReadIniInt(kAccountVersion), 0);
  EXPECT_EQ(store_.WriteIniInt(kTrackEventHeight, 1), 0);
  EXPECT_EQ(store_.WriteIniInt(kAccountVersion, 1), 0);
  EXPECT_EQ(store_.ReadIniStrEx(kSubtitleLeft, 2), _T("15"));

  database_.open = true;
  SetRegistryCB(ReadProfile, WriteProfile);
  EXPECT_EQ(store_.ReadIniInt(kTrackEventHeight), 50);
  EXPECT_EQ(store_.ReadIniInt(kAccountVersion), 3);

  store_.SetDatabase(nullptr);
  EXPECT_EQ(store_.ReadIniInt(kTrackEventHeight), 38);
}

TEST_F(SettingsStoreTest, TheDatabaseKeepsADefaultAndTheProfileDoesNot) {
  SetRegistryCB(ReadProfile, WriteProfile);
  profile_.values["Account/Version"] = "3";
  database_.values["AlarmDeal_text1"] = "old";
  EXPECT_TRUE(store_.WriteIniInt(kAccountVersion, 0));
  EXPECT_TRUE(store_.WriteIniStrEx(kRememberedLogin, 3, _T("me")));
  EXPECT_TRUE(store_.WriteIniInt(kTrackEventHeight, 38));
  EXPECT_TRUE(store_.WriteIniStrEx(kAlarmTypeClass, 7, _T("2")));
  EXPECT_TRUE(store_.WriteIniStrEx(kAlarmHandlingText, 1, _T("")));
  EXPECT_THAT(profile_.values, ElementsAre(Pair("user-psw-ip/#3", "me")));
  EXPECT_THAT(database_.values,
              ElementsAre(Pair("AlarmClassify_Type7", "2"), Pair("TrackEventHeight", "38")));
}

TEST_F(SettingsStoreTest, SavingKeepsWhatTheRunNeverTouched) {
  WriteConfig("DirPort=7000\r\nDevListDelayTime=5\r\nOSD=1\r\n");
  database_.values = {{"PTZ_MEDIA", "1"}, {"ShieldPtz", "1"}};
  Set(kWebPort, 81);
  Set(kOsd, 0);
  Set(kShieldPtz, 0);
  Set(kTrackEventHeight, 40);
  store_.SaveINIToFile();
  EXPECT_EQ(Config(), "[CONFIG]\r\nDirPort=7000\r\nDevListDelayTime=5\r\nWebPort=81\r\n");
  EXPECT_THAT(database_.values,
              ElementsAre(Pair("PTZ_MEDIA", "1"), Pair("TrackEventHeight", "40")));
}

TEST_F(SettingsStoreTest, SavingToATargetGathersTheFiles) {
  SetRegistryCB(ReadProfile, WriteProfile);
  WriteConfig("DirPort=7000\r\n");
  Set(kShowHeight, 1);
  Set(kAlarmBlacklist, _T("5"));
  Set(kTrackEventHeight, 40);
  Set(kAccountVersion, 2);
  const WString target = DataFile(_T("export.ini"));
  store_.SaveINIToFile(target.c_str());

  const std::string saved = test_files::Read(target);
  EXPECT_THAT(saved, HasSubstr("DirPort=7000\r\n"));
  EXPECT_THAT(saved, HasSubstr("IsShowHeight=1\r\n"));
  for (const char* key : {"Blacklist", "TrackEventHeight", "Version", "WebPort"}) {
    EXPECT_THAT(saved, Not(HasSubstr(key)));
  }
  EXPECT_FALSE(test_files::Exists(AppFile(_T("app.ini"))));
  EXPECT_THAT(database_.values, IsEmpty());
  EXPECT_THAT(profile_.values, IsEmpty());
}

TEST_F(SettingsStoreTest, AMissingConfigIsMadeFromTheBackupOnce) {
  EXPECT_FALSE(test_files::Exists(config_));
  const WString backup = AppFile(_T("config.ini.bak"));
  test_files::Write(backup, "[CONFIG]\r\nWebPort=81\r\n");
  SetFileAttributesW(backup.c_str(), FILE_ATTRIBUTE_READONLY);
  Restart();
  EXPECT_EQ(store_.ReadIniInt(kWebPort), 81);
  EXPECT_TRUE(store_.WriteIniInt(kWebPort, 82));
  Restart();
  EXPECT_EQ(store_.ReadIniInt(kWebPort), 82);
}

TEST_F(SettingsStoreTest, AMissingDownloadFolderIsReplacedInMemory) {
  if (AppFile({}).starts_with(_T("Z:"))) GTEST_SKIP() << "Wine's drive Z is the machine's root";
  WriteConfig("DOWNPATH=C:\\gone\\\r\nIMGPATH=" + Utf8(AppFile({})) + "\r\n");
  const CString folder = store_.ReadIniStr(kDownloadFolder);
  EXPECT_EQ(folder.Mid(1), _T(":\\GPS_DOWNLOAD\\DOWNLOAD_FILE\\"));
  EXPECT_TRUE(test_files::IsFolder(folder.str()));
  EXPECT_THAT(Config(), HasSubstr("gone"));
  EXPECT_EQ(store_.ReadIniStr(kCaptureFolder), AppFile({}));
}

TEST_F(SettingsStoreTest, ASlowReadNeitherBlocksNorUndoesAWrite) {
  database_.values["TrackEventHeight"] = "50";
  database_.afterRead = [&] {
    std::thread([&] { EXPECT_TRUE(store_.WriteIniInt(kTrackEventHeight, 60)); }).join();
  };
  store_.ReadIniInt(kTrackEventHeight);
  EXPECT_EQ(store_.ReadIniInt(kTrackEventHeight), 60);
}

TEST_F(SettingsStoreTest, FileAndMemoryAgreeAfterConcurrentUse) {
  {
    std::vector<std::jthread> threads;
    for (int port = 81; port <= 84; ++port) {
      threads.emplace_back([this, port] {
        for (int round = 0; round < 40; ++round) {
          EXPECT_TRUE(store_.WriteIniInt(kWebPort, port));
          EXPECT_THAT(store_.ReadIniInt(kWebPort), testing::AnyOf(81, 82, 83, 84));
          EXPECT_EQ(store_.ReadIniStr(kBackTalkPort), _T("12030"));
          EXPECT_TRUE(store_.WriteIniStrEx(kHotKey, port, _T("F1")));
          if (round % 10 == 0) port == 81 ? store_.Init() : store_.SaveINIToFile();
        }
      });
    }
  }
  EXPECT_EQ(store_.ReadIniInt(kWebPort), merova::IniFile(config_).Int(_T("CONFIG"), _T("WebPort")));
}

}  // namespace
