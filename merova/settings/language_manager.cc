#include "merova/settings/language_manager.h"

#include "common/language.h"
#include "common/paths.h"
#include "merova/settings/language_list.h"
#include "merova/settings/settings_store.h"

using merova::LanguageList;

namespace {

CString LanguageFolder() { return CString(GetAppPath()) + _T("Language\\"); }

}  // namespace

CLangMgr::CLangMgr() = default;
CLangMgr::~CLangMgr() = default;

void CLangMgr::CheckLanguageIni(const CString& /*appDataFolder*/, const CString& programFolder) {
  const CAutoLock guard(&lock_);
  listPath_ = programFolder + _T("Lang.ini");
  currentFile_.Empty();
}

LanguageList CLangMgr::List() {
  const CAutoLock guard(&lock_);
  return LanguageList(listPath_);
}

void CLangMgr::Init() {
  CString path;
  ReadLanguage(path);
  GetLanguage()->SetLangFile(path);
}

CString CLangMgr::GetCurrentLangFile() {
  const int index = GetCurrentLangType();
  const CAutoLock guard(&lock_);
  if (currentFile_.IsEmpty()) currentFile_ = List().FileToUse(index);
  return currentFile_;
}

void CLangMgr::ReadLanguage(CString& path) { path = LanguageFolder() + GetCurrentLangFile(); }

void CLangMgr::ReadLocalLanguage(CString& path, int index) {
  if (path.IsEmpty()) path = LanguageFolder();
  path += List().FileToUse(index);
}

CString CLangMgr::GetFullFilePath(const CString& folder) {
  const bool closed = folder.view().ends_with('\\') || folder.view().ends_with('/');
  const CString prefix = closed ? folder : folder + _T("\\");
  const CString current = prefix + GetCurrentLangFile();
  return IsFileExist(current) ? current : prefix + LanguageList::kEnglish;
}

CString CLangMgr::GetMDVRConfigLangPath(const CString& deviceTypeFolder) {
  return GetFullFilePath(Formatted(_T("%sMDVRConfig\\%s\\"), GetAppPath(), deviceTypeFolder));
}

CString CLangMgr::GetCurrentWebLang() { return List().WebCode(GetCurrentLangFile()); }

int CLangMgr::GetCurrentLangType() {
  return merova::Settings().ReadIniInt(setting::kCurrentLanguage);
}

int CLangMgr::IsChinese() { return GetCurrentLangType() == 0; }

void CLangMgr::SaveLang(int index) {
  merova::Settings().WriteIniInt(setting::kCurrentLanguage, index);
}

int CLangMgr::GetLangCount() { return List().Count(); }

CString CLangMgr::GetLangFileName(int index) { return List().FileName(index); }

void CLangMgr::UpdateLangFile(int index, CString& fileName, int operation) {
  const LanguageList list = List();
  switch (operation) {
    case kAdd:
      if (index == list.Count()) {
        list.Append(fileName);
      } else if (list.Contains(index)) {
        list.SetFileName(index, fileName);
      }
      break;
    case kDelete:
      if (list.Contains(index)) list.Remove(index);
      break;
    case kWrite:
      list.SetFileName(index, fileName);
      break;
    case kRead:
      fileName = list.FileName(index);
      break;
  }
}

void CLangMgr::UpdateLangText(int writtenIn, int named, CString& name, int operation) {
  switch (operation) {
    case kDelete:
      List().SetName(writtenIn, named, {});
      break;
    case kWrite:
      List().SetName(writtenIn, named, name);
      break;
    case kRead:
      name = List().Name(writtenIn, named);
      break;
  }
}

int CLangMgr::MoveLang(int a, int b) {
  const LanguageList list = List();
  if (!list.Contains(a) || !list.Contains(b)) return 0;
  list.Swap(a, b);
  return 1;
}
