#include "merova/storage/image_tables.h"

#include "common/split.h"
#include "merova/settings/time_texts.h"
#include "merova/storage/stored_time.h"

using merova::CaptureFilter;
using merova::SqlRow;

std::optional<CaptureFilter> CaptureFilter::Parse(TextArg text) {
  enum Piece { kGroup, kDevice, kChannel, kMode, kDate, kBegin, kEnd, kUnionType, kPieceCount };
  enum Mode { kWithoutUnionType = 0, kWithUnionType = 1 };
  constexpr int kAllChannels = 98;
  constexpr int kNoChannel = -1;

  std::vector<WString> pieces;
  SplitStringW(text, '|', pieces);
  if (pieces.size() < kPieceCount) return std::nullopt;
  const auto number = [&](Piece piece) { return platform::ToInt(pieces[piece]); };

  CaptureFilter filter;
  filter.groupId = number(kGroup);
  filter.deviceIdno = pieces[kDevice];
  if (const int channel = number(kChannel); channel != kAllChannels && channel != kNoChannel) {
    filter.channel = channel;
  }
  filter.firstTime.Format(_T("%s %s"), pieces[kDate], FormatSecond(number(kBegin)));
  filter.lastTime.Format(_T("%s %s"), pieces[kDate], FormatSecond(number(kEnd)));
  if (number(kMode) == kWithoutUnionType) {
    filter.firstUnionType = -1;
    filter.lastUnionType = 0;
  } else if (number(kMode) == kWithUnionType && number(kUnionType) != 0) {
    filter.firstUnionType = filter.lastUnionType = static_cast<uint16_t>(number(kUnionType));
  }
  return filter;
}

int CLocalDatabaseClientImage::CreateTable() {
  return ExecSql(
      "CREATE TABLE %s ([ID] INTEGER PRIMARY KEY AUTOINCREMENT, [VehiID] INT, [Channel] INT, "
      "[MediaType] INT, [Union_Type] INT, [AlarmInfo] INT, [Time] DATETIME, "
      "[Path] TEXT UNIQUE ON CONFLICT REPLACE, [NOTE] TEXT);");
}

int CLocalDatabaseClientImage::Insert(const _tagCaptureImage_S& capture) {
  const WStringView path = platform::ViewOf(capture.path, std::ssize(capture.path));
  const WStringView note = platform::ViewOf(capture.note, std::ssize(capture.note));
  return ReplacePath(
      path,
      "INSERT INTO %s (VehiID, Channel, MediaType, Union_Type, AlarmInfo, Time, Path, NOTE) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {capture.vehicleId, capture.channel, capture.mediaType, capture.unionType, capture.alarmInfo,
       FormatGpsTime(capture.time), path, note});
}

int CLocalDatabaseClientImage::SetNote(TextArg path, TextArg note) {
  return ExecSql("UPDATE %s SET NOTE=? WHERE Path=?", {note, path});
}

std::vector<_tagCaptureImage_S> CLocalDatabaseClientImage::Search(const CaptureFilter& filter) {
  std::vector<_tagCaptureImage_S> captures;
  const int result = ExecSql(
      "SELECT VehiID, Channel, MediaType, Union_Type, AlarmInfo, Time, Path, NOTE FROM %s "
      "WHERE MediaType=?1 AND (?2 IS NULL OR Channel=?2) AND Time BETWEEN ?3 AND ?4 "
      "AND (?5 IS NULL OR Union_Type BETWEEN ?5 AND ?6) ORDER BY ID",
      {_tagCaptureImage_S::kPicture, filter.channel, filter.firstTime, filter.lastTime,
       filter.firstUnionType, filter.lastUnionType},
      [&](const SqlRow& row) {
        // A group may have more vehicles than a statement can have values.
        if (filter.vehicles && !filter.vehicles->contains(row.Int(0))) return;
        _tagCaptureImage_S& capture = captures.emplace_back();
        capture.vehicleId = row.Int(0);
        capture.channel = row.Int(1);
        capture.mediaType = row.Int(2);
        capture.unionType = row.Int(3);
        capture.alarmInfo = row.Int(4);
        capture.time = merova::ParseStoredGpsTime(row.Bytes(5));
        platform::CopyText(row.Text(6).view(), capture.path, std::size(capture.path));
        platform::CopyText(row.Text(7).view(), capture.note, std::size(capture.note));
      });
  if (result != 0) captures.clear();
  return captures;
}

int CLocalDatabaseServerImage::CreateTable() {
  return ExecSql(
      "CREATE TABLE %s ([ID] INTEGER PRIMARY KEY AUTOINCREMENT, [VehiID] INT, [Channel] INT, "
      "[FileType] INT, [AlarmInfo] INT, [Time] DATETIME, [Path] TEXT UNIQUE ON CONFLICT REPLACE "
      ");");
}

int CLocalDatabaseServerImage::Insert(int vehicleId, const _tagGPSFile& file, TextArg localPath) {
  const CString time = Formatted(_T("%04d-%02d-%02d %s"), file.year, file.month, file.day,
                                 FormatSecond(file.beginSecond));
  return ReplacePath(
      localPath,
      "INSERT INTO %s (VehiID, Channel, FileType, AlarmInfo, Time, Path) VALUES (?, ?, ?, ?, ?, ?)",
      {vehicleId, file.channel, file.fileType, file.alarmInfo, time, localPath});
}
