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

// Runs a call that fills a wide buffer. The result may be longer than `size`.
template <class Call>
std::string Narrowed(DWORD size, Call call) {
  WString text(size + 1, 0);
  call(text.data(), size + 1);
  return platform::Encode(CP_ACP, text.c_str());
}

}  // namespace

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, std::nullptr_t, DWORD disposition,
                   DWORD attributes, std::nullptr_t) {
  return CreateFileW(Wide(path), access, share, nullptr, disposition, attributes, nullptr);
}

DWORD GetFileAttributesA(LPCSTR path) { return GetFileAttributesW(Wide(path)); }
BOOL DeleteFileA(LPCSTR path) { return DeleteFileW(Wide(path)); }
BOOL MoveFileA(LPCSTR from, LPCSTR to) { return MoveFileW(Wide(from), Wide(to)); }

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  const std::string path =
      Narrowed(size, [&](LPWSTR wide, DWORD room) { GetModuleFileNameW(module, wide, room); });
  const size_t copied = platform::CopyText<char>(path, buffer, size);
  return copied < path.size() ? size : static_cast<DWORD>(copied);
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer,
                               DWORD size, LPCSTR path) {
  const std::string value = Narrowed(size, [&](LPWSTR wide, DWORD room) {
    GetPrivateProfileStringW(Wide(section), Wide(key), Wide(fallback), wide, room, Wide(path));
  });
  return static_cast<DWORD>(platform::CopyText<char>(value, buffer, size));
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int fallback, LPCSTR path) {
  return GetPrivateProfileIntW(Wide(section), Wide(key), fallback, Wide(path));
}
