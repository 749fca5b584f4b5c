#include "common/encoding.h"

#include <algorithm>

namespace {

template <class Char>
int DeliverWhole(const std::basic_string<Char>& text, Char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = 0;
  if (std::ssize(text) >= size) return 0;
  return static_cast<int>(platform::CopyText<Char>(text, buffer, size)) + 1;
}

}  // namespace

int Utf8ToUnicode(const char* text, WCHAR* buffer, int size) {
  const int count = DeliverWhole(Utf8ToWString(text), buffer, size);
  return text != nullptr ? count : 0;
}

int UnicodeToAnsi(LPCWSTR text, char* buffer, int size) {
  const int count = DeliverWhole(WStringToAnsi(text), buffer, size);
  return text != nullptr ? count : 0;
}

int UnicodeToUtf8(LPCWSTR text, char* buffer, int size) {
  const int count = DeliverWhole(WStringToUtf8(text), buffer, size);
  return text != nullptr ? count : 0;
}

int Utf8ToAnsi(const char* text, char* buffer, int size) {
  if (buffer == nullptr) return 0;
  const std::string ansi = Utf8ToAnsiString(text);
  platform::CopyText<char>(ansi, buffer, std::max(size, 0));
  return static_cast<int>(ansi.size());
}

WString AnsiToWString(const char* text, int length) {
  return platform::Decode(CP_ACP, platform::ViewOf(text, length));
}

WString Utf8ToWString(const char* text, int length) {
  return platform::Decode(CP_UTF8, platform::ViewOf(text, length));
}

std::string WStringToAnsi(LPCWSTR text, int length) {
  return platform::Encode(CP_ACP, platform::ViewOf(text, length));
}

std::string WStringToUtf8(LPCWSTR text, int length) {
  return platform::Encode(CP_UTF8, platform::ViewOf(text, length));
}

std::string Utf8ToAnsiString(const char* text, int length) {
  return WStringToAnsiString(Utf8ToWString(text, length));
}
