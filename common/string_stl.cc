#include "common/string_stl.h"

#include <algorithm>
#include <stdexcept>

CStringSTL& CStringSTL::operator=(const std::string& text) {
  text_ = text;
  return *this;
}

CStringSTL& CStringSTL::operator=(const char* text) {
  text_ = platform::ViewOf(text);
  return *this;
}

char CStringSTL::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) throw std::out_of_range("invalid string position");
  return text_[index];
}

int CStringSTL::Find(const char* text) const {
  const size_t at = text != nullptr ? text_.find(text) : text_.npos;
  return at == text_.npos ? -1 : static_cast<int>(at);
}

int CStringSTL::Compare(const char* text) const {
  return text != nullptr ? text_.compare(text) : *text_.c_str();
}

CStringSTL CStringSTL::Right(int count) const {
  return text_.substr(GetLength() - std::clamp(count, 0, GetLength()));
}

void CStringSTL::MakeUpper() {
  for (char& c : text_) c = platform::ToUpper(c);
}

void CStringSTL::TrimRight(char c) { text_.erase(text_.find_last_not_of(c) + 1); }

void CStringSTL::AppendSeparator(const char* separator) {
  if (!IsEmpty()) Append(separator);
}

void CStringSTL::AppendWithSeparator(const char* text, const char* separator) {
  if (platform::ViewOf(text).empty()) return;
  AppendSeparator(separator);
  Append(text);
}

CStringSTL FormatDoubleTrim(double value, const char* format) {
  CStringSTL text;
  text.Format(platform::RuntimeFormat(format != nullptr ? format : "%lf"), value);
  // Without a point, the zeros are part of the number.
  if (text.Find(".") < 0) return text;
  text.TrimRight('0');
  if (text.Right(1) == ".") text.AppendChar('0');
  return text;
}
