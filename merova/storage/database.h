// One SQLite connection, and the only place that calls SQLite. Safe from any thread.
//
// Results are SQLite's codes: 0 is success. Nothing waits for another process's lock.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/mutex_lock.h"
#include "platform/mfc/string.h"

struct sqlite3;
struct sqlite3_stmt;

namespace merova {

// Bytes that no encoding may touch.
struct Blob {
  std::string_view bytes;
};

// The values for a statement's question marks, in order. 8-bit text is UTF-8.
using SqlValue = std::variant<std::optional<int64_t>, WStringView, std::string_view, Blob>;
using SqlValues = std::initializer_list<SqlValue>;

// A row of a result, valid during the call that gets it. A null cell is 0 or empty.
class SqlRow {
 public:
  explicit SqlRow(sqlite3_stmt* statement) : statement_(statement) {}

  int Int(int column) const;
  CString Text(int column) const;
  bool IsBlob(int column) const;
  // A blob as it is, anything else as UTF-8.
  std::string Bytes(int column) const;

 private:
  sqlite3_stmt* statement_;
};

class Database {
 public:
  using RowHandler = std::function<void(const SqlRow&)>;

  // Both give null when the file cannot be opened; a damaged one shows only in use. The first
  // creates a missing file, with UTF-16 texts.
  static std::unique_ptr<Database> Open(WStringView path);
  static std::unique_ptr<Database> OpenReadOnly(WStringView path);
  // An open transaction is rolled back.
  ~Database();

  // One statement. It stays prepared, so its text must hold no values. `onRow` must not use the
  // database.
  int Execute(std::string_view sql, SqlValues values = {}, const RowHandler& onRow = nullptr);
  // The rows that the last write changed; hold lock() from the write to here.
  int Changes() const;

  int Begin();
  // Ends the transaction in any case: left open, it would swallow every later write.
  int Commit();
  // Runs `work` with no other thread in between. Unless a transaction is open already, it is one
  // of its own, which is kept only when `work` returns 0.
  int InTransaction(const std::function<int()>& work);

  // Differs from an earlier value when rows may have changed unseen since: another connection
  // wrote, or a failure undid something.
  int64_t Generation();

  CMutexLock* lock() { return &lock_; }

 private:
  explicit Database(sqlite3* connection) : connection_(connection) {}
  static std::unique_ptr<Database> Adopt(int openResult, sqlite3* connection);

  int Prepare(std::string_view sql, sqlite3_stmt*& statement);
  void RollBack();

  CMutexLock lock_;  // guards all below
  sqlite3* const connection_;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
  int64_t failures_ = 0;
};

}  // namespace merova
