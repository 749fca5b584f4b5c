/*
 * Splits the bytes of an INI file into lines, indexes its sections and keys by line number, and
 * looks up values or builds edited bytes from that index. The constructor does all the parsing.
 * Find follows the index to a stored value, while Edited uses it to choose the lines that Spliced
 * replaces, joining the others from their original bytes. The object itself never changes, so an
 * edit is seen only by parsing the result.
 */
#include "platform/posix/ini_text.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xFF\xFE";
constexpr WCHAR kLineEnd[] = u"\r\n";

// Names are folded both when they are stored and when they are looked up; the two must match for a
// search to succeed.
WString Folded(WStringView name) {
  WString folded(Trimmed(name));
  for (WCHAR& c : folded) c = ToLower(c);
  return folded;
}

WStringView Unquoted(WStringView value) {
  // Needs two characters, so that a lone quote is not taken for a pair. Only one pair is removed,
  // and both ends must be the same kind of quote.
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

// The encoding is settled first, because splitting and decoding the lines depend on it.
IniText::IniText(std::string_view bytes) : utf16_(bytes.starts_with(kByteOrderMark)) {
  AddLines(bytes.substr(utf16_ ? kByteOrderMark.size() : 0));

  // Points into the map, whose entries stay in place as more sections are added. Null before the
  // first section and inside a repeated one, so keys there are ignored.
  Section* section = nullptr;
  for (size_t index = 0; index < lines_.size(); ++index) {
    const WString decoded = Decoded(lines_[index].bytes);
    const WStringView text = Trimmed(decoded);
    const size_t equals = text.find('=');
    if (text.starts_with('[')) {
      // For "[Main]" the bracket is found at 5, which leaves 4 characters. Without a closing
      // bracket the count is huge and the name runs to the end of the line.
      const auto [entry, added] = sections_.try_emplace(Folded(text.substr(1, text.find(']') - 1)),
                                                        Section{index, index + 1});
      section = added ? &entry->second : nullptr;
    } else if (section != nullptr && !text.starts_with(';') && equals != text.npos) {
      lines_[index].key = Trimmed(text.substr(0, equals));
      lines_[index].value = Unquoted(Trimmed(text.substr(equals + 1)));
      section->lineOfKey.try_emplace(Folded(lines_[index].key), index);
      // Comments and blank lines after the last key stay outside the section's range: a new key
      // goes before them, and they remain when the section is removed.
      section->end = index + 1;
    }
  }
}

void IniText::AddLines(std::string_view bytes) {
  const std::string lineFeed = Encoded(u"\n");
  const size_t unit = lineFeed.size();
  size_t start = 0;
  for (size_t end = unit; end <= bytes.size(); end += unit) {
    // A line ends at a line feed, or at the last whole unit of the text: "a\nb" gives "a\n" and
    // "b". Stepping by units keeps half of a UTF-16 character from passing for a line feed.
    if (bytes.substr(end - unit, unit) != lineFeed && end + unit <= bytes.size()) continue;
    lines_.push_back({std::string(bytes.substr(start, end - start))});
    start = end;
  }
}

std::optional<WStringView> IniText::Find(WStringView section, WStringView key) const {
  const auto found = sections_.find(Folded(section));
  if (found == sections_.end()) return std::nullopt;
  const auto line = found->second.lineOfKey.find(Folded(key));
  if (line == found->second.lineOfKey.end()) return std::nullopt;
  // The view points into this object and must not outlive it.
  return lines_[line->second].value;
}

std::string IniText::Edited(WStringView section, LPCWSTR key, LPCWSTR value) const {
  const bool removes = key == nullptr || value == nullptr;
  const auto entry = [&](WStringView name) {
    // The value is only read when nothing is being removed, so it is not null here.
    return removes ? WString() : WString(Trimmed(name)) + u'=' + value + kLineEnd;
  };

  const auto found = sections_.find(Folded(section));
  if (found == sections_.end()) {
    const WString heading = u'[' + WString(Trimmed(section)) + u']' + kLineEnd;
    // Removing something from a section that does not exist gives back the same lines.
    return Spliced(lines_.size(), lines_.size(), removes ? WString() : heading + entry(key));
  }
  const Section& place = found->second;
  if (key == nullptr) return Spliced(place.first, place.end, {});
  const auto line = place.lineOfKey.find(Folded(key));
  // When a key that does not exist is to be removed, the entry is empty and nothing changes.
  if (line == place.lineOfKey.end()) return Spliced(place.end, place.end, entry(key));
  // Writes the key as the file spells it, not as the caller does.
  return Spliced(line->second, line->second + 1, entry(lines_[line->second].key));
}

std::string IniText::Spliced(size_t first, size_t end, WStringView text) const {
  std::string bytes(utf16_ ? kByteOrderMark : "");
  for (size_t index = 0; index < first; ++index) bytes += lines_[index].bytes;
  // The last line may lack its line end. Adding "y=2" behind a final "x=1" would otherwise give
  // "x=1y=2".
  if (first > 0 && !text.empty() && !bytes.ends_with(Encoded(u"\n"))) bytes += Encoded(kLineEnd);
  bytes += Encoded(text);
  for (size_t index = end; index < lines_.size(); ++index) bytes += lines_[index].bytes;
  return bytes;
}

WString IniText::Decoded(std::string_view bytes) const {
  if (!utf16_) return Decode(CP_ACP, bytes);
  WString text(bytes.size() / sizeof(WCHAR), 0);
  // Copied rather than cast, since the bytes need not be aligned for WCHAR.
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(WCHAR));
  return text;
}

std::string IniText::Encoded(WStringView text) const {
  if (!utf16_) return Encode(CP_ACP, text);
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(WCHAR)};
}

}  // namespace platform
