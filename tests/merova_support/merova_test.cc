#include "tests/merova_support/merova_test.h"

#include "merova/entry/library.h"
#include "merova/settings/app_info.h"
#include "merova/settings/client_folders.h"
#include "merova/settings/host_callbacks.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/privileges.h"
#include "merova/settings/server_version.h"
#include "merova/settings/variants.h"
#include "records/user_config.h"
#include "tests/support/files.h"
#include "tests/support/text_ids.h"

namespace {

constexpr WCHAR kLanguageFile[] = _T("Language\\english");

void RemoveCallbacks() {
  SetRegistryCB(nullptr, nullptr);
  SetShowMsgTipCB(nullptr, nullptr);
  SetFormatAlarmString(nullptr);
}

void RemoveSettingsFiles(const WString& folder) {
  for (const WString& name : test_files::List(folder)) {
    if (name.ends_with(_T(".ini")) || name.ends_with(_T(".ini.bak"))) {
      test_files::Remove(folder + name);
    }
  }
}

void ForgetLogin() {
  CSvrVer::GetInstance()->SetSvrVer(0);
  CSvrVer::GetInstance()->SetSvrMode(CSvrVer::kModeVehicles);
  CMgrAppInfo::GetInstance()->SetLoginInfo(nullptr, 0, nullptr, nullptr, nullptr, nullptr);
  CMgrAppInfo::GetInstance()->SetAppInfo({});
}

void ForgetPrivileges() {
  const _tagUserPrivilege nobody{.userType = -1};
  CUserPrivilegeManger::GetInstance()->SetUserPrivilege(&nobody);
  CUserPrivilegeManger::GetInstance()->InitLocalShield();
}

void ReloadLanguage() {
  LIBCOMMON_UnInitialize();
  CLangMgr::GetInstance()->Init();
}

}  // namespace

MerovaTest::MerovaTest() {
  RemoveCallbacks();
  for (const WString& folder : {AppFile({}), AppFile(_T("Map\\")), AppFile(_T("Theme\\Common\\")),
                                AppFile(_T("Theme\\Logo\\")), DataFile({})}) {
    RemoveSettingsFiles(folder);
  }
  CVersionsMgr::GetInstance()->SetVersionValue(0);
  CVersionsMgr::GetInstance()->SetSubVersionValue(0);
  ForgetLogin();
  WriteIdLanguageFile(AppFile(kLanguageFile), "merova");
  Restart();
  ForgetPrivileges();
}

MerovaTest::~MerovaTest() { RemoveCallbacks(); }

void MerovaTest::Set(int id, int value) {
  EXPECT_TRUE(merova::Settings().UpdateIniInt(id, value)) << "no setting " << id;
}

void MerovaTest::Set(int id, LPCTSTR text) {
  EXPECT_TRUE(merova::Settings().UpdateIniStr(id, text)) << "no setting " << id;
}

void MerovaTest::Restart() {
  CMgrConfig::GetInstance()->Init(0);
  merova::Settings().Init();
  ReloadLanguage();
}

void MerovaTest::LogIn(LPCTSTR user, LPCTSTR server) {
  CMgrAppInfo::GetInstance()->SetLoginInfo(server, 6605, nullptr, user, nullptr, server);
  CMgrConfig::GetInstance()->Init(1);
}

void MerovaTest::UseWords(const std::map<int, std::string>& words) {
  WriteIdLanguageFile(AppFile(kLanguageFile), "merova", words);
  ReloadLanguage();
}

void MerovaTest::UseEnglish() {
  test_files::Write(AppFile(kLanguageFile),
                    test_files::Read(test_files::SourceFolder() + _T("data\\") + kLanguageFile));
  ReloadLanguage();
}

WString MerovaTest::AppFile(WStringView name) { return test_files::AppFolder() + WString(name); }

WString MerovaTest::DataFile(WStringView name) {
  return (CMgrConfig::GetInstance()->GetAppDataPath() + _T("\\") + name).str();
}
