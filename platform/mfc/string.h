// CString: a UTF-16 text held by value. Not shared between threads while it is changed.
//
// A null pointer counts as an empty text everywhere; positions and counts outside the text are
// clamped to it; only ASCII letters have a case.
#pragma once

#include <compare>
#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/format.h"
#include "platform/text.h"

// A parameter that takes any wide text without copying it, a null pointer included.
class TextArg : public WStringView {
 public:
  TextArg(LPCWSTR text) : WStringView(platform::ViewOf(text)) {}
  template <class T>
  requires std::is_class_v<T> && std::convertible_to<const T&, WStringView> TextArg(const T& text)
      : WStringView(Convert(text)) {}

 private:
  static WStringView Convert(WStringView text) { return text; }
};

class CString {
 public:
  CString() = default;
  CString(LPCWSTR text) : text_(platform::ViewOf(text)) {}
  CString(LPCWSTR text, int length);
  CString(WString text) : text_(std::move(text)) {}
  explicit CString(WStringView text) : text_(text) {}
  // From the ANSI code page.
  explicit CString(LPCSTR text);

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  // 0 outside the text.
  WCHAR GetAt(int index) const { return index >= 0 && index < GetLength() ? text_[index] : 0; }
  LPCWSTR GetString() const { return text_.c_str(); }
  operator LPCWSTR() const { return text_.c_str(); }
  operator WStringView() const { return text_; }
  WStringView view() const { return text_; }
  const WString& str() const { return text_; }

  int Compare(TextArg other) const { return view().compare(other); }
  int CompareNoCase(TextArg other) const { return platform::CompareNoCase(view(), other); }
  // -1 when it is not there.
  int Find(TextArg text, int start = 0) const;
  int Find(WCHAR c, int start = 0) const { return Find(WStringView(&c, 1), start); }

  CString Left(int count) const { return Mid(0, count); }
  CString Right(int count) const;
  CString Mid(int first) const { return Mid(first, GetLength()); }
  CString Mid(int first, int count) const;

  void Empty() { text_.clear(); }
  void Preallocate(int length) { text_.reserve(length); }
  CString& operator+=(TextArg text) {
    text_.append(text.data(), text.size());
    return *this;
  }
  CString& operator+=(WCHAR c) {
    text_.push_back(c);
    return *this;
  }
  // Returns the number of places replaced. What was put in is not searched again.
  int Replace(TextArg from, TextArg to);
  CString& MakeUpper();
  CString& MakeLower();
  CString& Trim();
  CString& TrimRight(WCHAR c);

  // The string itself may be among the arguments.
  template <class... Args>
  void Format(platform::FormatFor<WCHAR, Args...> format, const Args&... args) {
    text_ = platform::FormatErased(format.view(), {platform::FormatArg(args)...});
  }
  template <class... Args>
  void AppendFormat(platform::FormatFor<WCHAR, Args...> format, const Args&... args) {
    text_ += platform::FormatErased(format.view(), {platform::FormatArg(args)...});
  }

  template <std::convertible_to<TextArg> T>
  bool operator==(const T& other) const {
    return view() == WStringView(TextArg(other));
  }
  template <std::convertible_to<TextArg> T>
  std::strong_ordering operator<=>(const T& other) const {
    return Compare(other) <=> 0;
  }

 private:
  WString text_;
};

inline CString operator+(CString left, TextArg right) { return std::move(left += right); }
template <std::same_as<WCHAR> Char>
CString operator+(CString left, Char right) {
  return std::move(left += right);
}

// CString::Format as an expression.
template <class... Args>
CString Formatted(platform::FormatFor<WCHAR, Args...> format, const Args&... args) {
  return platform::FormatErased(format.view(), {platform::FormatArg(args)...});
}
