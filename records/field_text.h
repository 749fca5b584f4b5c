// Bounded access to the fixed 8-bit text fields of records. C++ only.
//
// A view points into the record and lives no longer than it.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

// The text of a field (a `char[N]` converts): up to its first NUL, or all of it when it has none.
constexpr std::string_view FieldText(std::span<const char> field) {
  const std::string_view whole(field.data(), field.size());
  return whole.substr(0, whole.find('\0'));
}

// Stores as much of `text` as fits and zero-fills the rest; a full field has no NUL.
constexpr void FillField(std::span<char> field, std::string_view text) {
  const std::string_view kept = text.substr(0, field.size());
  std::fill(std::copy(kept.begin(), kept.end(), field.begin()), field.end(), '\0');
}

// Stores `text`, cut so that the field ends with a NUL, and zero-fills the rest.
constexpr void SetFieldText(std::span<char> field, std::string_view text) {
  if (!field.empty()) FillField(field, text.substr(0, field.size() - 1));
}
