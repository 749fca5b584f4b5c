// A logo.ini. The installation, the theme and each login have one; they hold the same keys.
#pragma once

#include "merova/settings/ini_file.h"

namespace merova {

class LogoFile {
 public:
  static constexpr WCHAR kFileName[] = _T("logo.ini");

  explicit LogoFile(const CString& path) : file_(path) {}

  CString SystemName() const { return file_.Text(_T("NAME"), _T("NAME")); }
  CString DefinedName() const { return file_.Text(_T("LOGO"), _T("NAME")); }
  int Side() const { return file_.Int(_T("LOGO"), _T("LEFTRIGHT")); }
  void SetSide(int side) const { file_.WriteInt(_T("LOGO"), _T("LEFTRIGHT"), side); }

 private:
  IniFile file_;
};

}  // namespace merova
