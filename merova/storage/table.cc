#include "merova/storage/table.h"

using merova::SqlRow;

bool CLocalDatabaseBase::InitTable() {
  if (IsTableExist()) return true;
  CreateTable();
  return IsTableExist();
}

bool CLocalDatabaseBase::IsTableExist() {
  bool exists = false;
  ExecSql("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", {name_},
          [&](const SqlRow&) { exists = true; });
  return exists;
}

int CLocalDatabaseBase::GetCount(int& count) {
  return FindOne("SELECT COUNT(*) FROM %s", {}, count,
                 [](const SqlRow& row) { return row.Int(0); });
}

std::string CLocalDatabaseBase::Named(std::string_view sql) const {
  constexpr std::string_view kMark = "%s";
  std::string named(sql);
  for (size_t at = 0; (at = named.find(kMark, at)) != named.npos; at += name_.size()) {
    named.replace(at, kMark.size(), name_);
  }
  return named;
}
