#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <compare>
#include <cstdint>
#include <type_traits>

namespace platform {
namespace {

template <class Char>
bool IsAscii(std::basic_string_view<Char> text) {
  std::make_unsigned_t<Char> bits = 0;
  for (const Char c : text) bits |= static_cast<decltype(bits)>(c);
  return bits < 0x80;
}

// ASCII is the same in every code page that a client runs under.
template <class To, class From>
std::basic_string<To> CopyAscii(std::basic_string_view<From> text) {
  std::basic_string<To> result(text.size(), 0);
  std::transform(text.begin(), text.end(), result.begin(),
                 [](From c) { return static_cast<To>(c); });
  return result;
}

template <class Char>
std::basic_string_view<Char> WithoutLeadingSpace(std::basic_string_view<Char> text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

template <class Char>
int CompareFolded(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  const auto order = std::lexicographical_compare_three_way(
      a.begin(), a.end(), b.begin(), b.end(), [](Char x, Char y) {
        using Unsigned = std::make_unsigned_t<Char>;
        return static_cast<Unsigned>(ToLower(x)) <=> static_cast<Unsigned>(ToLower(y));
      });
  return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
}

template <class Char>
int ParseInt(std::basic_string_view<Char> text) {
  text = WithoutLeadingSpace(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  int64_t value = 0;
  for (const Char c : text) {
    if (c < '0' || c > '9' || value > INT_MAX) break;
    value = value * 10 + (c - '0');
  }
  return static_cast<int>(std::clamp<int64_t>(negative ? -value : value, INT_MIN, INT_MAX));
}

}  // namespace

WString Decode(UINT codePage, std::string_view bytes) {
  if (IsAscii(bytes)) return CopyAscii<WCHAR>(bytes);
  if (bytes.size() > INT_MAX) return {};
  // No byte becomes more than one unit.
  const int size = static_cast<int>(bytes.size());
  WString text(size, 0);
  text.resize(MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), size));
  return text;
}

std::string Encode(UINT codePage, WStringView text) {
  constexpr int kMostBytesPerUnit = 4;
  if (IsAscii(text)) return CopyAscii<char>(text);
  if (text.size() > INT_MAX / kMostBytesPerUnit) return {};
  const int length = static_cast<int>(text.size());
  std::string bytes(text.size() * kMostBytesPerUnit, 0);
  bytes.resize(WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(),
                                   length * kMostBytesPerUnit, nullptr, nullptr));
  return bytes;
}

int CompareNoCase(std::string_view a, std::string_view b) { return CompareFolded(a, b); }
int CompareNoCase(WStringView a, WStringView b) { return CompareFolded(a, b); }

WStringView Trimmed(WStringView text) {
  text = WithoutLeadingSpace(text);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

int ToInt(std::string_view text) { return ParseInt(text); }
int ToInt(WStringView text) { return ParseInt(text); }

double ToDouble(std::string_view text) {
  text = WithoutLeadingSpace(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

double ToDouble(WStringView text) { return ToDouble(Encode(CP_UTF8, text)); }

}  // namespace platform
