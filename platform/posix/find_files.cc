// Listing the files that match a pattern.

#include <fnmatch.h>

#include <algorithm>
#include <memory>

#include "platform/posix/descriptor.h"
#include "platform/posix/file_time.h"
#include "platform/posix/kernel_object.h"
#include "platform/posix/native_path.h"

namespace {

// Windows knows only '*' and '?', and "*.*" matches a name without a dot too.
std::string ShellPattern(std::string_view pattern) {
  if (pattern == "*.*") return "*";
  std::string escaped;
  for (const char c : pattern) escaped += c == '[' ? std::string("[[]") : std::string(1, c);
  return escaped;
}

class Search final : public platform::KernelObject {
 public:
  explicit Search(WStringView pattern) {
    const WString full = platform::FullPath(pattern);
    const size_t nameStart = full.rfind('\\') + 1;
    const std::string wanted = ShellPattern(platform::Encode(CP_UTF8, full.substr(nameStart)));
    folder_ = platform::NativePath(WStringView(full).substr(0, nameStart));
    names_ = platform::NamesIn(folder_);
    std::erase_if(names_, [&](const std::string& name) {
      return fnmatch(wanted.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) != 0;
    });
    std::ranges::sort(names_, [](const std::string& a, const std::string& b) {
      return platform::CompareNoCase(a, b) < 0;
    });
  }

  template <class Char>
  bool Next(BasicFindData<Char>& entry) {
    while (next_ < names_.size()) {
      const std::string& name = names_[next_++];
      struct stat status;
      if (stat((folder_ + name).c_str(), &status) != 0) continue;
      entry = {platform::AttributesOf(status), platform::ToFileTime(status.st_mtim)};
      platform::CopyText<Char>(platform::InWidth<Char, WCHAR>(platform::Decode(CP_UTF8, name)),
                               entry.cFileName, MAX_PATH);
      return true;
    }
    return false;
  }

 private:
  std::string folder_;
  std::vector<std::string> names_;
  size_t next_ = 0;
};

template <class Char>
HANDLE FindFirst(const Char* pattern, BasicFindData<Char>* entry) {
  auto search = std::make_unique<Search>(platform::InWidth<WCHAR>(platform::ViewOf(pattern)));
  return search->Next(*entry) ? search.release()->handle() : INVALID_HANDLE_VALUE;
}

template <class Char>
BOOL FindNext(HANDLE handle, BasicFindData<Char>* entry) {
  auto* search = platform::ObjectOf<Search>(handle);
  return search != nullptr && search->Next(*entry);
}

}  // namespace

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* entry) {
  return FindFirst(pattern, entry);
}
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* entry) { return FindFirst(pattern, entry); }
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* entry) { return FindNext(search, entry); }
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* entry) { return FindNext(search, entry); }
BOOL FindClose(HANDLE search) { return CloseHandle(search); }
