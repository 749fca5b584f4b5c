// Turning the codes and bits of an alarm into words of this library's language table. No state.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "common/language.h"
#include "merova/settings/text_tools.h"

namespace sirelle {

// The word of a code.
struct CodeText {
  int code;
  TextId text;
};

// Empty for a code that is not listed.
inline CString WordFor(int code, std::span<const CodeText> words) {
  for (const CodeText& word : words) {
    if (word.code == code) return Text(word.text);
  }
  return {};
}

constexpr bool HasBit(uint32_t bits, int bit) { return (bits >> bit & 1) != 0; }

// Adds a piece to a list, after a comma where one is needed. An empty piece changes nothing.
inline void AddListed(CString& list, TextArg piece) { AddStringStatus(list, piece, _T(",")); }

inline CString Listed(std::initializer_list<CString> pieces) {
  CString list;
  for (const CString& piece : pieces) AddListed(list, piece);
  return list;
}

// Adds the word of each set bit; the codes are bit numbers.
inline void AddBitWords(CString& list, uint32_t bits, std::span<const CodeText> words) {
  for (const CodeText& word : words) {
    if (HasBit(bits, word.code)) AddListed(list, Text(word.text));
  }
}

// "label(value)".
inline CString Labelled(TextId label, TextArg value) {
  return Formatted(_T("%s(%s)"), Text(label), value);
}
inline CString Labelled(TextId label, int value) {
  return Formatted(_T("%s(%d)"), Text(label), value);
}

}  // namespace sirelle
