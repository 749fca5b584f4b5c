#include "merova/storage/address_table.h"

#include <utility>

using merova::SqlRow;

namespace {

// Marks the format of a row. Rows with a lower mark are ignored.
constexpr int kRowFormat = 20180808;

// Positions less than half a metre apart share a row.
int Snapped(int coordinate) { return coordinate / 4 * 4; }

}  // namespace

CLocalDatabaseMapAddress::CLocalDatabaseMapAddress(merova::Database& database, int mapType,
                                                   int language)
    : CLocalDatabaseBase(database, platform::Sprintf("TableAddressMap_%d_%d", mapType, language)) {}

int CLocalDatabaseMapAddress::CreateTable() {
  const int result = ExecSql(
      "CREATE TABLE %s ([JingDu] INT, [WeiDu] INT, [Address] TEXT, [City] TEXT, [Flag] INT, "
      "UNIQUE([JingDu], [WeiDu]) ON CONFLICT IGNORE);");
  if (result == 0) ExecSql("CREATE UNIQUE INDEX [JWD_%s] ON [%s] ([JingDu], [WeiDu]);");
  return result;
}

int CLocalDatabaseMapAddress::Insert(std::span<const _tagGPSAddressInfoEx_S* const> records) {
  return database().InTransaction([&] {
    for (const _tagGPSAddressInfoEx_S* record : records) {
      if (record == nullptr) continue;
      const int result =
          ExecSql("REPLACE INTO %s (JingDu, WeiDu, Address, City, Flag) VALUES (?, ?, ?, ?, ?)",
                  {Snapped(record->longitude), Snapped(record->latitude), record->address,
                   record->city, kRowFormat});
      if (result != 0) return result;
    }
    return 0;
  });
}

int CLocalDatabaseMapAddress::Find(int longitude, int latitude, CString& address, CString& city) {
  std::pair<CString, CString> texts;
  const int result = FindOne("SELECT Address, City FROM %s WHERE JingDu=? AND WeiDu=? AND Flag>=?",
                             {Snapped(longitude), Snapped(latitude), kRowFormat}, texts,
                             [](const SqlRow& row) { return std::pair(row.Text(0), row.Text(1)); });
  if (result == 0) std::tie(address, city) = std::move(texts);
  return result;
}
