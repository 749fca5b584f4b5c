// The id of a display text in the language files.
//
// A test collects the ids that the code can ask for by their spelling, and demands English words
// for each. So an id's number always stands in braces directly after the type or the constant's
// name, in decimal.
#pragma once

enum class TextId : int {};

// For table rows without a text. No language file has it.
inline constexpr TextId kNoText{};

// `count` ids that follow each other.
struct TextRange {
  int first;
  int count;

  constexpr bool Contains(int index) const { return index >= 0 && index < count; }
  // kNoText outside the range.
  constexpr TextId operator[](int index) const {
    return Contains(index) ? TextId{first + index} : kNoText;
  }
};
