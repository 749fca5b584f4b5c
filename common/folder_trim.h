// Keeps a folder below a size by deleting its oldest files. Folder paths end with a backslash.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

struct FolderFile {
  TString path;
  uint32_t size = 0;
  WORD dosDate = 0;  // of the last write, local time
  WORD dosTime = 0;
};

// True when `a` is the older.
bool CompareFileDosTime(const FolderFile& a, const FolderFile& b);

// Lists the files, oldest first. After a second it sets `timedOut`, and further files count as
// empty.
void GetDirFileList(LPCTSTR folder, std::vector<FolderFile>& files, uint64_t& totalSize,
                    bool& timedOut);

// Deletes until less than the limit is left; after a listing that timed out, until nothing is left.
// Gives up after three seconds unless `noTimeLimit`. A file that is open elsewhere stays.
void DeleteOverSizeFiles(LPCTSTR folder, int limitMiB, bool noTimeLimit);

inline void LimitDirSize(LPCTSTR folder, int limitMiB) {
  DeleteOverSizeFiles(folder, limitMiB, false);
}
