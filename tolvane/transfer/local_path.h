// The path of a local file, which the host gives in the ANSI code page or in UTF-16.
#pragma once

#include <string>

#include "platform/file.h"

namespace tolvane {

// Null is empty. Of a longer one, MAX_PATH - 1 characters are kept.
class LocalPath {
 public:
  LocalPath() = default;
  LocalPath(LPCWSTR path) : path_(platform::ViewOf(path, MAX_PATH - 1)) {}
  LocalPath(LPCSTR path) : LocalPath(platform::Decode(CP_ACP, platform::ViewOf(path)).c_str()) {}

  platform::File Open() const { return {path_.c_str(), platform::File::Mode::kRead}; }

  bool HasFolder() const { return NameStart() != 0; }
  // What follows the last separator, in the ANSI code page.
  std::string FileName() const { return platform::Encode(CP_ACP, path_.substr(NameStart())); }

 private:
  size_t NameStart() const { return path_.find_last_of(WString{'\\', '/'}) + 1; }

  WString path_;
};

}  // namespace tolvane
