// The contents of an INI file, read and edited as Windows does. Touches no file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text.h"

namespace platform {

// Names ignore case and outer blanks. Of two sections or keys of one name, the first counts.
class IniText {
 public:
  // In the ANSI code page, or UTF-16LE behind a byte order mark.
  explicit IniText(std::string_view bytes);

  // Without outer blanks and without a pair of quotes around it.
  std::optional<WStringView> Find(WStringView section, WStringView key) const;

  // The new bytes of the file; every other line stays as it is. A null value removes the key, and
  // a null key the section.
  std::string Edited(WStringView section, LPCWSTR key, LPCWSTR value) const;

 private:
  struct Line {
    std::string bytes;  // with its line end
    WString key;        // empty unless the line has a value
    WString value;
  };
  struct Section {
    size_t first;  // the line with its name
    size_t end;    // behind its last key
    std::unordered_map<WString, size_t> lineOfKey;
  };

  void AddLines(std::string_view bytes);
  WString Decoded(std::string_view bytes) const;
  std::string Encoded(WStringView text) const;
  // The file with the lines from `first` up to `end` replaced.
  std::string Spliced(size_t first, size_t end, WStringView text) const;

  bool utf16_;
  std::vector<Line> lines_;
  std::unordered_map<WString, Section> sections_;
};

}  // namespace platform
