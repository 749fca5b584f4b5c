// Open files, and calls on whole files and folders.

#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/file.h"
#include "platform/format.h"
#include "platform/posix/descriptor.h"
#include "platform/posix/kernel_object.h"
#include "platform/posix/native_path.h"
#include "platform/shell.h"

namespace {

using platform::Descriptor;
using platform::IsReadOnly;
using platform::NativePath;
using platform::NativePathToCreate;
using platform::ObjectOf;

struct OpenFile final : platform::KernelObject, Descriptor {
  using Descriptor::Descriptor;
};

}  // namespace

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD, std::nullptr_t, DWORD disposition, DWORD,
                   std::nullptr_t) {
  const bool writes = (access & GENERIC_WRITE) != 0;
  const int flags = !writes ? O_RDONLY : (access & GENERIC_READ) != 0 ? O_RDWR : O_WRONLY;
  auto file = disposition == OPEN_EXISTING
                  ? std::make_unique<OpenFile>(NativePath(path), flags)
                  : std::make_unique<OpenFile>(NativePathToCreate(path), flags | O_CREAT);
  const auto status = file->FileStatus();
  if (!status || (writes && IsReadOnly(*status))) return INVALID_HANDLE_VALUE;
  if (disposition == CREATE_ALWAYS && ftruncate(file->number(), 0) != 0) {
    return INVALID_HANDLE_VALUE;
  }
  // DeleteFileW looks for this lock.
  flock(file->number(), LOCK_SH | LOCK_NB);
  return file.release()->handle();
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* done, std::nullptr_t) {
  const auto* open = ObjectOf<OpenFile>(file);
  const ssize_t count = open != nullptr ? open->Read(buffer, size) : -1;
  *done = count > 0 ? static_cast<DWORD>(count) : 0;
  return count >= 0;
}

BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD* done, std::nullptr_t) {
  const auto* open = ObjectOf<OpenFile>(file);
  *done = open ? static_cast<DWORD>(open->Write({static_cast<const char*>(data), size})) : 0;
  return open != nullptr && *done == size;
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, std::nullptr_t, DWORD origin) {
  static_assert(FILE_BEGIN == SEEK_SET);
  const auto* open = ObjectOf<OpenFile>(file);
  return open != nullptr && lseek(open->number(), distance.QuadPart, static_cast<int>(origin)) >= 0;
}

BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size) {
  const auto* open = ObjectOf<OpenFile>(file);
  const auto status = open != nullptr ? open->FileStatus() : std::nullopt;
  if (status) size->QuadPart = status->st_size;
  return status.has_value();
}

DWORD GetFileAttributesW(LPCWSTR path) {
  struct stat status;
  if (stat(NativePath(path).c_str(), &status) != 0) return INVALID_FILE_ATTRIBUTES;
  return platform::AttributesOf(status);
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  const std::string native = NativePath(path);
  struct stat status;
  if (stat(native.c_str(), &status) != 0) return FALSE;
  const mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY) != 0
                          ? status.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)
                          : status.st_mode | S_IWUSR;
  return chmod(native.c_str(), mode & ALLPERMS) == 0;
}

BOOL CreateDirectoryW(LPCWSTR path, std::nullptr_t) {
  return mkdir(NativePathToCreate(path).c_str(), ACCESSPERMS) == 0;
}

BOOL RemoveDirectoryW(LPCWSTR path) { return rmdir(NativePath(path).c_str()) == 0; }

BOOL DeleteFileW(LPCWSTR path) {
  const std::string native = NativePath(path);
  const Descriptor file(native, O_RDONLY);
  if (const auto status = file.FileStatus()) {
    if (IsReadOnly(*status)) return FALSE;
    if (flock(file.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return FALSE;
  }
  return unlink(native.c_str()) == 0;
}

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) {
  const std::string source = NativePath(from);
  const std::string target = NativePathToCreate(to);
  if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return TRUE;
  }
  // Some file systems do not know the flag.
  return errno == EINVAL && !PathFileExistsW(to) && rename(source.c_str(), target.c_str()) == 0;
}

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  if ((failIfExists && PathFileExistsW(to)) || NativePath(from) == NativePath(to)) return FALSE;
  const auto bytes = platform::ReadWholeFile(from);
  if (!bytes) return FALSE;
  platform::File copy(to, platform::File::Mode::kReplace);
  if (!copy) return FALSE;
  if (copy.Write(*bytes)) return TRUE;
  // Half a copy would pass for a whole one. An open file cannot be deleted.
  copy = {};
  DeleteFileW(to);
  return FALSE;
}

DWORD GetFullPathNameW(LPCWSTR path, DWORD size, LPWSTR buffer, std::nullptr_t) {
  if (platform::ViewOf(path).empty()) return 0;
  return platform::DeliverPath<WCHAR>(platform::FullPath(path), buffer, size);
}

DWORD GetLongPathNameW(LPCWSTR path, LPWSTR buffer, DWORD size) {
  // The buffer may be the path itself.
  return PathFileExistsW(path) ? platform::DeliverPath<WCHAR>(WString(path), buffer, size) : 0;
}

DWORD GetTempPathW(DWORD size, LPWSTR buffer) {
  const std::string_view folder = platform::ViewOf(getenv("TMPDIR"));
  const WString path = platform::WindowsPath(folder.empty() ? "/tmp" : folder) + u'\\';
  return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
}

UINT GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT, LPWSTR buffer) {
  WString stem(platform::ViewOf(folder));
  if (!stem.ends_with(u'\\')) stem += u'\\';
  stem += platform::ViewOf(prefix, 3);
  for (UINT number = 1; number <= 0xFFFF; ++number) {
    const WString path = platform::Sprintf(u"%s%X.tmp", stem, number);
    if (path.size() >= MAX_PATH) break;
    if (FILE* file = std::fopen(NativePathToCreate(path.c_str()).c_str(), "wxe")) {
      std::fclose(file);
      platform::CopyText<WCHAR>(path, buffer, MAX_PATH);
      return number;
    }
    if (errno != EEXIST) break;
  }
  return 0;
}

BOOL SHGetSpecialFolderPathW(HWND, LPWSTR path, int folder, BOOL create) {
  const WString appData = platform::WindowsPath(platform::AppDataFolder());
  if (folder != CSIDL_APPDATA || appData.size() >= MAX_PATH) return FALSE;
  if (create) CreateDirectoryW(appData.c_str(), nullptr);
  platform::CopyText<WCHAR>(appData, path, MAX_PATH);
  return TRUE;
}

BOOL PathFileExistsW(LPCWSTR path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }
