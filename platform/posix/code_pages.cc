// UTF-8 and code page 936.

#include <iconv.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

bool IsSurrogate(char32_t unit, char32_t half) { return (unit & ~0x3FFu) == half; }

// Counts every unit, and stores those that fit.
template <class Char>
class Output {
 public:
  Output(Char* buffer, int size) : buffer_(buffer), size_(size) {}

  void Put(char32_t unit) {
    if (count_ < size_) buffer_[count_] = static_cast<Char>(unit);
    ++count_;
  }
  // A size of 0 only asks for the count.
  int Result() const { return size_ == 0 || count_ <= size_ ? count_ : 0; }

 private:
  Char* const buffer_;
  const int size_;
  int count_ = 0;
};

// A negative length takes the text with its terminator.
template <class Char>
std::basic_string_view<Char> Input(const Char* text, int length) {
  if (text == nullptr) return {};
  return {text, length < 0 ? std::char_traits<Char>::length(text) + 1 : length};
}

BYTE TakeByte(std::string_view& bytes) {
  const auto byte = static_cast<BYTE>(bytes.front());
  bytes.remove_prefix(1);
  return byte;
}

// A broken sequence ends before the first byte that cannot continue it.
char32_t TakeUtf8(std::string_view& bytes) {
  const BYTE lead = TakeByte(bytes);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  int missing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t code = lead & (0x3F >> missing);
  // The range of the second byte rules out overlong forms, surrogates and codes beyond Unicode.
  BYTE low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  BYTE high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (; missing > 0; --missing, low = 0x80, high = 0xBF) {
    if (bytes.empty() || BYTE(bytes.front()) < low || BYTE(bytes.front()) > high) {
      return kReplacement;
    }
    code = code << 6 | (TakeByte(bytes) & 0x3F);
  }
  return code;
}

void PutUtf8(char32_t code, Output<char>& out) {
  constexpr BYTE kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPaired ? 2 : 3;
  out.Put(kLeadBits[following] | code >> (6 * following));
  while (following-- > 0) out.Put(0x80 | (code >> (6 * following) & 0x3F));
}

char32_t TakeUtf16(WStringView& text) {
  const char32_t unit = text.front();
  text.remove_prefix(1);
  if (IsSurrogate(unit, kLowSurrogates)) return kReplacement;
  if (!IsSurrogate(unit, kHighSurrogates)) return unit;
  if (text.empty() || !IsSurrogate(text.front(), kLowSurrogates)) return kReplacement;
  const char32_t low = text.front();
  text.remove_prefix(1);
  return kFirstPaired + ((unit - kHighSurrogates) << 10) + (low - kLowSurrogates);
}

void PutUtf16(char32_t code, Output<WCHAR>& out) {
  if (code < kFirstPaired) return out.Put(code);
  out.Put(kHighSurrogates + ((code - kFirstPaired) >> 10));
  out.Put(kLowSurrogates + (code & 0x3FF));
}

// Tables filled from iconv once, since an iconv descriptor serves only one thread. A code is one
// byte, or a lead byte over a trail byte; 0 stands for none.
class Gbk {
 public:
  static const Gbk& Get() {
    static const Gbk tables;
    return tables;
  }

  char32_t Take(std::string_view& bytes) const {
    unsigned code = TakeByte(bytes);
    if (code < 0x80) return code;
    if (code >= kFirstLead && !bytes.empty() && BYTE(bytes.front()) >= kFirstTrail) {
      code = code << 8 | TakeByte(bytes);
    }
    return unitOf_[code] != 0 ? unitOf_[code] : u'?';
  }

  void Put(WCHAR unit, Output<char>& out) const {
    const unsigned code = unit < 0x80 ? unit : codeOf_[unit] != 0 ? codeOf_[unit] : '?';
    if (code > 0xFF) out.Put(code >> 8);
    out.Put(code & 0xFF);
  }

 private:
  static constexpr BYTE kEuro = 0x80;
  static constexpr BYTE kFirstLead = 0x81;
  static constexpr BYTE kFirstTrail = 0x40;

  Gbk() {
    Add(kEuro, u'\u20AC');
    const iconv_t converter = iconv_open("UTF-16LE", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1)) return;
    for (unsigned code = kFirstLead << 8; code < unitOf_.size(); ++code) {
      char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
      WCHAR unit = 0;
      char* in = bytes;
      char* out = reinterpret_cast<char*>(&unit);
      size_t inLeft = sizeof bytes;
      size_t outLeft = sizeof unit;
      if (iconv(converter, &in, &inLeft, &out, &outLeft) == 0) Add(code, unit);
    }
    iconv_close(converter);
  }

  void Add(unsigned code, WCHAR unit) {
    unitOf_[code] = unit;
    if (codeOf_[unit] == 0) codeOf_[unit] = static_cast<WORD>(code);
  }

  std::array<WCHAR, 0x10000> unitOf_{};
  std::array<WORD, 0x10000> codeOf_{};
};

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR text, int length, LPWSTR buffer, int size) {
  Output<WCHAR> out(buffer, size);
  for (std::string_view bytes = Input(text, length); !bytes.empty();) {
    PutUtf16(codePage == CP_UTF8 ? TakeUtf8(bytes) : Gbk::Get().Take(bytes), out);
  }
  return out.Result();
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR text, int length, LPSTR buffer, int size,
                        std::nullptr_t, std::nullptr_t) {
  Output<char> out(buffer, size);
  WStringView units = Input(text, length);
  if (codePage == CP_UTF8) {
    while (!units.empty()) PutUtf8(TakeUtf16(units), out);
  } else {
    for (const WCHAR unit : units) Gbk::Get().Put(unit, out);
  }
  return out.Result();
}
