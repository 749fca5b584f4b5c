// Separated lists: taking them apart and joining pieces. Results are appended; null is empty.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mfc/string.h"

// Empty pieces are skipped; a piece that is no number counts as 0.
void SplitStringToIntVector(TextArg text, WCHAR separator, std::vector<int>& values);
// The same, each value as a key with the value 0.
void SplitStringToIntMap(TextArg text, WCHAR separator, std::map<int, int>& values);
void SplitStringToIntMapA(const char* ansiText, char separator, std::map<int, int>& values);

// Keeps every empty piece, so there is always at least one.
void SplitStringA(std::string_view text, char separator, std::vector<std::string>& pieces);
inline void SplitStringA(const char* text, char separator, std::vector<std::string>& pieces) {
  SplitStringA(platform::ViewOf(text), separator, pieces);
}
// Keeps empty pieces, but not an empty one at the end.
void SplitStringW(TextArg text, WCHAR separator, std::vector<WString>& pieces);

// An 8-bit text up to its first zero byte, but at most `length` bytes unless that is -1.
struct TextPiece {
  const char* text;
  int length;
};
std::string ConcatStrings(std::initializer_list<TextPiece> pieces);
inline std::string ConcatTwoStrings(const char* first, int firstLength, const char* second,
                                    int secondLength) {
  return ConcatStrings({{first, firstLength}, {second, secondLength}});
}
