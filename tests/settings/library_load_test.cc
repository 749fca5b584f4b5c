// The shared library as its host finds it after loading, before any set-up call.

#include <gmock/gmock.h>

#include "common/paths.h"
#include "merova/entry/library.h"
#include "merova/settings/client_folders.h"
#include "merova/settings/logo.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/system_name.h"
#include "merova/settings/theme_paths.h"
#include "tests/support/files.h"
#include "tests/support/wide.h"

namespace {

WString Roaming() {
  WCHAR folder[MAX_PATH] = {};
  GetAppDataFolder(folder);
  return folder;
}

TEST(LibraryLoadTest, LeavesNoTrace) {
  LIBCOMMON_Initialize();
  EXPECT_EQ(test_files::List(test_files::AppFolder()).size(), 2u) << "the program and UIStyle.ini";
  EXPECT_FALSE(test_files::Exists(Roaming() + _T("\\quarlix")));
  // Where the system lists its threads, it lists only this one.
  EXPECT_LE(test_files::List(_T("\\proc\\self\\task\\")).size(), 1u);
}

TEST(LibraryLoadTest, KnowsItsFoldersButNoLogin) {
  const CMgrConfig* folders = CMgrConfig::GetInstance();
  EXPECT_EQ(folders, &CStaticObject<CMgrConfig>::m_Instance);
  EXPECT_EQ(folders->GetAppPath(), test_files::AppFolder());
  EXPECT_EQ(folders->GetAppDataPath(), Roaming() + _T("\\quarlix"));
  EXPECT_EQ(folders->GetUserAppDataPath(), folders->GetAppDataPath());
  EXPECT_EQ(folders->GetPreviewPath(), _T(""));
  EXPECT_EQ(CMgrLogo::GetInstance()->GetLevel(), 0);
  EXPECT_EQ(CMgrLogo::GetInstance()->GetDefineLogoPath(), _T(""));
  EXPECT_EQ(CConfigSystemName::GetInstance()->GetLogoText(), _T(""));
}

TEST(LibraryLoadTest, TakesTheThemeFromTheStyleFile) {
  EXPECT_EQ(GetUIThemePath(), test_files::AppFolder() + _T("Theme\\Blue\\"));
  EXPECT_EQ(GetUIThemeLogoPath(), test_files::AppFolder() + _T("Theme\\Logo\\"));
}

TEST(LibraryLoadTest, HasNoSettingsYet) {
  CConfigHaldenINI* settings = CConfigHaldenINI::GetInstance();
  EXPECT_EQ(settings->ReadIniInt(setting::kDirectoryPort), 0);
  EXPECT_EQ(settings->ReadIniStr(setting::kMapLongitude), _T(""));
  EXPECT_EQ(settings->WriteIniInt(setting::kDirectoryPort, 1), 0);
  EXPECT_EQ(settings->UpdateIniInt(setting::kDirectoryPort, 1), 0);
}

}  // namespace
