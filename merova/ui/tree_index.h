// The index of one tree control: which item stands for which group, vehicle or member. It never
// touches the control. Made and destroyed by CTreeRootMgr. Safe from any thread.
//
// A fill enters what it inserts; the host enters its custom groups and any item of its own.
#pragma once

#include <atomic>

#include "common/mutex_lock.h"
#include "merova/settings/api.h"
#include "merova/ui/item_table.h"

namespace tree_item_type {
inline constexpr int kOther = -1;  // channels and all push-to-talk items too
inline constexpr int kRoot = 1;
inline constexpr int kGroup = 2;
inline constexpr int kVehicle = 3;  // also in a custom group
inline constexpr int kCustomGroup = 4;
}  // namespace tree_item_type

class MEROVA_API CTreeRootData {
 public:
  // No custom group can have this id. A question takes it for all of them, in ascending id.
  static constexpr int kAnyGroup = -1;

  // A null item forgets the id, and a custom or push-to-talk group with its children. A new item
  // for an id replaces the old one, which is still recognised.
  void SetRootItem(HTREEITEM item);
  void SetPttRootItem(HTREEITEM item);
  void SetGroupItem(int groupId, HTREEITEM item);
  void SetVehicleItem(int vehicleId, HTREEITEM item);
  void SetCustomGroupItem(int groupId, HTREEITEM item);
  void SetPttGroupItem(int groupId, HTREEITEM item);

  // Nothing before the group has its item. Here the first item of an id stays.
  void SetCustomGroupVehicleItem(int groupId, int vehicleId, HTREEITEM item);
  void SetPttMemberItem(int groupId, int memberId, HTREEITEM item);

  // Null when there is none.
  HTREEITEM FindRootItem() const;
  HTREEITEM FindPttRootItem() const;
  HTREEITEM FindGroupItem(int groupId) const;
  HTREEITEM FindVehicleItem(int vehicleId) const;
  HTREEITEM FindCustomGroupItem(int groupId) const;
  HTREEITEM FindCustomGroupVehicleItem(int groupId, int vehicleId) const;
  HTREEITEM FindPttGroupItem(int groupId) const;
  HTREEITEM FindPttMemberItem(int groupId, int memberId) const;

  // A null item is none of these. The Ex form takes the vehicles of custom groups too.
  int IsRootItem(HTREEITEM item) const;
  int IsPttRootItem(HTREEITEM item) const;
  int IsGroupItem(HTREEITEM item) const;
  int IsVehicleItem(HTREEITEM item) const;
  int IsVehicleItemEx(HTREEITEM item) const;
  int IsCustomGroupItem(HTREEITEM item, int groupId) const;
  int IsCustomGroupVehicleItem(HTREEITEM item, int groupId) const;
  int IsPttGroupItem(HTREEITEM item) const;
  int IsPttMemberItem(HTREEITEM item) const;

  // A `tree_item_type`.
  int GetItemType(HTREEITEM item) const;

  // Ascending ids, to be freed with LIBCOMMON_Release; `*array` is left alone when there are none.
  // For an unknown group `count` is left alone too.
  void GetAllGroupID(int** array, int& count) const;
  void GetAllVehicleID(int** array, int& count) const;
  void GetAllCustomGroupID(int** array, int& count) const;
  void GetAllPttGroupID(int** array, int& count) const;
  void GetAllCustomGroupVehicleID(int groupId, int** array, int& count) const;
  void GetAllPttMemberID(int groupId, int** array, int& count) const;

 private:
  friend class CTreeRootMgr;
  CTreeRootData() = default;
  ~CTreeRootData() = default;

  std::atomic<int> references_ = 1;

  mutable CMutexLock lock_;  // guards all below
  HTREEITEM root_ = nullptr;
  HTREEITEM pttRoot_ = nullptr;
  merova::ItemTable groups_;
  merova::ItemTable vehicles_;
  merova::GroupedItemTable customGroups_;
  merova::GroupedItemTable pttGroups_;
};
