// A table that keeps only its newest rows, which are those with the highest ID.
#pragma once

#include "merova/storage/table.h"

namespace merova {

// SQLite counts rows by visiting them all, so the count is taken once and then kept up to date.
// For that, rows come and go only through these methods.
class CappedTable : public CLocalDatabaseBase {
 protected:
  CappedTable(Database& database, std::string name, int cap)
      : CLocalDatabaseBase(database, std::move(name)), cap_(cap) {}

  // Runs an INSERT of one row that replaces none, and removes the rows beyond the cap.
  int Append(std::string_view insert, SqlValues values);

  // For a table whose rows have a unique Path. The first is Append in place of that path's row.
  int ReplacePath(WStringView path, std::string_view insert, SqlValues values);
  int DeletePath(WStringView path);

 private:
  int Delete(std::string_view sql, SqlValues values);
  void Trim();

  const int cap_;
  // Under the database's lock. `rows_` is right while the database is in that generation.
  int rows_ = 0;
  std::optional<int64_t> countedIn_;
};

}  // namespace merova
