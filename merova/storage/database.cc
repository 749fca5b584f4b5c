#include "merova/storage/database.h"

#include <sqlite3.h>

#include "platform/file.h"

namespace merova {
namespace {

struct Binder {
  sqlite3_stmt* statement;
  int index;

  int operator()(std::optional<int64_t> number) const {
    return number ? sqlite3_bind_int64(statement, index, *number)
                  : sqlite3_bind_null(statement, index);
  }
  // Not as UTF-16, where SQLite would take a leading U+FEFF or U+FFFE for a byte order mark.
  int operator()(WStringView text) const {
    return (*this)(std::string_view(platform::Encode(CP_UTF8, text)));
  }
  // A null pointer would bind NULL.
  int operator()(std::string_view text) const {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  int operator()(Blob blob) const {
    return sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(),
                               SQLITE_TRANSIENT);
  }
};

int Run(sqlite3_stmt* statement, SqlValues values, const Database::RowHandler& onRow) {
  // Until it is reset, a statement keeps its lock on the file.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset(statement, sqlite3_reset);
  int index = 0;
  for (const SqlValue& value : values) {
    if (const int result = std::visit(Binder{statement, ++index}, value)) return result;
  }
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (onRow) onRow(SqlRow(statement));
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace

int SqlRow::Int(int column) const { return sqlite3_column_int(statement_, column); }

CString SqlRow::Text(int column) const {
  return static_cast<LPCWSTR>(sqlite3_column_text16(statement_, column));
}

bool SqlRow::IsBlob(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_BLOB;
}

std::string SqlRow::Bytes(int column) const {
  const void* data = IsBlob(column) ? sqlite3_column_blob(statement_, column)
                                    : sqlite3_column_text(statement_, column);
  if (data == nullptr) return {};
  return std::string(static_cast<const char*>(data), sqlite3_column_bytes(statement_, column));
}

std::unique_ptr<Database> Database::Open(WStringView path) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open16(platform::SystemPath(path).c_str(), &connection);
  return Adopt(result, connection);
}

std::unique_ptr<Database> Database::OpenReadOnly(WStringView path) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(platform::Encode(CP_UTF8, platform::SystemPath(path)).c_str(),
                                     &connection, SQLITE_OPEN_READONLY, nullptr);
  return Adopt(result, connection);
}

std::unique_ptr<Database> Database::Adopt(int openResult, sqlite3* connection) {
  // A failed open leaves a connection to close too.
  std::unique_ptr<Database> database(new Database(connection));
  if (openResult != SQLITE_OK) database.reset();
  return database;
}

Database::~Database() {
  for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(connection_);
}

int Database::Execute(std::string_view sql, SqlValues values, const RowHandler& onRow) {
  const CAutoLock guard(&lock_);
  sqlite3_stmt* statement = nullptr;
  int result = Prepare(sql, statement);
  if (result == SQLITE_OK) result = Run(statement, values, onRow);
  if (result != SQLITE_OK) ++failures_;
  return result;
}

int Database::Prepare(std::string_view sql, sqlite3_stmt*& statement) {
  if (const auto known = statements_.find(sql); known != statements_.end()) {
    statement = known->second;
    return SQLITE_OK;
  }
  const int result = sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()),
                                        &statement, nullptr);
  if (result == SQLITE_OK) statements_.emplace(sql, statement);
  return result;
}

int Database::Changes() const { return sqlite3_changes(connection_); }

int Database::Begin() { return Execute("BEGIN TRANSACTION"); }

int Database::Commit() {
  const CAutoLock guard(&lock_);
  const int result = Execute("COMMIT TRANSACTION");
  if (result != SQLITE_OK) RollBack();
  return result;
}

void Database::RollBack() {
  ++failures_;
  if (!sqlite3_get_autocommit(connection_)) Execute("ROLLBACK TRANSACTION");
}

int Database::InTransaction(const std::function<int()>& work) {
  const CAutoLock guard(&lock_);
  if (!sqlite3_get_autocommit(connection_)) return work();
  if (const int result = Begin()) return result;
  const int result = work();
  if (result == SQLITE_OK) return Commit();
  RollBack();
  return result;
}

int64_t Database::Generation() {
  const CAutoLock guard(&lock_);
  int64_t foreignWrites = 0;
  Execute("PRAGMA data_version", {}, [&](const SqlRow& row) { foreignWrites = row.Int(0); });
  return foreignWrites + failures_;
}

}  // namespace merova
