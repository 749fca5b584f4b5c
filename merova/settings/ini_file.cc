#include "merova/settings/ini_file.h"

#include <algorithm>

#include "common/paths.h"

namespace merova {

// Windows takes an empty path for a file in its own folder, so none reaches it.

CString IniFile::Text(LPCTSTR section, LPCTSTR key, LPCTSTR fallback, int maxLength) const {
  if (path_.IsEmpty()) return fallback;
  // A full buffer may mean that the value was cut.
  for (int room = std::min(maxLength, kUsualLength);; room = std::min(maxLength, room * 2)) {
    WString text(room + 1, 0);
    text.resize(GetPrivateProfileStringW(section, key, fallback, text.data(), room + 1, path_));
    if (std::ssize(text) < room || room == maxLength) return text;
  }
}

int IniFile::Int(LPCTSTR section, LPCTSTR key, int fallback) const {
  if (path_.IsEmpty()) return fallback;
  return static_cast<int>(GetPrivateProfileIntW(section, key, fallback, path_));
}

bool IniFile::Write(LPCTSTR section, LPCTSTR key, LPCTSTR value) const {
  const CString line = OneLine(value);
  return !path_.IsEmpty() &&
         WritePrivateProfileStringW(section, key, value ? line.GetString() : nullptr, path_);
}

bool IniFile::WriteInt(LPCTSTR section, LPCTSTR key, int value) const {
  return Write(section, key, Formatted(_T("%d"), value));
}

CString IniFile::OneLine(LPCTSTR value) {
  CString line = value;
  for (const LPCTSTR lineBreak : {_T("\r\n"), _T("\r"), _T("\n")}) line.Replace(lineBreak, _T(" "));
  return line;
}

IniFile AppIniFile(TextArg name) { return IniFile(CString(GetAppPath()) + name); }

}  // namespace merova
