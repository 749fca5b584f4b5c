// Where the library and its host are, and small tests on files and folders.
//
// Each library has its own answers, worked out once; all of it is safe from any thread. A path has
// at most MAX_PATH - 1 characters: a longer one comes back empty, or is refused.
#pragma once

#include "platform/text.h"

// The library that this code is built into.
HMODULE GetSelfModuleHandle();
// Writes the folder of a module (null: the host program), with a closing backslash, into a buffer
// of MAX_PATH characters.
void GetModuleDirectory(HMODULE module, LPTSTR directory);
TString GetModuleDirectory(HMODULE module);
// The host program's file name without its extension; the whole name when it has none.
LPCTSTR GetExeName();
// The file name of a module (null: this library). Without its extension, a name that has none is
// empty. The first call fixes the module for all later ones.
LPCTSTR GetModuleName(HMODULE module, bool withoutExtension);
// The application folder, where the INI files are: the host program's folder, unless an
// AppPath.INI beside the library names another.
LPCTSTR GetAppPath();
// Writes the user's roaming application-data folder into a buffer of MAX_PATH characters.
void GetAppDataFolder(LPTSTR folder);

// Creates the missing folders of a path that ends with a backslash. The result says only whether
// the path existed before.
bool CreateDirectoryRecursive(LPCTSTR path);
inline bool CreateMultiDirectory(const TString& path) {
  return CreateDirectoryRecursive(path.c_str());
}
// True for a file, false for a folder.
bool IsFileExist(LPCTSTR path);
