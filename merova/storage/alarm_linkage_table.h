// The alarm actions, one for each vehicle and alarm type.
//
// Five columns hold the action as fields joined by "|". The sound column is a text, unless the file
// name would not survive in one: then it is a blob of the same form, with the name's ANSI bytes.
#pragma once

#include "merova/storage/table.h"
#include "records/alarm_action.h"

class CLocalDatabaseAlarmLinkage final : public CLocalDatabaseBase {
 public:
  explicit CLocalDatabaseAlarmLinkage(merova::Database& database)
      : CLocalDatabaseBase(database, "TableAlarmLinkage") {}

  int Insert(const _tagAlarmBaseAction& action);
  int Delete(const _tagAlarmBaseAction& action);
  // Loads the row over the action. Flags are only ever set, and a field that the row lacks stays.
  int Find(_tagAlarmBaseAction& action);

  int Begin() { return database().Begin(); }
  int Commit() { return database().Commit(); }

 private:
  int CreateTable() override;
};
