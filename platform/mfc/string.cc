/*
 * Implements the searching, cutting and replacing of CString on top of WString, turning int
 * positions into ranges that WString accepts.
 */
#include "platform/mfc/string.h"

#include <algorithm>

CString::CString(LPCWSTR text, int length) {
  if (text != nullptr && length > 0) text_.assign(text, length);
}

CString::CString(LPCSTR text) : text_(platform::Decode(CP_ACP, platform::ViewOf(text))) {}

int CString::Find(TextArg text, int start) const {
  const size_t at = view().find(text, std::max(start, 0));
  return at == WString::npos ? -1 : static_cast<int>(at);
}

CString CString::Right(int count) const {
  return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int first, int count) const {
  // substr throws for a start past the end, hence the clamp; it shortens a count that is too large
  // by itself.
  return text_.substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

int CString::Replace(TextArg from, TextArg to) {
  // An empty text would be found at the same place forever.
  if (from.empty()) return 0;
  WString result;
  WStringView rest = text_;
  int count = 0;
  for (size_t at; (at = rest.find(from)) != rest.npos; ++count) {
    result.append(rest.substr(0, at)).append(to.data(), to.size());
    rest.remove_prefix(at + from.size());
  }
  // Assigned last, since rest, and perhaps the arguments, still view text_ until then.
  if (count > 0) text_ = std::move(result.append(rest));
  return count;
}

CString& CString::MakeUpper() {
  for (WCHAR& c : text_) c = platform::ToUpper(c);
  return *this;
}

CString& CString::MakeLower() {
  for (WCHAR& c : text_) c = platform::ToLower(c);
  return *this;
}

CString& CString::Trim() { return *this = CString(platform::Trimmed(text_)); }

CString& CString::TrimRight(WCHAR c) {
  // When nothing but c is there, npos + 1 wraps to 0 and the whole text goes.
  text_.erase(text_.find_last_not_of(c) + 1);
  return *this;
}
