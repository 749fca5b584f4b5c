#include "merova/settings/language_markers.h"

#include "common/language.h"

CString FormatStrLangID(const CString& text) {
  constexpr WStringView kOpening = _T("[LANGID=");
  CString result;
  WStringView rest = text;
  for (size_t close; (close = rest.find(']')) != rest.npos; rest.remove_prefix(close + 1)) {
    const size_t open = rest.rfind('[', close);
    if (open != rest.npos &&
        platform::CompareNoCase(rest.substr(open, kOpening.size()), kOpening) == 0) {
      result += rest.substr(0, open);
      result += GetLanguage()->GetString(platform::ToInt(rest.substr(open + kOpening.size())));
    } else {
      result += rest.substr(0, close + 1);
    }
  }
  return result + rest;
}

CString FormatStrLangIDEx(const CString& text) {
  const int id = platform::ToInt(text.view());
  WString words;
  return id != 0 && GetLanguage()->ReadString(id, words) ? CString(words) : text;
}
