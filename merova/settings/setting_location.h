// Where one value lies: in an INI file, in the host's profile store or in the login's database.
// A copy of all that this takes, so that the storage is used without the settings store's lock.
#pragma once

#include <cstdint>
#include <optional>

#include "merova/settings/config_info.h"
#include "merova/settings/settings_database.h"

namespace merova {

class SettingLocation {
 public:
  // `database` may be null.
  SettingLocation(const CConfigInfo& info, SettingsDatabase* database);

  // The member of a numbered family.
  SettingLocation At(int index) const;
  // The same section and key in another INI file.
  SettingLocation InFile(const CString& file) const;

  // `fallback` when the key is missing; nothing when the storage itself is not there. A text from
  // a file is cut to `maxLength`.
  std::optional<CString> Read(const CString& fallback, int maxLength) const;
  // A null value deletes the key. Non-zero on success.
  int Write(LPCTSTR value) const;
  // The text as a successful write of `value` stores it: a file keeps it on one line. What a
  // later read of a file gives may be less still (cut, without the blanks around it).
  CString Kept(const CString& value) const;

 private:
  uint32_t flags_;
  CString section_;
  CString key_;
  CString file_;
  SettingsDatabase* database_;
};

}  // namespace merova
