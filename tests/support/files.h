// Files for tests, benchmarks and fuzzers. Folder paths end with a backslash. A failure throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace test_files {

// The folder of the running program, which is its application folder.
WString AppFolder();
// build/PRESET/bin: the built libraries and data.
WString BinFolder();
// The root of the repository.
WString SourceFolder();

// Creates missing folders.
void Write(const WString& path, std::string_view bytes);
// Empty when there is no such file.
std::string Read(const WString& path);
bool Exists(const WString& path);
bool IsFolder(const WString& path);
// The names in a folder, without "." and "..".
std::vector<WString> List(const WString& folder);
// A file, or a folder with all in it. Nothing when it is not there.
void Remove(const WString& path);

// A new, empty folder that is removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const WString& path() const { return path_; }
  WString operator/(WStringView name) const { return path_ + WString(name); }

 private:
  WString path_;
};

}  // namespace test_files
