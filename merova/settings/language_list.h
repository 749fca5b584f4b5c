// The installation's Lang.ini: the languages' file names, and the name of each language as written
// in each other. Holds only the path. A write that fails is ignored.
#pragma once

#include "merova/settings/ini_file.h"

namespace merova {

class LanguageList {
 public:
  static constexpr WCHAR kEnglish[] = _T("english");

  explicit LanguageList(const CString& path) : file_(path) {}

  int Count() const;
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  // English when the installation allows nothing else, or lists no file.
  CString FileToUse(int index) const;
  CString WebCode(const CString& fileName) const;

  // Empty when missing.
  CString FileName(int index) const;
  CString Name(int writtenIn, int named) const;
  // An empty text removes the key.
  void SetFileName(int index, const CString& fileName) const;
  void SetName(int writtenIn, int named, const CString& name) const;

  void Append(const CString& fileName) const;
  // The indexes must be in the list.
  void Remove(int index) const;
  void Swap(int a, int b) const;

 private:
  void SetCount(int count) const;

  IniFile file_;
};

}  // namespace merova
