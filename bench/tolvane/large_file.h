#pragma once

#include "tests/support/files.h"

inline constexpr size_t kLargeFileSize = size_t{256} << 20;

// Made on first use, and removed when the program ends.
inline const WString& LargeFile() {
  static const test_files::TempFolder folder;
  static const WString path = [] {
    WString name = folder / WString{'f'};
    test_files::Write(name, std::string(kLargeFileSize, 'x'));
    return name;
  }();
  return path;
}
