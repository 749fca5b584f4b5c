// The string types, and the few operations on them that the standard library lacks for UTF-16.
// Nothing here depends on the locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/win32.h"

using WString = std::basic_string<WCHAR>;
using WStringView = std::basic_string_view<WCHAR>;
using TString = std::basic_string<TCHAR>;
using TStringView = std::basic_string_view<TCHAR>;

namespace platform {

// A view of a zero-terminated text; null counts as empty.
template <class Char>
constexpr std::basic_string_view<Char> ViewOf(const Char* text) {
  return text ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>();
}

// The same, but no longer than `length` unless that is negative.
template <class Char>
constexpr std::basic_string_view<Char> ViewOf(const Char* text, int length) {
  if (text == nullptr || length < 0) return ViewOf(text);
  size_t size = 0;
  while (size < static_cast<size_t>(length) && text[size] != 0) ++size;
  return {text, size};
}

// Bytes that the code page does not know become U+FFFD (UTF-8) or '?'.
WString Decode(UINT codePage, std::string_view bytes);
// Characters that the code page lacks become '?'; an unpaired surrogate becomes U+FFFD in UTF-8.
std::string Encode(UINT codePage, WStringView text);

// The text in the width of `To`; the 8-bit width is the ANSI code page.
template <class To, class From>
std::basic_string<To> InWidth(std::basic_string_view<From> text) {
  if constexpr (sizeof(To) == sizeof(From)) {
    return std::basic_string<To>(text);
  } else if constexpr (sizeof(To) == 1) {
    return Encode(CP_ACP, text);
  } else {
    return Decode(CP_ACP, text);
  }
}

// Only ASCII letters have a case.
template <class Char>
constexpr Char ToUpper(Char c) {
  return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}
template <class Char>
constexpr Char ToLower(Char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}
int CompareNoCase(std::string_view a, std::string_view b);
int CompareNoCase(WStringView a, WStringView b);

template <class Char>
constexpr bool IsSpace(Char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
// Without the white space at both ends.
WStringView Trimmed(WStringView text);

// As atoi: white space, a sign, then digits; 0 when there are none. Too large a number is clamped.
int ToInt(std::string_view text);
int ToInt(WStringView text);
// As atof, always with '.' as the decimal point.
double ToDouble(std::string_view text);
double ToDouble(WStringView text);

// Copies as much of the text as fits before a terminator, and returns how much that was.
template <class Char>
size_t CopyText(std::basic_string_view<Char> text, Char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return 0;
  const size_t length = text.copy(buffer, size - 1);
  buffer[length] = 0;
  return length;
}

}  // namespace platform
