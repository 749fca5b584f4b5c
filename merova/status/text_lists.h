// The small shapes that status texts are made of: lists, labelled values, texts chosen by flags.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "common/language.h"
#include "merova/settings/text_tools.h"

namespace merova {

// Both separators occur within one output. Hosts compare and split these texts, so each text keeps
// the one it has.
inline constexpr WStringView kComma = _T(",");
inline constexpr WStringView kCommaBlank = _T(", ");

constexpr bool HasBit(uint32_t word, int bit) { return (word >> bit & 1) != 0; }

// A word with its lowest `count` bits set; any count is allowed.
constexpr uint32_t LowBits(int count) {
  return count <= 0 ? 0 : count >= 32 ? ~0u : (1u << count) - 1;
}

// `textOf(bit)` for every set bit, lowest first, joined with kComma.
template <class TextOf>
CString ListOfBits(uint32_t bits, TextOf textOf) {
  constexpr int kUsualItemLength = 6;
  CString list;
  list.Preallocate(std::popcount(bits) * kUsualItemLength);
  for (; bits != 0; bits &= bits - 1) AddStringStatus(list, textOf(std::countr_zero(bits)), kComma);
  return list;
}
CString ListOfBits(uint32_t bits, TextRange texts);

// "label:value".
CString Labelled(TextId label, TextArg value);
CString Labelled(TextId label, int value);
// The same, but empty for an empty value.
CString LabelledIfAny(TextId label, TextArg value);

// "text(detail)"; the text alone when there is no detail.
CString WithDetail(CString text, TextArg detail);

// kNoText outside the table.
constexpr TextId TextAt(std::span<const TextId> texts, int index) {
  return index >= 0 && index < std::ssize(texts) ? texts[index] : kNoText;
}

// A flag of some word, and the texts for its two states.
struct FlagTexts {
  uint32_t flag;
  TextId whenSet;
  TextId whenClear = kNoText;
};
void AddFlagText(CString& out, uint32_t word, const FlagTexts& texts, TextArg separator);

}  // namespace merova
