// What the last merge of the user's fleet changed, so that the host can update its tree item by
// item. Safe from any thread. Its lock comes after the registry's, and it calls nothing under it.
#pragma once

#include <map>
#include <vector>

#include "common/mutex_lock.h"
#include "merova/model/vehicle_handle.h"
#include "merova/settings/static_object.h"
#include "records/fleet_reports.h"

class CDevGroup;

DECLARE_SINGLETON(, CChangeInfoTracker);

class CChangeInfoTracker : public CStaticObject<CChangeInfoTracker> {
 public:
  // Both by id.
  using Groups = std::map<int, CDevGroup*>;
  using Vehicles = std::map<int, CVehicleFunc>;

  // A merge calls these three in this order, each before it changes what is stored.
  void Reset();
  void CompareGroups(const Groups& stored, const Groups& listed);
  void CompareVehicles(const Vehicles& stored, const Vehicles& listed);

  // See CVehicleBaseMgr::GetChangeInfo.
  int GetChangeInfo(_tagChangeInfo_S** array, int& count) const;

 private:
  friend class CStaticObject<CChangeInfoTracker>;
  CChangeInfoTracker() = default;
  ~CChangeInfoTracker() = default;

  mutable CMutexLock lock_;
  bool needsFullReload_ = false;
  std::vector<_tagChangeInfo_S> changes_;
};
