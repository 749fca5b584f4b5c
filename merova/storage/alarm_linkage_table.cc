#include "merova/storage/alarm_linkage_table.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <vector>

#include "common/split.h"
#include "merova/settings/time_texts.h"
#include "merova/storage/stored_time.h"
#include "records/field_text.h"

using merova::SqlRow;
using merova::SqlValue;

namespace {

constexpr char kSeparator = '|';

enum Column { kPreview, kSound, kSnapshot, kRecord, kOther, kColumnCount };

struct Flag {
  uint8_t bit;
};

// The layout of the columns, for writing and for reading.
template <class Action, class Visitor>
void ForEachColumn(Action& a, const Visitor& visit) {
  namespace flag = action_flag;
  visit(kPreview, Flag{flag::kPreview}, a.previewB, a.previewA, Flag{flag::kPreviewOption},
        a.previewC);
  visit(kSound, Flag{flag::kSound}, a.soundFile, a.soundValue);
  visit(kSnapshot, Flag{flag::kSnapshot}, a.snapshotA, a.snapshotB, a.snapshotC);
  visit(kRecord, Flag{flag::kRecord}, a.recordA, a.recordB);
  visit(kOther, Flag{flag::kOther1}, Flag{flag::kOther2}, Flag{flag::kOther3});
}

struct ColumnWriter {
  const uint8_t flags;
  std::string text = {};

  void Write(Flag flag) { Write(int{(flags & flag.bit) != 0}); }
  void Write(int number) { Append(std::to_string(number)); }
  void Write(std::span<const char> name) { Append(FieldText(name)); }

  void Append(std::string_view field) {
    if (!text.empty()) text += kSeparator;
    text += field;
  }
};

struct ColumnReader {
  uint8_t& flags;
  const std::vector<std::string> pieces;
  size_t next = 0;

  template <class Field>
  void Read(Field&& field) {
    if (next < pieces.size()) Store(pieces[next++], field);
  }

  void Store(std::string_view piece, Flag flag) {
    if (platform::ToInt(piece) != 0) flags |= flag.bit;
  }
  template <std::integral Number>
  void Store(std::string_view piece, Number& number) {
    number = static_cast<Number>(platform::ToInt(piece));
  }
  void Store(std::string_view piece, std::span<char> name) { SetFieldText(name, piece); }
};

bool SurvivesAsText(std::string_view name) {
  return std::ranges::all_of(name, [](unsigned char c) { return c < 0x80 && c != kSeparator; });
}

std::vector<std::string> Pieces(const SqlRow& row, Column column) {
  const bool holdsAnsiName = column == kSound && row.IsBlob(column);
  const std::string cell = row.Bytes(column);
  if (cell.empty()) return {};

  // The second byte of an ANSI character may be the separator.
  const size_t first = cell.find(kSeparator);
  const size_t last = cell.rfind(kSeparator);
  if (holdsAnsiName && first != last) {
    return {cell.substr(0, first), cell.substr(first + 1, last - first - 1), cell.substr(last + 1)};
  }
  std::vector<std::string> pieces;
  SplitStringA(cell, kSeparator, pieces);
  return pieces;
}

_tagAlarmBaseAction Loaded(_tagAlarmBaseAction action, const SqlRow& row) {
  action.valid = 1;
  ForEachColumn(action, [&](Column column, auto&&... fields) {
    ColumnReader reader{action.flags, Pieces(row, column)};
    (reader.Read(fields), ...);
  });
  action.beginSecond = merova::ParseStoredTimeOfDay(row.Bytes(kColumnCount));
  action.endSecond = merova::ParseStoredTimeOfDay(row.Bytes(kColumnCount + 1));
  return action;
}

}  // namespace

int CLocalDatabaseAlarmLinkage::CreateTable() {
  return ExecSql(
      "CREATE TABLE %s ([ID] INTEGER PRIMARY KEY AUTOINCREMENT, [VehiID] INT NOT NULL, "
      "[AlarmType] INT(2) NOT NULL, [AlarmInfo] INT(2) NOT NULL, [BegTime] TIME NOT NULL, "
      "[EndTime] TIME NOT NULL, [Preview_Info] TEXT, [AlarmSound_Info] TEXT, "
      "[Snapshot_Info] TEXT, [Record_Info] TEXT, [Other_Info] TEXT, "
      "UNIQUE([VehiID],[AlarmType],[AlarmInfo]) ON CONFLICT REPLACE );");
}

int CLocalDatabaseAlarmLinkage::Insert(const _tagAlarmBaseAction& action) {
  std::array<std::string, kColumnCount> cells;
  ForEachColumn(action, [&](Column column, const auto&... fields) {
    ColumnWriter writer{action.flags};
    (writer.Write(fields), ...);
    cells[column] = std::move(writer.text);
  });
  const SqlValue sound = SurvivesAsText(FieldText(action.soundFile))
                             ? SqlValue(cells[kSound])
                             : SqlValue(merova::Blob{cells[kSound]});
  return ExecSql(
      "INSERT INTO %s (VehiID, AlarmType, AlarmInfo, BegTime, EndTime, Preview_Info, "
      "AlarmSound_Info, Snapshot_Info, Record_Info, Other_Info) "
      "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?)",
      {action.vehicleId, action.alarmType, FormatSecond(action.beginSecond),
       FormatSecond(action.endSecond), cells[kPreview], sound, cells[kSnapshot], cells[kRecord],
       cells[kOther]});
}

int CLocalDatabaseAlarmLinkage::Delete(const _tagAlarmBaseAction& action) {
  return ExecSql("DELETE FROM %s WHERE VehiID=? AND AlarmType=?",
                 {action.vehicleId, action.alarmType});
}

int CLocalDatabaseAlarmLinkage::Find(_tagAlarmBaseAction& action) {
  return FindOne(
      "SELECT Preview_Info, AlarmSound_Info, Snapshot_Info, Record_Info, Other_Info, BegTime, "
      "EndTime FROM %s WHERE VehiID=? AND AlarmType=?",
      {action.vehicleId, action.alarmType}, action,
      [&](const SqlRow& row) { return Loaded(action, row); });
}
