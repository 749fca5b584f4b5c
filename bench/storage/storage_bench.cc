#include <sqlite3.h>

#include "bench/support/ratio.h"
#include "merova/storage/image_tables.h"
#include "merova/storage/local_database_mgr.h"
#include "platform/file.h"
#include "tests/support/english_host.h"

namespace {

constexpr int kRound = 50;

// A server-file table in a database file of its own, filled once.
class ServerFiles {
 public:
  explicit ServerFiles(int rows) {
    table_.InitTable();
    database_->Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<?) "
        "INSERT INTO TableServerImage (VehiID, Channel, FileType, AlarmInfo, Time, Path) "
        "SELECT i%1000, 0, 1, 0, '2019-09-22 11:40:31', printf('D:\\%d\\%d.jpg', i%1000, i) FROM n",
        {rows});
    Insert();  // the first insert of a run counts the rows
  }

  void InsertRound(benchmark::State& state) {
    for (int i = 0; i < kRound; ++i) {
      if (Insert() != 0) return state.SkipWithError("an insert failed");
    }
  }

 private:
  int Insert() {
    const int vehicle = ++inserted_ * 37 % 1000;
    return table_.Insert(vehicle, {}, Formatted(_T("D:\\%d\\new%d.jpg"), vehicle, inserted_));
  }

  const test_files::TempFolder folder_;
  const std::unique_ptr<merova::Database> database_ =
      merova::Database::Open(folder_ / _T("user.db"));
  CLocalDatabaseServerImage table_{*database_};
  int inserted_ = 0;
};

void InsertAtCap(benchmark::State& state) {
  static ServerFiles files(CLocalDatabaseServerImage::kMaxRows);
  while (state.KeepRunningBatch(kRound)) files.InsertRound(state);
}

// Each round starts from 1,000 rows again, so the table never grows far beyond them.
void InsertIntoSmallTable(benchmark::State& state) {
  std::optional<ServerFiles> files;
  while (state.KeepRunningBatch(kRound)) {
    state.PauseTiming();
    files.emplace(1000);
    state.ResumeTiming();
    files->InsertRound(state);
  }
}

constexpr int kAddresses = 100'000;
constexpr int kStride = 7919;

int Longitude(int index) { return 113'000'000 + index % 400 * 1000; }
int Latitude(int index) { return 22'000'000 + index / 400 * 1000; }

CLocalDatabaseMgr& FilledCache() {
  [[maybe_unused]] static const int once = [] {
    test_host::StartInEnglish();
    CMgrConfig::GetInstance()->Init(1);
    std::vector<_tagGPSAddressInfoEx_S> records(kAddresses);
    std::vector<_tagGPSAddressInfoEx_S*> batch;
    for (int i = 0; i < kAddresses; ++i) {
      records[i] = {Longitude(i), Latitude(i),
                    Formatted(_T("%d Shennan Avenue, Futian, Shenzhen"), i), _T("Shenzhen")};
      batch.push_back(&records[i]);
    }
    return CLocalDatabaseMgr::GetInstance()->MA_BetchInsert(batch.data(), kAddresses);
  }();
  return *CLocalDatabaseMgr::GetInstance();
}

void CacheHit(benchmark::State& state) {
  CLocalDatabaseMgr& cache = FilledCache();
  int i = 0;
  for (auto _ : state) {
    i = (i + kStride) % kAddresses;
    CString address, city;
    if (cache.MA_FindAddressCity(Longitude(i), Latitude(i), address, city) != 0) {
      return state.SkipWithError("an address is missing");
    }
  }
}

void BareSelect(benchmark::State& state) {
  FilledCache();
  const CString path = CMgrConfig::GetInstance()->GetAppDataPath() + _T("\\quarlAddress.db");
  sqlite3* connection = nullptr;
  sqlite3_open16(platform::SystemPath(path).c_str(), &connection);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(
      connection, "SELECT Address, City, Flag FROM TableAddressMap_0_0 WHERE JingDu=? AND WeiDu=?",
      -1, &select, nullptr);
  int i = 0;
  for (auto _ : state) {
    i = (i + kStride) % kAddresses;
    sqlite3_bind_int(select, 1, Longitude(i));
    sqlite3_bind_int(select, 2, Latitude(i));
    if (sqlite3_step(select) != SQLITE_ROW) {
      state.SkipWithError("an address is missing");
      break;
    }
    benchmark::DoNotOptimize(sqlite3_column_text16(select, 0));
    benchmark::DoNotOptimize(sqlite3_column_text16(select, 1));
    sqlite3_reset(select);
  }
  sqlite3_finalize(select);
  sqlite3_close(connection);
}

const bench::Ratio kCappedInsert("capped-insert", 2, InsertAtCap, InsertIntoSmallTable);
const bench::Ratio kAddressCache("address-cache", 2, CacheHit, BareSelect);

}  // namespace
