#include "sirelle/alarm_actions.h"

#include <exception>

#include "merova/storage/local_database_mgr.h"

namespace sirelle {
namespace {

constexpr int kLastSecondOfDay = 24 * 60 * 60 - 1;

// Fields that are not named keep what the host put there.
void FillBuiltInAction(_tagAlarmBaseAction& action) {
  action.valid = 1;
  action.beginSecond = 0;
  action.endSecond = kLastSecondOfDay;
  action.transient = 0;
  action.previewA = 0;
  action.previewB = 0;
  action.previewC = 30;
  action.soundFile[0] = '\0';
  action.soundValue = 3;
  action.recordB = 30;
  action.flags = 0;
}

// Does not throw, so that a batch always reaches its commit.
bool Store(const _tagAlarmBaseAction& action) noexcept {
  try {
    return CLocalDatabaseMgr::GetInstance()->LAL_InsertData(action) == 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void LoadAlarmAction(_tagAlarmBaseAction& action) {
  CLocalDatabaseMgr& database = *CLocalDatabaseMgr::GetInstance();
  if (database.LAL_FindData(action) == 0) return;
  if (action.vehicleId != _tagAlarmBaseAction::kEveryVehicle) {
    action.vehicleId = _tagAlarmBaseAction::kEveryVehicle;
    if (database.LAL_FindData(action) == 0) return;
  }
  FillBuiltInAction(action);
}

bool StoreAlarmActions(std::span<const _tagAlarmBaseAction> actions) {
  if (actions.size() == 1) return Store(actions.front());

  // Whatever becomes of the begin, it is the commit that tells whether the rows are on disk.
  CLocalDatabaseMgr& database = *CLocalDatabaseMgr::GetInstance();
  database.LAL_Begin();
  bool stored = true;
  for (const _tagAlarmBaseAction& action : actions) stored &= Store(action);
  return database.LAL_Commit() == 0 && stored;
}

}  // namespace sirelle
