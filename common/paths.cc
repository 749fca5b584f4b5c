#include "common/paths.h"

#include "platform/shell.h"

// The work is done on wide texts in both builds: in the ANSI code page, a byte that looks like a
// backslash may be the second half of a character.

namespace {

WString Wide(LPCTSTR text) { return platform::InWidth<WCHAR>(platform::ViewOf(text)); }

void Deliver(WStringView path, LPTSTR buffer) {
  const TString text = platform::InWidth<TCHAR>(path);
  platform::CopyText(text.size() < MAX_PATH ? text : TStringView(), buffer, MAX_PATH);
}

// Has no destructor, so it stays valid while static objects are destroyed.
struct CachedPath {
  explicit CachedPath(WStringView path) { Deliver(path, text); }
  TCHAR text[MAX_PATH];
};

WString ModuleFile(HMODULE module) {
  WCHAR path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  WCHAR longForm[MAX_PATH] = {};
  const DWORD longLength = GetLongPathNameW(path, longForm, MAX_PATH);
  return longLength != 0 && longLength < MAX_PATH ? longForm : path;
}

WString FolderOf(const WString& path) { return path.substr(0, path.rfind('\\') + 1); }
WString NameOf(const WString& path) { return path.substr(path.rfind('\\') + 1); }

WString FindAppPath() {
  const HMODULE self = GetSelfModuleHandle();
  const WString folder = FolderOf(ModuleFile(self));
  const WString file = folder + Wide(_T("AppPath.INI"));
  const WString section = Wide(_T("APPPATH"));
  if (self == nullptr || folder.empty() ||
      GetPrivateProfileIntW(section.c_str(), Wide(_T("SRC_TYPE")).c_str(), 0, file.c_str()) == 0) {
    return FolderOf(ModuleFile(nullptr));
  }
  WCHAR append[MAX_PATH] = {};
  GetPrivateProfileStringW(section.c_str(), Wide(_T("APPEND")).c_str(), nullptr, append, MAX_PATH,
                           file.c_str());
  WCHAR full[MAX_PATH] = {};
  const DWORD length = GetFullPathNameW((folder + append).c_str(), MAX_PATH, full, nullptr);
  return length < MAX_PATH ? full : WString();
}

}  // namespace

HMODULE GetSelfModuleHandle() {
  static const HMODULE self = [] {
    static constexpr WCHAR kInsideThisModule[1] = {};
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        kInsideThisModule, &module);
    return module;
  }();
  return self;
}

void GetModuleDirectory(HMODULE module, LPTSTR directory) {
  Deliver(FolderOf(ModuleFile(module)), directory);
}

TString GetModuleDirectory(HMODULE module) { return CachedPath(FolderOf(ModuleFile(module))).text; }

LPCTSTR GetExeName() {
  static const CachedPath name = [] {
    const WString file = NameOf(ModuleFile(nullptr));
    return CachedPath(file.substr(0, file.rfind('.')));
  }();
  return name.text;
}

LPCTSTR GetModuleName(HMODULE module, bool withoutExtension) {
  static const CachedPath name(NameOf(ModuleFile(module ? module : GetSelfModuleHandle())));
  static const CachedPath stem = [] {
    const WString file = Wide(name.text);
    const size_t dot = file.rfind('.');
    return CachedPath(dot == file.npos ? WString() : file.substr(0, dot));
  }();
  return withoutExtension ? stem.text : name.text;
}

LPCTSTR GetAppPath() {
  static const CachedPath path(FindAppPath());
  return path.text;
}

void GetAppDataFolder(LPTSTR folder) {
  WCHAR path[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, FALSE)) path[0] = 0;
  Deliver(path, folder);
}

bool CreateDirectoryRecursive(LPCTSTR path) {
  const WString wide = Wide(path);
  if (wide.empty() || wide.size() >= MAX_PATH) return false;
  if (PathFileExistsW(wide.c_str())) return true;
  for (size_t end = 0; (end = wide.find('\\', end + 1)) != wide.npos;) {
    CreateDirectoryW(wide.substr(0, end + 1).c_str(), nullptr);
  }
  return false;
}

bool IsFileExist(LPCTSTR path) {
  const DWORD attributes = path != nullptr ? GetFileAttributes(path) : INVALID_FILE_ATTRIBUTES;
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
