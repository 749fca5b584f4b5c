// The shell calls on Linux. Include platform/shell.h, not this.
#pragma once

#include "platform/posix/types.h"

inline constexpr int CSIDL_APPDATA = 26;

// Knows only CSIDL_APPDATA: $XDG_CONFIG_HOME, else ~/.config.
BOOL SHGetSpecialFolderPathW(HWND owner, LPWSTR path, int folder, BOOL create);
BOOL PathFileExistsW(LPCWSTR path);
