#include "merova/settings/text_tools.h"

#include <optional>

#include "merova/settings/exported_array.h"
#include "records/preview_param.h"

namespace {

void AppendLabel(CString& page, TextArg name, TextArg suffix) {
  page += _T("<span class =\"b\">");
  page += name;
  page += suffix;
  page += _T("</span>");
}

CString WithNumbers(WStringView format, std::initializer_list<int> numbers) {
  CString result;
  for (size_t i = 0; i < format.size(); ++i) {
    const int index = format[i] == '%' && i + 1 < format.size() ? format[i + 1] - '1' : -1;
    if (index >= 0 && index < std::ssize(numbers)) {
      result.AppendFormat(_T("%d"), numbers.begin()[index]);
      ++i;
    } else {
      result += format[i];
    }
  }
  return result;
}

// Removes one or two hexadecimal digits from the start of the text; nothing when there is none.
std::optional<int> TakeHexByte(WStringView& text) {
  constexpr WStringView kDigits = _T("0123456789ABCDEF");
  std::optional<int> value;
  for (int taken = 0; taken < 2 && !text.empty(); ++taken) {
    const size_t digit = kDigits.find(platform::ToUpper(text.front()));
    if (digit == kDigits.npos) break;
    value = value.value_or(0) * 16 + static_cast<int>(digit);
    text.remove_prefix(1);
  }
  return value;
}

}  // namespace

void AddSeparator(CString& text, TextArg separator) {
  if (!text.IsEmpty() && !text.view().ends_with(separator)) text += separator;
}

void AddStringStatus(CString& text, TextArg item, TextArg separator) {
  if (item.empty()) return;
  AddSeparator(text, separator);
  text += item;
}

void FormatProStatus(CString& page, TextArg name, TextArg value) {
  AppendLabel(page, name, _T(":"));
  page += value;
  page += _T("<br/>");
}

void FormatProStatus(CString& page, TextArg name) {
  AppendLabel(page, name, _T(""));
  page += _T("<br/>");
}

void FormatProStatusEx(CString& page, TextArg name, TextArg value) {
  AppendLabel(page, name, _T(":"));
  page += value;
  page += _T("&nbsp&nbsp&nbsp&nbsp&nbsp");
}

CString FormatStringInt(TextArg format, int first) { return WithNumbers(format, {first}); }

CString FormatStringInt2(TextArg format, int first, int second) {
  return WithNumbers(format, {first, second});
}

int FormatColorString2Int(TextArg text) {
  if (text.size() != 6) return 0;
  int color = 0;
  // What cannot be read is not removed, so it also stops the components after it.
  for (const int shift : {0, 8, 16}) color |= TakeHexByte(text).value_or(0) << shift;
  return color;
}

int HexString2CharArr(TextArg text, char** bytes, int& length) {
  if (bytes == nullptr) return 0;
  WString digits(text);
  std::erase_if(digits, [](WCHAR c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
  const int count = static_cast<int>(digits.size() / 2);

  if (*bytes == nullptr) {
    if (count == 0) return 1;
    *bytes = merova::NewExportedArray<char>(count + 1);
  } else if (length < count) {
    return 0;
  }
  length = count;
  for (int i = 0; i < count; ++i) {
    WStringView pair = WStringView(digits).substr(2 * i, 2);
    (*bytes)[i] = static_cast<char>(TakeHexByte(pair).value_or(0));
  }
  return 1;
}

void SplitStringToInt(TextArg text, TextArg delimiters, unsigned* values, int count) {
  constexpr size_t kMaxLength = 1023;
  if (values == nullptr) return;
  const WStringView list = text.substr(0, kMaxLength);
  size_t end = 0;
  for (int stored = 0; stored < count; ++stored) {
    const size_t start = list.find_first_not_of(delimiters, end);
    if (start == list.npos) return;
    end = list.find_first_of(delimiters, start);
    values[stored] = platform::ToInt(list.substr(start, end - start));
  }
}

CString GetVRKey(int a, int b, int c) { return Formatted(_T("%d-%d-%d"), a, b, c); }

CString GetVRKey(const _tagPreviewParam_S& preview) {
  return GetVRKey(preview.key[0], preview.key[1], preview.key[2]);
}
