// Between the paths that our code writes, with backslashes, and those that Linux takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace platform {

// In UTF-8 with slashes. Each name that does not exist is replaced by one that differs only in
// case, if there is one. Drive C: is the folder "drive_c" in the application-data folder.
std::string NativePath(WStringView path);
inline std::string NativePath(LPCWSTR path) { return NativePath(ViewOf(path)); }
// The same for something about to be made. Every drive exists, so its folder is made first.
std::string NativePathToCreate(LPCWSTR path);

WString WindowsPath(std::string_view native);
// From the root or the drive, without "." and "..". Looks at no file.
WString FullPath(WStringView path);

// $XDG_CONFIG_HOME, else ~/.config.
std::string AppDataFolder();
// With "." and "..", in no order.
std::vector<std::string> NamesIn(const std::string& nativeFolder);

// Hands a path to the caller of a Win32 call: its length, or the size it needs when it is too long.
template <class Char>
DWORD DeliverPath(std::basic_string_view<Char> path, Char* buffer, DWORD size) {
  return static_cast<DWORD>(path.size() < size ? CopyText(path, buffer, size) : path.size() + 1);
}

}  // namespace platform
