#include "merova/storage/text_tables.h"

#include "merova/settings/time_texts.h"
#include "merova/storage/stored_time.h"

using merova::SqlRow;

int CLocalDatabaseSetting::CreateTable() {
  return ExecSql(
      "CREATE TABLE %s ([Key] CHAR(64) NOT NULL ON CONFLICT REPLACE, [Value] TEXT, "
      "CONSTRAINT [] PRIMARY KEY ([Key]) ON CONFLICT REPLACE);");
}

int CLocalDatabaseSetting::Get(TextArg key, CString& value) {
  return FindOne("SELECT Value FROM %s WHERE Key=?", {key}, value,
                 [](const SqlRow& row) { return row.Text(0); });
}

int CLocalDatabaseSetting::Set(TextArg key, LPCWSTR value) {
  if (value == nullptr) return ExecSql("DELETE FROM %s WHERE Key=?", {key});
  return ExecSql("REPLACE INTO %s (Key, Value) VALUES (?, ?)", {key, WStringView(value)});
}

int CLocalDatabaseJTSendTextResult::CreateTable() {
  return ExecSql(
      "CREATE TABLE %s ([ID] INTEGER PRIMARY KEY ON CONFLICT REPLACE AUTOINCREMENT, [Lable] INT, "
      "[Text] TEXT, [DevIDNO] TEXT, [Success] TEXT, [Fail] TEXT, [Time] DATETIME);");
}

int CLocalDatabaseJTSendTextResult::Insert(const _tagQueryJTSendTextTask_S& task) {
  return Append(
      "INSERT INTO %s (Lable, Text, DevIDNO, Success, Fail, Time) VALUES (?, ?, ?, ?, ?, ?)",
      {task.Lable, task.Text, task.DevIDNO, task.Success, task.Fail, FormatSystemTime(task.Time)});
}

void CLocalDatabaseJTSendTextResult::ReadOldest(_tagQueryJTSendTextTask_S** tasks, int& count) {
  const CAutoLock guard(database().lock());
  handedOut_.clear();
  const auto keep = [&](const SqlRow& row) {
    handedOut_.push_back({merova::ParseStoredTime(row.Bytes(0)), row.Int(1), row.Text(2),
                          row.Text(3), row.Text(4), row.Text(5)});
  };
  if (ExecSql("SELECT Time, Lable, Text, DevIDNO, Success, Fail FROM %s ORDER BY ID LIMIT ?",
              {kRowsRead}, keep) != 0) {
    handedOut_.clear();
  }
  count = static_cast<int>(handedOut_.size());
  if (count != 0 && tasks != nullptr) *tasks = handedOut_.data();
}
