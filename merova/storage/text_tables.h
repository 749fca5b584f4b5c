// The tables of texts: settings and common texts by key, and the history of text messages.
#pragma once

#include <vector>

#include "merova/storage/capped_table.h"
#include "merova/storage/stored_records.h"

class CLocalDatabaseSetting : public CLocalDatabaseBase {
 public:
  explicit CLocalDatabaseSetting(merova::Database& database, std::string name = "TableSetting")
      : CLocalDatabaseBase(database, std::move(name)) {}

  // Leaves `value` as it is unless the result is 0.
  int Get(TextArg key, CString& value);
  // A null value deletes the key.
  int Set(TextArg key, LPCWSTR value);

 private:
  int CreateTable() override;
};

// Its keys are decimal numbers.
class CLocalDatabaseCommonText final : public CLocalDatabaseSetting {
 public:
  explicit CLocalDatabaseCommonText(merova::Database& database)
      : CLocalDatabaseSetting(database, "TableCommonText") {}
};

class CLocalDatabaseJTSendTextResult final : public merova::CappedTable {
 public:
  static constexpr int kMaxRows = 200;
  static constexpr int kRowsRead = 100;

  explicit CLocalDatabaseJTSendTextResult(merova::Database& database)
      : CappedTable(database, "TableJTSendTextHistory", kMaxRows) {}

  int Insert(const _tagQueryJTSendTextTask_S& task);
  // The oldest rows; none on failure. They live until the next call from any thread.
  void ReadOldest(_tagQueryJTSendTextTask_S** tasks, int& count);

 private:
  int CreateTable() override;

  std::vector<_tagQueryJTSendTextTask_S> handedOut_;  // under the database's lock
};
