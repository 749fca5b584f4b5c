// Every alarm that the library knows, before anything is filtered out. Constants only.
#pragma once

#include <span>
#include <variant>

#include "common/text_id.h"
#include "platform/win32.h"

namespace sirelle {

namespace mark {
// Concerns people too, so that their terminals and servers have it.
inline constexpr unsigned kPeople = 1u << 0;
// Neither of these can be given a default action.
inline constexpr unsigned kReport = 1u << 1;
inline constexpr unsigned kRecorderState = 1u << 2;
}  // namespace mark

// A kind for merova's GetLanguageStr.
enum class VocabularyWord : int {};

struct CatalogueRow {
  static constexpr int kAlways = -1;

  int start;
  int end;  // or alarm_type::kNone
  std::variant<TextId, LPCWSTR, VocabularyWord> name;
  unsigned marks = 0;
  int setting = kAlways;  // the id of a setting that must be on
};

std::span<const CatalogueRow> Catalogue();

}  // namespace sirelle
