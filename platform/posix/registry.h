// The registry on Linux. Include platform/win32.h, not this.
//
// Only the default values of keys are kept, and only as texts: each root is an INI file in the
// application-data folder, with a section for each key.
#pragma once

#include "platform/posix/types.h"

struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};

enum HKEY { HKEY_CLASSES_ROOT };
using LSTATUS = LONG;

inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;

inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD RRF_RT_REG_SZ = 2;
inline constexpr DWORD RRF_RT_REG_EXPAND_SZ = 4;
inline constexpr DWORD RRF_NOEXPAND = 0x10000000;

// Sizes are in bytes, with the terminator.
LSTATUS RegGetValueW(HKEY root, LPCWSTR key, std::nullptr_t name, DWORD flags, std::nullptr_t type,
                     void* data, DWORD* size);
LSTATUS RegSetKeyValueW(HKEY root, LPCWSTR key, std::nullptr_t name, DWORD type, const void* data,
                        DWORD size);
LSTATUS RegDeleteKeyW(HKEY root, LPCWSTR key);
