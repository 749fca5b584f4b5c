// The installation's language list (Lang.ini in the program folder) and the current language.
//
// Any thread may ask; the list is edited from one thread at a time.
#pragma once

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"

class CComboBox;
namespace merova {
class LanguageList;
}

DECLARE_SINGLETON(MEROVA_API, CLangMgr);

class MEROVA_API CLangMgr : public CStaticObject<CLangMgr> {
 public:
  // The operations of UpdateLangFile and UpdateLangText.
  static constexpr int kAdd = 0;
  static constexpr int kDelete = 1;
  static constexpr int kWrite = 2;
  static constexpr int kRead = 3;

  // Starts a run: the current language is not fixed yet. Only the program folder is used.
  void CheckLanguageIni(const CString& appDataFolder, const CString& programFolder);
  // Points the library's text table at the current language. Call it after the settings store's
  // Init. When the language's file is missing, every text is empty.
  void Init();

  // The file's name, such as "english". Its first use fixes it for the rest of the run.
  CString GetCurrentLangFile();
  // The full path of that file.
  void ReadLanguage(CString& path);
  // Appends a language's file name to `path`, or to the Language folder when `path` is empty.
  void ReadLocalLanguage(CString& path, int index);
  // The current language's file in a folder, or else the English one.
  CString GetFullFilePath(const CString& folder);
  CString GetMDVRConfigLangPath(const CString& deviceTypeFolder);
  // The code that web pages get, such as "en".
  CString GetCurrentWebLang();

  int GetCurrentLangType();
  // True for index 0, whatever the list has there.
  int IsChinese();
  // The texts change at the next start.
  void SaveLang(int index);

  int GetLangCount();
  CString GetLangFileName(int index);
  // One item for each language, with its index as item data; the current one is selected.
  void InitLangCmb(CComboBox* box);

  // Edits the file name of a language. kAdd may also append one; kDelete removes the language with
  // all its names, and does nothing for an index outside the list.
  void UpdateLangFile(int index, CString& fileName, int operation);
  // Edits the name of language `named` as written in language `writtenIn`. There is no kAdd.
  void UpdateLangText(int writtenIn, int named, CString& name, int operation);
  // Swaps two languages; the current index stays. 0 when either is outside the list.
  int MoveLang(int a, int b);

 private:
  friend class CStaticObject<CLangMgr>;
  CLangMgr();
  virtual ~CLangMgr();

  merova::LanguageList List();

  CMutexLock lock_;  // guards all below
  CString currentFile_;
  CString listPath_;
};
