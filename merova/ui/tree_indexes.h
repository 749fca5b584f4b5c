// The index of each of the host's tree controls. Safe from any thread, but GetVehicleFromItem
// sends messages, and so belongs to the thread of the control.
//
// A control is known by its address, so the host deletes the index before the control goes.
#pragma once

#include <map>

#include "merova/model/vehicle_handle.h"
#include "merova/settings/static_object.h"
#include "merova/ui/tree_index.h"
#include "platform/mfc/tree_ctrl.h"

DECLARE_SINGLETON(MEROVA_API, CTreeRootMgr);

class MEROVA_API CTreeRootMgr : public CStaticObject<CTreeRootMgr> {
 public:
  // 0, and a line in the log, when the control has one already.
  int CreateTreeRootData(CTreeCtrl* tree);
  void DeleteTreeRootData(CTreeCtrl* tree);
  // Null, or an index that outlives its deletion until it is handed to FindUseFinish. That makes
  // the pointer null only when it destroys the index.
  CTreeRootData* FindTreeRootData(CTreeCtrl* tree);
  void FindUseFinish(CTreeRootData*& index);

  // The vehicle of a vehicle's, a member's or a channel's item. `channel` is -1 unless it is the
  // last. The item of a vehicle that has left the registry must be gone by now.
  CVehicleFunc GetVehicleFromItem(CTreeCtrl* tree, HTREEITEM item, int& channel);

  // The operations of CTreeRootData, on the control's index. Without one they do nothing, and give
  // 0, null or tree_item_type::kOther.
  void SetRootItem(CTreeCtrl* tree, HTREEITEM item);
  void SetPttRootItem(CTreeCtrl* tree, HTREEITEM item);
  void SetGroupItem(CTreeCtrl* tree, int groupId, HTREEITEM item);
  void SetVehicleItem(CTreeCtrl* tree, int vehicleId, HTREEITEM item);
  void SetCustomGroupItem(CTreeCtrl* tree, int groupId, HTREEITEM item);
  void SetPttGroupItem(CTreeCtrl* tree, int groupId, HTREEITEM item);

  void SetCustomGroupVehicleItem(CTreeCtrl* tree, int groupId, int vehicleId, HTREEITEM item);
  void SetPttMemberItem(CTreeCtrl* tree, int groupId, int memberId, HTREEITEM item);

  HTREEITEM FindRootItem(CTreeCtrl* tree);
  HTREEITEM FindPttRootItem(CTreeCtrl* tree);
  HTREEITEM FindGroupItem(CTreeCtrl* tree, int groupId);
  HTREEITEM FindVehicleItem(CTreeCtrl* tree, int vehicleId);
  HTREEITEM FindCustomGroupItem(CTreeCtrl* tree, int groupId);
  HTREEITEM FindCustomGroupVehicleItem(CTreeCtrl* tree, int groupId, int vehicleId);
  HTREEITEM FindPttGroupItem(CTreeCtrl* tree, int groupId);
  HTREEITEM FindPttMemberItem(CTreeCtrl* tree, int groupId, int memberId);

  int IsRootItem(CTreeCtrl* tree, HTREEITEM item);
  int IsPttRootItem(CTreeCtrl* tree, HTREEITEM item);
  int IsGroupItem(CTreeCtrl* tree, HTREEITEM item);
  int IsVehicleItem(CTreeCtrl* tree, HTREEITEM item);
  int IsVehicleItemEx(CTreeCtrl* tree, HTREEITEM item);
  int IsCustomGroupItem(CTreeCtrl* tree, HTREEITEM item, int groupId);
  int IsCustomGroupVehicleItem(CTreeCtrl* tree, HTREEITEM item, int groupId);
  int IsPttGroupItem(CTreeCtrl* tree, HTREEITEM item);
  int IsPttMemberItem(CTreeCtrl* tree, HTREEITEM item);

  int GetItemType(CTreeCtrl* tree, HTREEITEM item);

  void GetAllGroupID(CTreeCtrl* tree, int** array, int& count);
  void GetAllVehicleID(CTreeCtrl* tree, int** array, int& count);
  void GetAllCustomGroupID(CTreeCtrl* tree, int** array, int& count);
  void GetAllPttGroupID(CTreeCtrl* tree, int** array, int& count);
  void GetAllCustomGroupVehicleID(CTreeCtrl* tree, int groupId, int** array, int& count);
  void GetAllPttMemberID(CTreeCtrl* tree, int groupId, int** array, int& count);

 private:
  friend class CStaticObject<CTreeRootMgr>;
  CTreeRootMgr() = default;
  ~CTreeRootMgr();

  // Needs `lock_`.
  CTreeRootData* FindTreeRootDataNoRef(CTreeCtrl* tree);
  template <class Operation, class... Args>
  auto Forward(CTreeCtrl* tree, Operation operation, Args&... args);

  CMutexLock lock_;                               // taken before the lock of any index
  std::map<CTreeCtrl*, CTreeRootData*> indexes_;  // each entry holds a reference
};
