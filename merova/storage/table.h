// What the tables of the local databases have in common. A table does not own its database, which
// must outlive it. Safe from any thread.
//
// Unless a method says otherwise it returns 0 on success, else SQLite's code.
#pragma once

#include <optional>
#include <string>

#include "merova/storage/database.h"

class CLocalDatabaseBase {
 public:
  // The result for a row that is not there.
  static constexpr int kNotFound = 1;

  virtual ~CLocalDatabaseBase() = default;

  // Creates the table when it is missing. False when it is still missing.
  bool InitTable();
  bool IsTableExist();
  // Leaves `count` as it is on failure.
  int GetCount(int& count);

 protected:
  CLocalDatabaseBase(merova::Database& database, std::string name)
      : database_(database), name_(std::move(name)) {}

  virtual int CreateTable() = 0;

  // The statement with the table's name in place of every "%s".
  std::string Named(std::string_view sql) const;
  int ExecSql(std::string_view sql, merova::SqlValues values = {},
              const merova::Database::RowHandler& onRow = nullptr) {
    return database_.Execute(Named(sql), values, onRow);
  }

  // Sets `value` to what `read` makes of the query's only row; kNotFound, with nothing set, when
  // there is none or more than one.
  template <class T, class Reader>
  int FindOne(std::string_view sql, merova::SqlValues values, T& value, const Reader& read) {
    std::optional<T> first;
    int rows = 0;
    const int result = ExecSql(sql, values, [&](const merova::SqlRow& row) {
      if (++rows == 1) first = read(row);
    });
    if (result != 0) return result;
    if (rows != 1) return kNotFound;
    value = std::move(*first);
    return 0;
  }

  merova::Database& database() const { return database_; }

 private:
  merova::Database& database_;
  const std::string name_;
};
