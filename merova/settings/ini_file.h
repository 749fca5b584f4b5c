// One INI file, through the system's profile calls. Holds only the path: every call goes to the
// file. With an empty path, reads give the fallback and writes fail.
#pragma once

#include <utility>

#include "platform/mfc/string.h"

namespace merova {

class IniFile {
 public:
  static constexpr int kUsualLength = 258;

  explicit IniFile(CString path) : path_(std::move(path)) {}

  // A value longer than `maxLength` is cut.
  CString Text(LPCTSTR section, LPCTSTR key, LPCTSTR fallback = _T(""),
               int maxLength = kUsualLength) const;
  int Int(LPCTSTR section, LPCTSTR key, int fallback = 0) const;

  // A null value deletes the key, a null key the section. The value is stored as OneLine gives it.
  bool Write(LPCTSTR section, LPCTSTR key, LPCTSTR value) const;
  bool WriteInt(LPCTSTR section, LPCTSTR key, int value) const;

  // What a write stores of a value: each line break becomes a blank, since what follows it would
  // otherwise be read as further keys and sections.
  static CString OneLine(LPCTSTR value);

 private:
  CString path_;
};

// A file in the application folder.
IniFile AppIniFile(TextArg name);

}  // namespace merova
