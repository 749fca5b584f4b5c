// What a CLocalDatabaseMgr has open. Private to the files that define its methods.
#pragma once

#include <memory>

#include "merova/settings/settings_database.h"
#include "merova/storage/address_table.h"
#include "merova/storage/alarm_linkage_table.h"
#include "merova/storage/image_tables.h"
#include "merova/storage/local_database_mgr.h"
#include "merova/storage/region_table.h"
#include "merova/storage/text_tables.h"

namespace merova {

// The result of most methods when their table is not there.
inline constexpr int kNoTable = 1;

// The place of one table. Safe from any thread: who took a table out may go on using it while it
// is replaced.
template <class Table>
class TableSlot {
 public:
  // Leaves the slot empty when the table neither exists nor can be created.
  template <class... Args>
  void Open(Args&&... args) {
    auto table = std::make_shared<Table>(args...);
    if (!table->InitTable()) table.reset();
    const CAutoLock guard(&lock_);
    table_ = std::move(table);
  }

  std::shared_ptr<Table> Get() {
    const CAutoLock guard(&lock_);
    return table_;
  }

  // The method's result, or kNoTable.
  template <class Method, class... Args>
  int Call(Method method, Args&&... args) {
    const auto table = Get();
    return table ? std::invoke(method, *table, args...) : kNoTable;
  }

 private:
  CMutexLock lock_;
  std::shared_ptr<Table> table_;
};

}  // namespace merova

struct CLocalDatabaseMgr::Tables final : merova::SettingsDatabase {
  std::optional<CString> ReadSetting(const CString& key, const CString& fallback) override;
  bool WriteSetting(const CString& key, LPCTSTR value) override;

  CMutexLock openLock;  // guards the three pointers; a table is used without it
  std::unique_ptr<merova::Database> appDatabase;
  std::unique_ptr<merova::Database> addressDatabase;
  std::unique_ptr<merova::Database> userDatabase;

  merova::TableSlot<CLocalDatabaseClientImage> captures;
  merova::TableSlot<CLocalDatabaseServerImage> serverFiles;
  merova::TableSlot<CLocalDatabaseAlarmLinkage> alarmLinkage;
  merova::TableSlot<CLocalDatabaseMapAddress> addresses;
  merova::TableSlot<CLocalDatabaseAdminRegion> regions;
  merova::TableSlot<CLocalDatabaseSetting> settings;
  merova::TableSlot<CLocalDatabaseCommonText> commonTexts;
  merova::TableSlot<CLocalDatabaseJTSendTextResult> textHistory;
};
