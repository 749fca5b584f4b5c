#include "merova/settings/file_tools.h"

#include "common/paths.h"
#include "platform/file.h"

namespace {

bool Exists(LPCWSTR path) {
  return path != nullptr && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

CString GetFileName(TextArg path) {
  size_t separator = path.rfind('\\');
  if (separator == path.npos) separator = path.rfind('/');
  CString name(separator == path.npos ? WStringView(path) : path.substr(separator + 1));
  name.Replace(_T(":"), _T("-"));
  return name;
}

int IsFileEixt(LPCWSTR path, unsigned& size) {
  size = 0;
  if (!Exists(path)) return 0;
  size = static_cast<unsigned>(platform::File(path, platform::File::Mode::kRead).Size());
  return 1;
}

int CheckQuarlConfigPath(LPCWSTR folder) {
  WString path(platform::ViewOf(folder));
  if (path.empty()) return 0;
  if (Exists(folder)) return 1;
  if (!path.ends_with('\\')) path += '\\';
  CreateMultiDirectory(path);
  return 0;
}

namespace merova {

CString SafeFileName(TextArg name) {
  constexpr WStringView kForbidden = _T("\\/:*?\"<>|");
  const bool onlyDots = name.find_first_not_of('.') == name.npos;
  WString safe(name);
  for (WCHAR& c : safe) {
    if (onlyDots || c < ' ' || kForbidden.find(c) != kForbidden.npos) c = '_';
  }
  return safe;
}

void CopyIfMissing(LPCWSTR original, LPCWSTR copy) {
  if (CopyFileW(original, copy, /*failIfExists=*/TRUE)) {
    SetFileAttributesW(copy, FILE_ATTRIBUTE_NORMAL);
  }
}

}  // namespace merova
