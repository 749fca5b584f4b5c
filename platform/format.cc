/*
 * Expands printf formats for both character widths. FormatErased leaves the work to TryFormat,
 * which copies plain text, cuts out each conversion with TakeConversion, checks it against the
 * next argument's kind and appends that argument. Numbers and pointers become 8-bit text in
 * NumberText and are widened afterwards. When an argument is lacking or does not fit its
 * conversion, the partial output is dropped and the caller gets the format itself.
 */
#include "platform/format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

namespace platform {
namespace {

using Kind = FormatArg::Kind;

// What follows a '%'.
struct Conversion {
  std::string modifiers;  // flags, width and precision
  char letter = 0;
};

// Takes it off the front of `format`. The argument's own type replaces any length modifier.
template <class Char>
Conversion TakeConversion(std::basic_string_view<Char>& format) {
  Conversion conversion;
  while (!format.empty() && conversion.letter == 0) {
    // Anything outside 1 to 0x7E becomes '?', which no kind accepts, so that narrowing cannot turn
    // a wide character into a valid letter.
    const char c = format.front() > 0 && format.front() < 0x7F ? char(format.front()) : '?';
    format.remove_prefix(1);
    // kModifiers also holds l, h and z; the test against 'A' keeps them out of the result, so
    // "%-5ld" gives the modifiers "-5" and the letter 'd'.
    if (c < 'A' && c != '%' && FormatArg::kModifiers.find(c) != std::string_view::npos) {
      conversion.modifiers += c;
    } else if (c != 'l' && c != 'h' && c != 'z') {
      conversion.letter = c;
    }
  }
  return conversion;
}

template <class Char>
void AppendAscii(std::basic_string<Char>& out, std::string_view text) {
  const size_t start = out.size();
  out.resize(start + text.size());
  std::copy(text.begin(), text.end(), out.begin() + start);
}

template <class Char>
void AppendPadded(std::basic_string<Char>& out, std::basic_string_view<Char> text,
                  std::string_view modifiers) {
  if (modifiers.empty()) {
    out += text;
    return;
  }
  // The precision cuts the text before the padding is counted: "-6.3" makes "abc" of "abcdef" and
  // adds three spaces on the right.
  if (const size_t dot = modifiers.find('.'); dot != modifiers.npos) {
    text = text.substr(0, ToInt(modifiers.substr(dot + 1)));
  }
  const int width = ToInt(modifiers);  // negative pads on the right
  // Signed, since a text longer than its width gives a negative difference, which must become 0
  // and not a huge size.
  const size_t padding = std::max<ptrdiff_t>(std::abs(width) - std::ssize(text), 0);
  if (width > 0) out.append(padding, ' ');
  out += text;
  if (width < 0) out.append(padding, ' ');
}

template <class Char, class From>
void AppendText(std::basic_string<Char>& out, const FormatArg& arg, std::string_view modifiers) {
  const std::basic_string_view<From> text(static_cast<const From*>(arg.data),
                                          static_cast<size_t>(arg.integer));
  if constexpr (std::is_same_v<Char, From>) {
    AppendPadded(out, text, modifiers);
  } else {
    // Converted first, so that width and precision count units of the output.
    AppendPadded<Char>(out, InWidth<Char>(text), modifiers);
  }
}

std::string NumberText(const Conversion& conversion, const FormatArg& arg) {
  // Counts, dates and times are most of what is formatted, and need little of printf.
  const bool twoDigits = conversion.modifiers == "02";
  if (conversion.letter == 'd' && (twoDigits || conversion.modifiers.empty())) {
    // By way of int, an unsigned 4294967295 prints as -1, as %d does in C.
    const int64_t value = arg.kind == Kind::kUnsigned ? static_cast<int>(arg.integer) : arg.integer;
    // Room for the longest value, the minimum of int64_t with its sign. The '0' survives only when
    // writing starts at index 1: 7 gives "07", while 12 overwrites it.
    char digits[20] = {'0'};
    char* first = digits + (twoDigits && value >= 0 && value < 10);
    return {digits, std::to_chars(first, std::end(digits), value).ptr};
  }
  const std::string format = '%' + conversion.modifiers + conversion.letter;
  switch (arg.kind) {
    case Kind::kInt:
    case Kind::kUnsigned:
      // Back to 32 bits, because fmt takes the width from the argument's type: -1 with %x must
      // give ffffffff, not sixteen digits.
      return fmt::sprintf(format, static_cast<int>(arg.integer));
    case Kind::kDouble:
      return fmt::sprintf(format, arg.real);
    case Kind::kPointer:
      return fmt::sprintf(format, arg.data);
    default:
      return fmt::sprintf(format, arg.integer);
  }
}

template <class Char>
std::optional<std::basic_string<Char>> TryFormat(std::basic_string_view<Char> format,
                                                 std::initializer_list<FormatArg> args) {
  constexpr size_t kRoomPerArgument = 12;
  std::basic_string<Char> out;
  if (args.size() > 1) out.reserve(format.size() + args.size() * kRoomPerArgument);
  const FormatArg* arg = args.begin();
  for (size_t percent; (percent = format.find('%')) != format.npos;) {
    out += format.substr(0, percent);
    format.remove_prefix(percent + 1);
    const Conversion conversion = TakeConversion(format);
    if (conversion.letter == '%') {
      out += '%';
      continue;
    }
    // A format that ends inside a conversion has the letter 0, which is refused here too.
    if (arg == args.end() || !FormatArg::Accepts(conversion.letter, arg->kind)) return std::nullopt;
    if (arg->kind == Kind::kNarrow) {
      AppendText<Char, char>(out, *arg, conversion.modifiers);
    } else if (arg->kind == Kind::kWide) {
      AppendText<Char, WCHAR>(out, *arg, conversion.modifiers);
    } else if (conversion.letter == 'c') {
      const auto c = static_cast<Char>(arg->integer);
      AppendPadded<Char>(out, {&c, 1}, conversion.modifiers);
    } else {
      try {
        AppendAscii(out, NumberText(conversion, *arg));
      } catch (const fmt::format_error&) {
        return std::nullopt;
      }
    }
    ++arg;
  }
  out += format;
  return out;
}

}  // namespace

std::string FormatErased(std::string_view format, std::initializer_list<FormatArg> args) {
  auto text = TryFormat(format, args);
  return text ? std::move(*text) : std::string(format);
}

WString FormatErased(WStringView format, std::initializer_list<FormatArg> args) {
  auto text = TryFormat(format, args);
  return text ? std::move(*text) : WString(format);
}

}  // namespace platform
