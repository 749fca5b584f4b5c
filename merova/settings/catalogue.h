// The notation of the settings catalogue, for the catalogue_*.cc files:
//
//   Register(InFile(m_strConfigIni, _T("CONFIG")), {
//       Int(kPollingTime, _T("PollingTime"), 60).Range(10, 9999),
//       Str(kDirectoryServer, _T("DirSvr")),
//   });
//
// A "%d" in the section or in the key makes a row a numbered family.
#pragma once

#include <cstdint>

#include "merova/settings/config_info.h"

namespace merova::catalogue {

struct Place {
  uint32_t flags;
  const CString* file;
  LPCWSTR section;  // null: a row's key stands in the section, and its key is empty
};

constexpr Place InFile(const CString& file, LPCWSTR section) { return {0, &file, section}; }
constexpr Place InProfile(LPCWSTR section) { return {setting_flag::kProfile, nullptr, section}; }
constexpr Place InDatabase(LPCWSTR keyPrefix = nullptr) {
  return {setting_flag::kDatabase, nullptr, keyPrefix};
}
inline constexpr Place kInMemory{setting_flag::kCached | setting_flag::kReadOnly, nullptr, _T("")};

struct Row {
  constexpr Row With(uint32_t more) const {
    return {id, key, flags | more, text, number, min, max};
  }
  constexpr Row Range(int low, int high) const {
    return Bounds(low, high).With(setting_flag::kRange);
  }
  // Shown by GetConfigInfo, but not enforced.
  constexpr Row Bounds(int low, int high) const {
    return {id, key, flags, text, number, low, high};
  }
  // What an integer reads as while its key is missing, where that is not the usual text.
  constexpr Row AsText(LPCWSTR other) const { return {id, key, flags, other, number, min, max}; }

  int id;
  LPCWSTR key;
  uint32_t flags;
  LPCWSTR text;  // null: the number in decimal, or empty for 0
  int number;
  int min = 0;
  int max = 0;
};

constexpr Row Int(int id, LPCWSTR key, int number = 0) {
  return {id, key, setting_flag::kInt, nullptr, number};
}
constexpr Row Str(int id, LPCWSTR key, LPCWSTR text = _T(""), int number = 0) {
  return {id, key, 0, text, number};
}

}  // namespace merova::catalogue
