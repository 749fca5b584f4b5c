// A tree control, an empty fleet, an empty push-to-talk table, and a request to show all vehicles.
#pragma once

#include <vector>

#include "merova/model/dispatch_groups.h"
#include "merova/settings/exported_array.h"
#include "merova/ui/tree_indexes.h"
#include "merova/ui/vehicle_tree.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/controls.h"
#include "tests/support/fleet_builder.h"

class TreeTest : public MerovaTest {
 protected:
  TreeTest() {
    test_fleet::SetServer({.v7 = false});
    Set(setting::kShowPlate, 0);
  }
  ~TreeTest() override {
    indexes_.DeleteTreeRootData(&tree_);
    table_.ReleaseAllGroup();
    CVehicleBaseMgr::GetInstance()->FreeDevInfo();
  }

  // With two channels, and one device of the same id whose IDNO is "D" and that id.
  _tagGPSVehiDevRelation& AddVehicle(int id, const char* name, int groupId, bool online = false) {
    test_fleet::Vehicle& vehicle = fleet_.AddVehicle(id, name, groupId);
    vehicle.info.channelCount = 2;
    _tagGPSVehiDevRelation& device = vehicle.AddDevice(id, "D" + std::to_string(id)).relation;
    device.online = online;
    return device;
  }

  void Fill() {
    fleet_.Load();
    FillCtrlVehicleInfo(&request_);
  }

  // The id of the item's vehicle, or 0, and the channel.
  std::pair<int, int> VehicleAt(HTREEITEM item) {
    int channel = 99;
    const int id = indexes_.GetVehicleFromItem(&tree_, item, channel).GetID();
    return {id, channel};
  }

  CTreeRootMgr& indexes_ = *CTreeRootMgr::GetInstance();
  CDispatchBaseMgr& table_ = *CDispatchBaseMgr::GetInstance();
  test_fleet::Fleet fleet_;
  test_controls::Tree tree_;
  _tagFillTreeParamEx_S request_{.pTreeCtrl = &tree_,
                                 .szRootName = _T("All"),
                                 .bShowVehicle = 1,
                                 .nFilterOnline = fleet_filter::kAll,
                                 .nFilterAny = fleet_filter::kAll,
                                 .nFilterState = fleet_filter::kAll};
};

// What a listing hands out; `list` takes the array and the count.
template <class T = int, class List>
std::vector<T> Listed(List list) {
  merova::ReceivedArray<T> array;
  list(&array.items, array.count);
  return {array.begin(), array.end()};
}
