// Type-safe printf for 8-bit and wide texts.
//
//   Sprintf("%s:%d", host, port)      Sprintf(_T("%0.2f %s"), speed, unit)
//
// The compiler checks the format against the arguments. %s takes any string type of either width
// (the other width is converted through the ANSI code page; null is empty); the integer
// conversions take any integer or enum and need no length modifier.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text.h"

namespace platform {

// One argument with its type erased. A text is referred to, not copied.
struct FormatArg {
  enum class Kind { kInt, kUnsigned, kInt64, kUnsigned64, kDouble, kNarrow, kWide, kPointer };

  static constexpr std::string_view kModifiers = "0123456789.+- #lhz";

  static constexpr bool Accepts(char conversion, Kind kind) {
    const std::string_view fitting = kind == Kind::kDouble                          ? "feEgG"
                                     : kind == Kind::kNarrow || kind == Kind::kWide ? "s"
                                     : kind == Kind::kPointer                       ? "p"
                                                                                    : "diuxXoc";
    return fitting.find(conversion) != fitting.npos;
  }

  template <class T>
  static constexpr Kind KindOf() {
    if constexpr (std::is_enum_v<T>) {
      return KindOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_integral_v<T>) {
      if (sizeof(T) <= sizeof(int)) return std::is_signed_v<T> ? Kind::kInt : Kind::kUnsigned;
      return std::is_signed_v<T> ? Kind::kInt64 : Kind::kUnsigned64;
    } else if constexpr (std::is_floating_point_v<T>) {
      return Kind::kDouble;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return Kind::kNarrow;
    } else if constexpr (std::is_convertible_v<const T&, WStringView>) {
      return Kind::kWide;
    } else {
      static_assert(std::is_pointer_v<T>, "this type cannot be formatted");
      return Kind::kPointer;
    }
  }

  template <class T>
  explicit FormatArg(const T& value) : kind(KindOf<T>()) {
    if constexpr (KindOf<T>() == Kind::kDouble) {
      real = value;
    } else if constexpr (KindOf<T>() == Kind::kNarrow) {
      SetText<char>(value);
    } else if constexpr (KindOf<T>() == Kind::kWide) {
      SetText<WCHAR>(value);
    } else if constexpr (KindOf<T>() == Kind::kPointer) {
      data = value;
    } else {
      // NOLINTNEXTLINE(bugprone-signed-char-misuse): an int8_t is a number, and keeps its sign.
      integer = static_cast<int64_t>(value);
    }
  }

  Kind kind;
  int64_t integer = 0;  // also the length of a text
  double real = 0;
  const void* data = nullptr;

 private:
  template <class Char, class T>
  void SetText(const T& value) {
    std::basic_string_view<Char> text;
    if constexpr (std::is_pointer_v<T>) {
      text = ViewOf<Char>(value);
    } else {
      text = value;
    }
    data = text.data();
    integer = static_cast<int64_t>(text.size());
  }
};

// Marks a format that comes from one of our own tables, so that the compiler cannot check it. If
// it does not fit its arguments, the result is the format itself. Never for a text from outside.
template <class Char>
struct RuntimeFormat {
  explicit RuntimeFormat(const Char* format) : text(format) {}
  const Char* text;
};

// Never defined: reaching it while compiling is the error message.
void FormatDoesNotMatchItsArguments();

template <class Char, class... Args>
class CheckedFormat {
 public:
  consteval CheckedFormat(const Char* text) : text_(text) {
    using Kind = FormatArg::Kind;
    constexpr Kind kinds[] = {FormatArg::KindOf<Args>()..., Kind::kPointer};
    size_t used = 0;
    for (const Char* c = text; *c != 0; ++c) {
      if (*c != '%' || *++c == '%') continue;
      while (FormatArg::kModifiers.find(static_cast<char>(*c)) != std::string_view::npos) ++c;
      if (used == sizeof...(Args) || !FormatArg::Accepts(static_cast<char>(*c), kinds[used++])) {
        FormatDoesNotMatchItsArguments();
      }
    }
    if (used != sizeof...(Args)) FormatDoesNotMatchItsArguments();
  }
  CheckedFormat(RuntimeFormat<Char> format) : text_(format.text) {}

  std::basic_string_view<Char> view() const { return ViewOf(text_); }

 private:
  const Char* text_;
};

// The type of a format parameter that is followed by `const Args&...`.
template <class Char, class... Args>
using FormatFor = CheckedFormat<Char, std::type_identity_t<Args>...>;

std::string FormatErased(std::string_view format, std::initializer_list<FormatArg> args);
WString FormatErased(WStringView format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Sprintf(FormatFor<char, Args...> format, const Args&... args) {
  return FormatErased(format.view(), {FormatArg(args)...});
}

template <class... Args>
WString Sprintf(FormatFor<WCHAR, Args...> format, const Args&... args) {
  return FormatErased(format.view(), {FormatArg(args)...});
}

}  // namespace platform
