#include "tests/support/files.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "platform/file.h"
#include "platform/shell.h"
#include "tests/support/wide.h"

namespace test_files {
namespace {

void Require(bool done, std::string_view action, const WString& path) {
  if (!done) throw std::runtime_error(platform::Sprintf("cannot %s %s", action, Utf8(path)));
}

WString BuildFolder(std::string_view path) {
  WString folder = Wide(path) + _T('\\');
  std::ranges::replace(folder, _T('/'), _T('\\'));
  return folder;
}

void CreateFolders(const WString& path) {
  for (size_t end = 0; (end = path.find('\\', end + 1)) != path.npos;) {
    CreateDirectoryW(path.substr(0, end + 1).c_str(), nullptr);
  }
}

bool TryRemove(const WString& path) {
  if (!Exists(path)) return true;
  if (!IsFolder(path)) {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(path.c_str()) != FALSE;
  }
  const WString folder = path.ends_with('\\') ? path : path + _T('\\');
  for (const WString& name : List(folder)) TryRemove(folder + name);
  return RemoveDirectoryW(folder.c_str()) != FALSE;
}

}  // namespace

WString AppFolder() {
  WString path(MAX_PATH, 0);
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path.substr(0, path.rfind('\\') + 1);
}

WString BinFolder() { return BuildFolder(FLEET_BIN_FOLDER); }
WString SourceFolder() { return BuildFolder(FLEET_SOURCE_FOLDER); }

void Write(const WString& path, std::string_view bytes) {
  CreateFolders(path);
  Require(platform::File(path.c_str(), platform::File::Mode::kReplace).Write(bytes), "write", path);
}

std::string Read(const WString& path) { return platform::ReadWholeFile(path.c_str()).value_or(""); }

bool Exists(const WString& path) { return PathFileExistsW(path.c_str()) != FALSE; }

bool IsFolder(const WString& path) {
  return Exists(path) && (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::vector<WString> List(const WString& folder) {
  std::vector<WString> names;
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW((folder + _T("*")).c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const WStringView name = entry.cFileName;
    if (name != _T(".") && name != _T("..")) names.emplace_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return names;
}

void Remove(const WString& path) { Require(TryRemove(path), "remove", path); }

TempFolder::TempFolder() {
  WCHAR temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  path_ = platform::Sprintf(_T("%stest-%08x\\"), temp, std::random_device()());
  Require(CreateDirectoryW(path_.c_str(), nullptr) != FALSE, "create", path_);
}

TempFolder::~TempFolder() { TryRemove(path_); }

}  // namespace test_files
