#include "common/split.h"

#include "common/encoding.h"

namespace {

// Every piece, the empty ones too.
template <class Char, class Visit>
void ForEachPiece(std::basic_string_view<Char> text, Char separator, Visit visit) {
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    visit(text.substr(0, end));
  }
  visit(text);
}

}  // namespace

void SplitStringToIntVector(TextArg text, WCHAR separator, std::vector<int>& values) {
  ForEachPiece<WCHAR>(text, separator, [&](WStringView piece) {
    if (!piece.empty()) values.push_back(platform::ToInt(piece));
  });
}

void SplitStringToIntMap(TextArg text, WCHAR separator, std::map<int, int>& values) {
  std::vector<int> keys;
  SplitStringToIntVector(text, separator, keys);
  for (const int key : keys) values.emplace(key, 0);
}

void SplitStringToIntMapA(const char* ansiText, char separator, std::map<int, int>& values) {
  SplitStringToIntMap(AnsiToWString(ansiText), separator, values);
}

void SplitStringA(std::string_view text, char separator, std::vector<std::string>& pieces) {
  ForEachPiece(text, separator, [&](std::string_view piece) { pieces.emplace_back(piece); });
}

void SplitStringW(TextArg text, WCHAR separator, std::vector<WString>& pieces) {
  ForEachPiece<WCHAR>(text, separator, [&](WStringView piece) { pieces.emplace_back(piece); });
  if (pieces.back().empty()) pieces.pop_back();
}

std::string ConcatStrings(std::initializer_list<TextPiece> pieces) {
  std::string joined;
  for (const TextPiece& piece : pieces) joined += platform::ViewOf(piece.text, piece.length);
  return joined;
}
