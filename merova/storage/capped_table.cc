#include "merova/storage/capped_table.h"

namespace merova {

int CappedTable::Append(std::string_view insert, SqlValues values) {
  return database().InTransaction([&] {
    const int result = ExecSql(insert, values);
    if (result == 0) {
      ++rows_;
      Trim();
    }
    return result;
  });
}

int CappedTable::ReplacePath(WStringView path, std::string_view insert, SqlValues values) {
  // The schema would replace the row by itself, but SQLite does not tell when it did.
  return database().InTransaction([&] {
    const int result = DeletePath(path);
    return result != 0 ? result : Append(insert, values);
  });
}

int CappedTable::DeletePath(WStringView path) {
  return Delete("DELETE FROM %s WHERE Path=?", {path});
}

int CappedTable::Delete(std::string_view sql, SqlValues values) {
  const CAutoLock guard(database().lock());
  const int result = ExecSql(sql, values);
  if (result == 0) rows_ -= database().Changes();
  return result;
}

// A failure here does not fail the insert; the next one catches up.
void CappedTable::Trim() {
  if (const int64_t generation = database().Generation(); generation != countedIn_) {
    if (GetCount(rows_) != 0) return;
    countedIn_ = generation;
  }
  if (rows_ > cap_) {
    Delete("DELETE FROM %s WHERE ID IN (SELECT ID FROM %s ORDER BY ID LIMIT ?)", {rows_ - cap_});
  }
}

}  // namespace merova
