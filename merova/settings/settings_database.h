// What the settings store needs of the login's database.
#pragma once

#include <optional>

#include "platform/mfc/string.h"

namespace merova {

// Called from any thread. The store lets one write through at a time, so an implementation must
// not write a setting while it holds a lock that these two operations take.
class SettingsDatabase {
 public:
  // `fallback` when the key is not there; nothing while the database is not open or not readable.
  virtual std::optional<CString> ReadSetting(const CString& key, const CString& fallback) = 0;
  // A null value deletes the key. False when it failed or the database is not open.
  virtual bool WriteSetting(const CString& key, LPCTSTR value) = 0;

 protected:
  ~SettingsDatabase() = default;
};

}  // namespace merova
