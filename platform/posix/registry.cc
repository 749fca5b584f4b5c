/*
 * Keeps the text of each key in classes.ini, as the value "@" of a section named after the key.
 * Reads and writes both go through the INI file calls, which count in characters, while the
 * callers here count in bytes.
 */
#include <cstring>
#include <utility>

#include "platform/posix/native_path.h"
#include "platform/win32.h"

namespace {

constexpr WCHAR kDefaultValue[] = u"@";
constexpr DWORD kMaxLength = 4096;

WString ClassesFile() { return platform::WindowsPath(platform::AppDataFolder() + "/classes.ini"); }

LSTATUS Write(LPCWSTR key, LPCWSTR name, LPCWSTR text) {
  return WritePrivateProfileStringW(key, name, text, ClassesFile().c_str()) ? ERROR_SUCCESS
                                                                            : ERROR_ACCESS_DENIED;
}

}  // namespace

LSTATUS RegGetValueW(HKEY, LPCWSTR key, std::nullptr_t, DWORD, std::nullptr_t, void* data,
                     DWORD* size) {
  WCHAR text[kMaxLength];
  const DWORD length =
      GetPrivateProfileStringW(key, kDefaultValue, u"", text, kMaxLength, ClassesFile().c_str());
  // A key with an empty text cannot be told from a missing one.
  if (length == 0) return ERROR_FILE_NOT_FOUND;
  const DWORD needed = (length + 1) * sizeof(WCHAR);
  // The caller learns the needed size either way. "abc" needs 8 bytes: with room for 6 the buffer
  // stays untouched, and a second call with 8 succeeds.
  if (std::exchange(*size, needed) < needed) return ERROR_MORE_DATA;
  std::memcpy(data, text, needed);
  return ERROR_SUCCESS;
}

LSTATUS RegSetKeyValueW(HKEY, LPCWSTR key, std::nullptr_t, DWORD, const void* data, DWORD size) {
  const WString text(platform::ViewOf(static_cast<LPCWSTR>(data), size / sizeof(WCHAR)));
  return Write(key, kDefaultValue, text.c_str());
}

LSTATUS RegDeleteKeyW(HKEY, LPCWSTR key) { return Write(key, nullptr, nullptr); }
