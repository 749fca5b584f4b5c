// The 8-bit forms of the calls, each made of the wide one.

#include "platform/posix/native_path.h"

namespace {

// A wide copy of an argument, for the length of a call.
class Wide {
 public:
  explicit Wide(LPCSTR text)
      : null_(text == nullptr), text_(platform::InWidth<WCHAR>(platform::ViewOf(text))) {}
  operator LPCWSTR() const { return null_ ? nullptr : text_.c_str(); }

 private:
  bool null_;
  WString text_;
};

}  // namespace

DWORD GetFileAttributesA(LPCSTR path) { return GetFileAttributesW(Wide(path)); }
BOOL DeleteFileA(LPCSTR path) { return DeleteFileW(Wide(path)); }
BOOL MoveFileA(LPCSTR from, LPCSTR to) { return MoveFileW(Wide(from), Wide(to)); }

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer,
                               DWORD size, LPCSTR path) {
  WString wide(size + 1, 0);
  GetPrivateProfileStringW(Wide(section), Wide(key), Wide(fallback), wide.data(), size + 1,
                           Wide(path));
  const std::string value = platform::Encode(CP_ACP, wide.c_str());
  return static_cast<DWORD>(platform::CopyText<char>(value, buffer, size));
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int fallback, LPCSTR path) {
  return GetPrivateProfileIntW(Wide(section), Wide(key), fallback, Wide(path));
}
