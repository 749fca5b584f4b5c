#include "common/url_encode.h"

namespace {

bool Passes(char c) {
  const char letter = platform::ToLower(c);
  return (letter >= 'a' && letter <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("*-._").find(c) != std::string_view::npos;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text.substr(0, text.find('\0'))) {
    if (c == ' ') {
      encoded += '+';
    } else if (Passes(c)) {
      encoded += c;
    } else {
      encoded += platform::Sprintf("%%%02X", static_cast<BYTE>(c));
    }
  }
  return encoded;
}

WString UrlEncodeW(TextArg text) {
  return platform::Decode(CP_UTF8, UrlEncode(platform::Encode(CP_UTF8, text)));
}
