// The cached addresses of one map type and language, by device position.
#pragma once

#include <span>

#include "merova/storage/stored_records.h"
#include "merova/storage/table.h"

class CLocalDatabaseMapAddress final : public CLocalDatabaseBase {
 public:
  CLocalDatabaseMapAddress(merova::Database& database, int mapType, int language);

  // All of them or none. Null records are skipped.
  int Insert(std::span<const _tagGPSAddressInfoEx_S* const> records);
  // Leaves the texts as they are unless the result is 0.
  int Find(int longitude, int latitude, CString& address, CString& city);

 private:
  int CreateTable() override;
};
