// Conversions between UTF-16, UTF-8 and the ANSI code page. No state.
//
// A length of -1 means up to the terminator. A null text gives an empty result. What cannot be
// converted is replaced, never refused.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

// Into a caller's buffer. They return the count written, with the terminator, or 0 with an empty
// buffer when the text does not fit.
int Utf8ToUnicode(const char* text, WCHAR* buffer, int size);
int UnicodeToAnsi(LPCWSTR text, char* buffer, int size);
int UnicodeToUtf8(LPCWSTR text, char* buffer, int size);
// Cuts to size - 1 bytes, and returns the length of the whole converted text.
int Utf8ToAnsi(const char* text, char* buffer, int size);

WString AnsiToWString(const char* text, int length = -1);
WString Utf8ToWString(const char* text, int length = -1);
std::string WStringToAnsi(LPCWSTR text, int length = -1);
std::string WStringToUtf8(LPCWSTR text, int length = -1);
std::string Utf8ToAnsiString(const char* text, int length = -1);

inline WString AnsiStringToWString(std::string_view text) { return platform::Decode(CP_ACP, text); }
inline WString Utf8StringToWString(std::string_view text) {
  return platform::Decode(CP_UTF8, text);
}
inline std::string WStringToAnsiString(WStringView text) { return platform::Encode(CP_ACP, text); }
