/*
 * Turns paths with backslashes into Linux paths and back. NativePath makes a path absolute with
 * FullPath, encodes it, puts the drive's folder in place of the letter, and lets MatchCase settle
 * the case of its names against the disk.
 */
#include "platform/posix/native_path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/file.h"

namespace platform {
namespace {

bool HasDrive(WStringView path) {
  return path.size() >= 2 && path[1] == ':' && ToLower(path[0]) >= 'a' && ToLower(path[0]) <= 'z';
}

std::string DriveFolder(WStringView path) {
  return AppDataFolder() + "/drive_" + static_cast<char>(ToLower(path[0]));
}

bool Exists(const std::string& native) {
  struct stat status;
  // lstat does not follow a link, so a link whose target is gone still exists here.
  return lstat(native.c_str(), &status) == 0;
}

// `native` starts at the root.
std::string MatchCase(const std::string& native) {
  const size_t slash = native.rfind('/');
  if (slash == native.npos || Exists(native)) return native;
  // Settles the folder first, since a name can be looked up only in a folder that is found. With
  // just /A/b on disk, /a/B/c becomes /A/b/c.
  const std::string folder = MatchCase(native.substr(0, slash)) + '/';
  std::string name = native.substr(slash + 1);
  // An exact match goes before one that differs in case.
  if (Exists(folder + name)) return folder + name;
  for (const std::string& other : NamesIn(folder)) {
    if (CompareNoCase(name, other) == 0) return folder + other;
  }
  return folder + name;
}

}  // namespace

std::string NativePath(WStringView path) {
  // An empty result tells the caller that there is no usable path.
  if (path.empty() || path.size() >= PATH_MAX) return {};
  const WString full = FullPath(path);
  std::string native = Encode(CP_UTF8, full);
  std::ranges::replace(native, '\\', '/');
  // The drive's two characters are ASCII, so they are also the first two bytes: C:/x becomes
  // drive_c/x under the application-data folder.
  if (HasDrive(full)) native.replace(0, 2, DriveFolder(full));
  return MatchCase(native);
}

std::string NativePathToCreate(LPCWSTR path) {
  if (HasDrive(ViewOf(path))) {
    // The outer folder comes first, since mkdir makes one level at a time. It also fails for a
    // folder that is already there, so the results go unread.
    mkdir(AppDataFolder().c_str(), S_IRWXU);
    mkdir(DriveFolder(path).c_str(), ACCESSPERMS);
  }
  return NativePath(path);
}

WString SystemPath(WStringView path) { return Decode(CP_UTF8, NativePath(path)); }

WString WindowsPath(std::string_view native) {
  WString path = Decode(CP_UTF8, native);
  std::ranges::replace(path, u'/', u'\\');
  return path;
}

WString FullPath(WStringView path) {
  WString rest(path);
  std::ranges::replace(rest, u'/', u'\\');
  WString drive;
  if (HasDrive(rest)) {
    drive = rest.substr(0, 2);
    // What follows a drive counts from the drive's root, with or without a backslash: C:a is C:\a.
    rest.erase(0, 2);
  } else if (char current[PATH_MAX]; !rest.starts_with('\\') && getcwd(current, sizeof current)) {
    rest = WindowsPath(current) + u'\\' + rest;
  }

  WString full;
  for (size_t start = 0, end = 0; start < rest.size(); start = end + 1) {
    end = std::min(rest.find('\\', start), rest.size());
    const WStringView name = WStringView(rest).substr(start, end - start);
    if (name == u"..") {
      // \a\.\b\..\c becomes \a\c. At the root there is nothing left to take away, so \.. stays at
      // the root.
      if (!full.empty()) full.erase(full.rfind('\\'));
    } else if (!name.empty() && name != u".") {
      full.append(1, '\\').append(name);
    }
  }
  if (full.empty() || rest.ends_with('\\')) full += '\\';
  return drive + full;
}

std::string AppDataFolder() {
  const std::string_view configured = ViewOf(getenv("XDG_CONFIG_HOME"));
  if (configured.starts_with('/')) return std::string(configured);
  return std::string(ViewOf(getenv("HOME"))) + "/.config";
}

std::vector<std::string> NamesIn(const std::string& nativeFolder) {
  std::vector<std::string> names;
  if (DIR* folder = opendir(nativeFolder.c_str())) {
    while (const dirent* entry = readdir(folder)) names.emplace_back(entry->d_name);
    closedir(folder);
  }
  return names;
}

}  // namespace platform
