#include "common/folder_trim.h"

#include <algorithm>
#include <tuple>

#include "common/calendar.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/format.h"

namespace {

constexpr uint32_t kMeasuringTimeMs = 1000;
constexpr uint32_t kDeletingTimeMs = 3000;

}  // namespace

bool CompareFileDosTime(const FolderFile& a, const FolderFile& b) {
  return std::tie(a.dosDate, a.dosTime) < std::tie(b.dosDate, b.dosTime);
}

void GetDirFileList(LPCTSTR folder, std::vector<FolderFile>& files, uint64_t& totalSize,
                    bool& timedOut) {
  totalSize = 0;
  timedOut = false;
  // An empty path would mean the current folder.
  if (platform::ViewOf(folder).empty()) return;

  const uint32_t start = platform::TickCount();
  WIN32_FIND_DATA entry{};
  const HANDLE search = FindFirstFile(platform::Sprintf(_T("%s*.*"), folder).c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      FolderFile& file = files.emplace_back();
      file.path = TString(folder) + entry.cFileName;
      FILETIME local{};
      FileTimeToLocalFileTime(&entry.ftLastWriteTime, &local);
      FileTimeToDosDateTime(&local, &file.dosDate, &file.dosTime);
      // The listing's own size is stale for a file that is being written.
      if (!timedOut) {
        file.size = static_cast<uint32_t>(
            platform::File(file.path.c_str(), platform::File::Mode::kRead).Size());
      }
      totalSize += file.size;
    }
    timedOut = timedOut || IsTickPassed(start, kMeasuringTimeMs);
  } while (FindNextFile(search, &entry));
  FindClose(search);
  std::ranges::stable_sort(files, CompareFileDosTime);
}

void DeleteOverSizeFiles(LPCTSTR folder, int limitMiB, bool noTimeLimit) {
  std::vector<FolderFile> files;
  uint64_t total = 0;
  bool timedOut = false;
  GetDirFileList(folder, files, total, timedOut);

  const uint64_t limit = static_cast<uint64_t>(limitMiB) << 20;
  const uint32_t start = platform::TickCount();
  for (const FolderFile& file : files) {
    if (total < limit && !timedOut) return;
    if (DeleteFile(file.path.c_str())) total -= file.size;
    if (!noTimeLimit && IsTickPassed(start, kDeletingTimeMs)) return;
  }
}
