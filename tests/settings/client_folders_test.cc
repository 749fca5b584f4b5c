/*
 * Checks the folders and files that belong to a login, and which source wins for the logo and the
 * system name. A login sets the user and server from which the paths are made, so the tests log in
 * before they ask for these paths. Getters may create the folder they return, and the logo and
 * name are looked up among files of the installation and of the login.
 */
#include "merova/settings/client_folders.h"

#include "merova/settings/logo.h"
#include "merova/settings/system_name.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/files.h"

namespace {

class ClientFoldersTest : public MerovaTest {
 protected:
  // The managers are singletons, so the login made in the test is what they work with.
  CMgrConfig& folders_ = *CMgrConfig::GetInstance();
  CMgrLogo& logo_ = *CMgrLogo::GetInstance();
  CConfigSystemName& name_ = *CConfigSystemName::GetInstance();
};

TEST_F(ClientFoldersTest, EachFolderOfALoginIsCreatedWhenAskedFor) {
  LogIn(_T("dora"), _T("srv1"));
  const WString login = DataFile(_T("dora_srv1"));
  EXPECT_EQ(folders_.GetUserAppDataPath(), login);
  EXPECT_TRUE(test_files::IsFolder(login + _T("\\TreeInfo")));

  // The folder for tracks puts the server before the user and lies outside the login's folder. The
  // one for alarm sounds belongs to the installation and is the same for each login.
  const std::pair<CString (CMgrConfig::*)() const, WString> kCases[] = {
      {&CMgrConfig::GetPreviewPath, login + _T("\\Preview\\")},
      {&CMgrConfig::GetArmActionPath, login + _T("\\AlarmAction\\")},
      {&CMgrConfig::GetDevUserInfoPath, login + _T("\\DevUserInfo\\")},
      {&CMgrConfig::GetMarkerPicturFolder, login + _T("\\MarkerPicture\\")},
      {&CMgrConfig::GetAlarmPicturePath, login + _T("\\AlarmPicture\\")},
      {&CMgrConfig::GetPttAccPath, login + _T("\\AudioFile\\")},
      {&CMgrConfig::GetPttLogPath, login + _T("\\Ptt_Log\\")},
      {&CMgrConfig::GetLocalTrackPath, DataFile(_T("GPSData\\srv1-dora\\"))},
      {&CMgrConfig::GetAlarmWavPath, AppFile(_T("AlarmWav\\"))},
  };
  for (const auto& [getter, path] : kCases) {
    // The folder must be missing before the call, or its existence afterwards would not show that
    // the getter created it.
    EXPECT_FALSE(test_files::Exists(path)) << Utf8(path);
    EXPECT_EQ((folders_.*getter)(), path);
    EXPECT_TRUE(test_files::IsFolder(path)) << Utf8(path);
  }
}

TEST_F(ClientFoldersTest, ANameCannotLeaveTheParentFolder) {
  // Slashes, backslashes and colons become underscores while dots stay, so the ".." parts end up
  // inside one longer folder name: "../x:6605" turns into ".._x_6605".
  LogIn(_T("..\\..\\eve"), _T("../x:6605"));
  EXPECT_EQ(folders_.GetUserAppDataPath(), DataFile(_T(".._.._eve_.._x_6605")));
  EXPECT_EQ(folders_.GetLocalTrackPath(), DataFile(_T("GPSData\\.._x_6605-.._.._eve\\")));
}

TEST_F(ClientFoldersTest, AttentionListsFollowTheLogin) {
  CConfigHaldenINI& store = merova::Settings();
  // Without a login there is no such file, and the path is empty.
  EXPECT_EQ(store.ReadIniStr(setting::kTreeInfoIniPath), _T(""));
  LogIn(_T("ann"));
  EXPECT_EQ(store.ReadIniStr(setting::kTreeInfoIniPath),
            DataFile(_T("ann_srv1\\TreeInfo\\TreeInfo.ini")));
  EXPECT_TRUE(store.WriteIniStrEx(setting::kAttentionListVehicles, 0, _T("1,2")));
  // Bob must not see Ann's list, and her second login must find it again in her own file.
  LogIn(_T("bob"));
  EXPECT_EQ(store.ReadIniStrEx(setting::kAttentionListVehicles, 0), _T(""));
  LogIn(_T("ann"));
  EXPECT_EQ(store.ReadIniStrEx(setting::kAttentionListVehicles, 0), _T("1,2"));
}

TEST_F(ClientFoldersTest, TemporaryFilesAreNewAndEmpty) {
  const WString first = folders_.GetTempFileNameW(_T("track")).str();
  const WString second = folders_.GetTempFileNameW(_T("track")).str();
  // Of the prefix "track" the first three letters are used, as in the Win32 function for temporary
  // names.
  EXPECT_TRUE(first.starts_with((folders_.GetTempPathW() + _T("tra")).view())) << Utf8(first);
  EXPECT_NE(first, second);
  // The files already exist when their names are returned, and it is up to the caller to delete
  // them.
  for (const WString& file : {first, second}) {
    EXPECT_TRUE(test_files::Exists(file));
    test_files::Remove(file);
  }
}

TEST_F(ClientFoldersTest, TheUsersLogoBeatsTheThemesWhichBeatsTheServers) {
  LogIn(_T("lou"));
  const WString folder = DataFile(_T("lou_srv1\\logo\\"));
  EXPECT_TRUE(test_files::IsFolder(folder));
  EXPECT_EQ(logo_.GetTmpLogoFile(), folder + _T("svrlogo.png.tmp"));
  EXPECT_EQ(logo_.GetLogoFilePath(), folder + _T("svrlogo.png"));
  // Level 3 stands for the server's logo. Its path is returned although no image has been stored
  // there.
  EXPECT_EQ(logo_.GetLevel(), 3);

  // The order runs from weaker to stronger. The theme's file is still there when the user's is
  // added, so the last pass shows that level 1 beats level 2. No new login is needed for a file to
  // be noticed.
  const std::pair<WString, int> kBetter[] = {{AppFile(_T("Theme\\Logo\\logo_ex.png")), 2},
                                             {folder + _T("logo.png"), 1}};
  for (const auto& [file, level] : kBetter) {
    test_files::Write(file, "image");
    EXPECT_EQ(logo_.GetLogoFilePath(), file);
    EXPECT_EQ(logo_.GetLevel(), level);
  }

  logo_.SetLogoShowRect(1);
  // The position is stored with the theme in the installation's folder, not with the login.
  EXPECT_EQ(test_files::Read(AppFile(_T("Theme\\Logo\\logo.ini"))), "[LOGO]\r\nLEFTRIGHT=1\r\n");
  EXPECT_EQ(logo_.GetLogoShowRect(), 1);
}

TEST_F(ClientFoldersTest, TheInstallationsNameBeatsTheLoginsCopy) {
  const WString installed = AppFile(_T("logo.ini"));
  test_files::Write(installed, "[NAME]\r\nNAME=First\r\n");
  LogIn(_T("nina"));
  name_.SetLogoShowRect(2);

  // The installation no longer has a name under [NAME], so the login's copy supplies "First" and
  // the position 2 set above. The name under [LOGO] is reported apart from it.
  test_files::Write(installed, "[LOGO]\r\nNAME=Defined\r\nLEFTRIGHT=1\r\n");
  LogIn(_T("nina"));
  EXPECT_EQ(name_.GetConfigPath(), DataFile(_T("nina_srv1\\logo.ini")));
  EXPECT_EQ(name_.IsUpdateLogoText(), 1);
  EXPECT_EQ(name_.GetLogoText(), _T("First"));
  EXPECT_EQ(name_.GetLogoShowRect(), 2);
  EXPECT_EQ(name_.GetDefineLogoText(), _T("Defined"));

  // With a name under [NAME] the installation decides again, for the position too, and without a
  // new login. IsUpdateLogoText then changes from 1 to 0.
  test_files::Write(installed, "[NAME]\r\nNAME=Fixed\r\n[LOGO]\r\nLEFTRIGHT=1\r\n");
  EXPECT_EQ(name_.IsUpdateLogoText(), 0);
  EXPECT_EQ(name_.GetLogoText(), _T("Fixed"));
  EXPECT_EQ(name_.GetLogoShowRect(), 1);
  EXPECT_TRUE(name_.GetSvrConfigURL().view().ends_with(_T("/product/quarlix/install/logo.ini")));
}

}  // namespace
