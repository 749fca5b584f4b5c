// The fields that a vehicle record and a relation record have in common. Any index is safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "common/language.h"
#include "merova/model/text_ids.h"
#include "merova/settings/app_info.h"
#include "records/device_details.h"
#include "records/field_text.h"

namespace merova {

using TextField = std::span<const char>;

inline CString ServerText(TextField field) { return DecodeServerText(FieldText(field)); }

// Empty outside the table.
template <size_t kRows, size_t kWidth>
TextField RowOf(const char (&table)[kRows][kWidth], int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(kRows) ? TextField(table[index]) : TextField();
}

// Of a table that is stored in two pieces.
template <class Head, class Tail>
TextField RowOf(const Head& head, const Tail& tail, int index) {
  const int64_t headRows = std::size(head);
  return index < headRows ? RowOf(head, index) : RowOf(tail, index - headRows);
}

inline TextField InputNameField(const MdvrDetails& details, int index) {
  return RowOf(details.inputNames1To8, details.inputNames9To12, index);
}

// What has no name is called by its number, from 1.
inline CString NameOrNumber(CString name, TextArg prefix, int index) {
  if (!name.IsEmpty()) return name;
  // Joined by hand, a name as short as "CH1" needs no allocation.
  return CString(prefix) + Formatted(_T("%d"), int64_t{index} + 1);
}
inline CString NameOrNumber(const CString& name, TextId prefix, int index) {
  return name.IsEmpty() ? NameOrNumber({}, Text(prefix), index) : name;
}
inline constexpr WCHAR kInputPrefix[] = _T("IO_ ");

template <class Record>
void SetFixedPosition(Record& record, int value1, int value2, int value3, int value4) {
  record.fixedPosition1 = static_cast<uint8_t>(value1);
  record.fixedPosition2 = static_cast<uint8_t>(value2);
  record.fixedPosition3 = value3;
  record.fixedPosition4 = value4;
}

}  // namespace merova
