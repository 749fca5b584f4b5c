// The INI file calls.

#include <sys/file.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/posix/descriptor.h"
#include "platform/posix/ini_text.h"
#include "platform/posix/native_path.h"

namespace {

using platform::Descriptor;
using platform::IniText;
using platform::ViewOf;

// Gives nothing after a read error, so that a part of a file cannot pass for the whole.
std::optional<std::string> ReadAll(const Descriptor& file) {
  std::string bytes;
  char piece[16384];
  ssize_t count = 0;
  while ((count = file.Read(piece, sizeof piece)) > 0) bytes.append(piece, count);
  if (count < 0) return std::nullopt;
  return bytes;
}

// Parses a file again only when its bytes have changed.
class IniCache {
 public:
  // Null when the file cannot be read.
  std::shared_ptr<const IniText> Load(const std::string& native) {
    // The stamp and the bytes come from one descriptor, so they belong to the same file even when
    // a rename puts another at this path meanwhile.
    const Descriptor file(native, O_RDONLY);
    const auto status = file.FileStatus();
    if (!status) return nullptr;
    const Stamp stamp{status->st_ino, status->st_size, status->st_ctim.tv_sec,
                      status->st_ctim.tv_nsec};

    const std::lock_guard lock(mutex_);
    // A 65th file empties the cache. Texts still in use live on through their shared pointers.
    if (entries_.size() >= kMostFiles && !entries_.contains(native)) entries_.clear();
    Entry& entry = entries_[native];
    // A new entry has no settled stamp, which equals no real one, so its file is read.
    if (entry.settledStamp == stamp) return entry.text;

    // For a change at second 100, second 102 is too early and 103 is settled. The clock is read
    // before the bytes: after a slow read, an edit with the same stamp could have slipped in and
    // would go unnoticed.
    const bool settled = time(nullptr) - status->st_ctim.tv_sec > kCoarsestStampSeconds;
    auto bytes = ReadAll(file);
    if (!bytes) return nullptr;
    if (entry.text == nullptr || *bytes != entry.bytes) {
      entry.text = std::make_shared<const IniText>(*bytes);
      entry.bytes = std::move(*bytes);
    }
    entry.settledStamp = settled ? std::optional(stamp) : std::nullopt;
    return entry.text;
  }

 private:
  static constexpr size_t kMostFiles = 64;
  static constexpr int kCoarsestStampSeconds = 2;

  using Stamp = std::tuple<ino_t, off_t, time_t, long>;
  struct Entry {
    // None while the file is so new that another edit could leave the same stamp.
    std::optional<Stamp> settledStamp;
    std::string bytes;
    // Callers go on reading it after the lock is released, so an edit puts a new object here and
    // leaves the old one as it was.
    std::shared_ptr<const IniText> text;
  };

  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

// Other static objects read settings when they are built and write them when they are destroyed.
[[gnu::init_priority(101)]] IniCache cache;

std::optional<WString> FindValue(LPCWSTR section, LPCWSTR key, LPCWSTR path) {
  if (section == nullptr || key == nullptr) return std::nullopt;
  const auto text = cache.Load(platform::NativePath(path));
  const auto value = text != nullptr ? text->Find(section, key) : std::nullopt;
  // Makes a string of its own while `text` still holds the parsed file, which another thread may
  // drop from the cache.
  return value ? std::optional<WString>(*value) : std::nullopt;
}

// Readers see the old bytes or the new ones, whatever fails. The caller holds the folder's lock.
bool ReplaceFile(const std::string& native, std::string_view bytes, std::optional<mode_t> mode) {
  const std::string draftPath = native + ".writing";
  // A draft left by a writer that died would make O_EXCL fail. Under the folder's lock it cannot
  // belong to a writer still at work.
  unlink(draftPath.c_str());
  const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_EXCL, mode.value_or(DEFFILEMODE));
  // The umask may have cut the mode given at creation, so fchmod sets it again. The bytes are
  // flushed before the rename, so that the name does not pass to a file whose content is not yet
  // on disk.
  const bool replaced = draft && (!mode || fchmod(draft.number(), *mode) == 0) &&
                        draft.Write(bytes) == bytes.size() && fdatasync(draft.number()) == 0 &&
                        rename(draftPath.c_str(), native.c_str()) == 0;
  if (!replaced) unlink(draftPath.c_str());
  return replaced;
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR fallback, LPWSTR buffer,
                               DWORD size, LPCWSTR path) {
  WStringView otherwise = ViewOf(fallback);
  while (otherwise.ends_with(' ')) otherwise.remove_suffix(1);
  const WString value = FindValue(section, key, path).value_or(WString(otherwise));
  return static_cast<DWORD>(platform::CopyText<WCHAR>(value, buffer, size));
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, int fallback, LPCWSTR path) {
  const std::string value = platform::Encode(CP_UTF8, FindValue(section, key, path).value_or(u""));
  if (value.empty()) return fallback;
  // "0x1F" gives 31, "-1" wraps to 4294967295, and a text without leading digits gives 0. The
  // fallback serves only for a missing or empty value.
  const bool hexadecimal = value.starts_with("0x") || value.starts_with("-0x");
  return static_cast<UINT>(std::strtoull(value.c_str(), nullptr, hexadecimal ? 16 : 10));
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR path) {
  std::string native = platform::NativePathToCreate(path);
  if (section == nullptr || native.empty()) return FALSE;
  // Follows links, so that the rename later replaces the file they lead to and not the link
  // itself.
  if (char target[PATH_MAX]; realpath(native.c_str(), target) != nullptr) native = target;

  // Keeps the writers of all threads, libraries and processes apart.
  const Descriptor folder(native.substr(0, native.rfind('/') + 1), O_RDONLY | O_DIRECTORY);
  if (!folder) return FALSE;
  // The lock is on the folder because ReplaceFile puts a new file under the name, and a lock on
  // the old file would not hold back those who open the new one.
  TEMP_FAILURE_RETRY(flock(folder.number(), LOCK_EX));

  const Descriptor file(native, O_RDONLY);
  // Only a missing file counts as empty. After any other failure, going on would replace settings
  // that could not be read.
  if (!file && errno != ENOENT) return FALSE;
  const auto status = file.FileStatus();
  if (file && (!status || platform::IsReadOnly(*status))) return FALSE;
  const auto before = file ? ReadAll(file) : std::string();
  if (!before) return FALSE;

  const std::string after = IniText(*before).Edited(section, key, value);
  if (after == *before) return TRUE;
  // An existing file hands its permissions on to its replacement; a new one gets the default, less
  // the umask.
  return ReplaceFile(native, after,
                     status ? std::optional<mode_t>(status->st_mode & ACCESSPERMS) : std::nullopt);
}
