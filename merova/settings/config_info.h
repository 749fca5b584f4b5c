// The descriptor of one setting: where it is kept, its default and its range.
#pragma once

#include <cstdint>

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

// The bits of CConfigInfo::m_nFlags.
namespace setting_flag {

inline constexpr uint32_t kInt = 0x1;            // without it, ReadIniInt gives 0
inline constexpr uint32_t kReread = 0x2;         // every read goes to the storage
inline constexpr uint32_t kCached = 0x4;         // m_strValue is current
inline constexpr uint32_t kRange = 0x8;          // a number outside the bounds reads as the default
inline constexpr uint32_t kLong = 0x10;          // up to 51,199 characters in a file, not 255
inline constexpr uint32_t kReadOnly = 0x20;      // can be updated in memory, but not written
inline constexpr uint32_t kIndexed = 0x80;       // an index fills the section, not the key
inline constexpr uint32_t kProfile = 0x100;      // kept in the host's profile store
inline constexpr uint32_t kKeepDefault = 0x200;  // writing the default does not delete the key
inline constexpr uint32_t kDatabase = 0x400;     // kept in the login's database, as section + key
inline constexpr uint32_t kLangId = 0x800;       // an indexed read applies FormatStrLangID
inline constexpr uint32_t kTextId = 0x1000;      // an indexed read applies FormatStrLangIDEx

}  // namespace setting_flag

class MEROVA_API CConfigInfo {
 public:
  CConfigInfo(uint32_t flags, CString section, CString key, CString defaultText, int defaultNumber,
              const CString* file, int min, int max);

  uint32_t m_nFlags;
  CString m_strSection;
  CString m_strKey;
  CString m_strValue;      // the default text until the setting is cached
  int m_nDefault;          // what an empty value, or one out of range, reads as
  const CString* m_pFile;  // one of the store's paths; null when the setting is not in a file
  int m_nMin;
  int m_nMax;
};
