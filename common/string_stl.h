// CStringSTL: an 8-bit text held by value. A null pointer counts as an empty text, except in Find.
#pragma once

#include <string>
#include <utility>

#include "platform/format.h"

class CStringSTL {
 public:
  CStringSTL() = default;
  CStringSTL(std::string text) : text_(std::move(text)) {}
  CStringSTL(const char* text) : text_(platform::ViewOf(text)) {}
  CStringSTL& operator=(const std::string& text);
  CStringSTL& operator=(const char* text);

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  const char* GetBuffer() const { return text_.c_str(); }
  // Throws std::out_of_range outside the text.
  char GetAt(int index) const;
  // -1 when it is not there or null.
  int Find(const char* text) const;
  // Against null, the value of the first character.
  int Compare(const char* text) const;
  bool operator==(const char* text) const { return Compare(text) == 0; }
  CStringSTL Right(int count) const;

  // ASCII letters only.
  void MakeUpper();
  void TrimRight(char c);
  void AppendChar(char c) { text_ += c; }
  void Append(const char* text) { text_ += platform::ViewOf(text); }
  // Appends only to a string that is not empty.
  void AppendSeparator(const char* separator);
  // An empty text adds no separator either.
  void AppendWithSeparator(const char* text, const char* separator);

  // The new length; -1, with nothing changed, for a null format.
  template <class... Args>
  int Format(platform::FormatFor<char, Args...> format, const Args&... args) {
    if (format.view().data() == nullptr) return -1;
    text_ = platform::FormatErased(format.view(), {platform::FormatArg(args)...});
    return GetLength();
  }

 private:
  std::string text_;
};

// The value without trailing zeros, but with a digit after the point: "12.0", "113.25". A null
// format means "%lf".
CStringSTL FormatDoubleTrim(double value, const char* format = nullptr);
