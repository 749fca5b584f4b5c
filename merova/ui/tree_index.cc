#include "merova/ui/tree_index.h"

#include "merova/settings/exported_array.h"

void CTreeRootData::SetRootItem(HTREEITEM item) {
  const CAutoLock guard(&lock_);
  root_ = item;
}

void CTreeRootData::SetPttRootItem(HTREEITEM item) {
  const CAutoLock guard(&lock_);
  pttRoot_ = item;
}

void CTreeRootData::SetGroupItem(int groupId, HTREEITEM item) {
  const CAutoLock guard(&lock_);
  groups_.Set(groupId, item);
}

void CTreeRootData::SetVehicleItem(int vehicleId, HTREEITEM item) {
  const CAutoLock guard(&lock_);
  vehicles_.Set(vehicleId, item);
}

void CTreeRootData::SetCustomGroupItem(int groupId, HTREEITEM item) {
  const CAutoLock guard(&lock_);
  if (groupId != kAnyGroup) customGroups_.SetGroup(groupId, item);
}

void CTreeRootData::SetPttGroupItem(int groupId, HTREEITEM item) {
  const CAutoLock guard(&lock_);
  pttGroups_.SetGroup(groupId, item);
}

void CTreeRootData::SetCustomGroupVehicleItem(int groupId, int vehicleId, HTREEITEM item) {
  const CAutoLock guard(&lock_);
  customGroups_.AddChild(groupId, vehicleId, item);
}

void CTreeRootData::SetPttMemberItem(int groupId, int memberId, HTREEITEM item) {
  const CAutoLock guard(&lock_);
  pttGroups_.AddChild(groupId, memberId, item);
}

HTREEITEM CTreeRootData::FindRootItem() const {
  const CAutoLock guard(&lock_);
  return root_;
}

HTREEITEM CTreeRootData::FindPttRootItem() const {
  const CAutoLock guard(&lock_);
  return pttRoot_;
}

HTREEITEM CTreeRootData::FindGroupItem(int groupId) const {
  const CAutoLock guard(&lock_);
  return groups_.Find(groupId);
}

HTREEITEM CTreeRootData::FindVehicleItem(int vehicleId) const {
  const CAutoLock guard(&lock_);
  return vehicles_.Find(vehicleId);
}

HTREEITEM CTreeRootData::FindCustomGroupItem(int groupId) const {
  const CAutoLock guard(&lock_);
  return customGroups_.FindGroup(groupId);
}

HTREEITEM CTreeRootData::FindCustomGroupVehicleItem(int groupId, int vehicleId) const {
  const CAutoLock guard(&lock_);
  return groupId == kAnyGroup ? customGroups_.FindFirstChild(vehicleId)
                              : customGroups_.FindChild(groupId, vehicleId);
}

HTREEITEM CTreeRootData::FindPttGroupItem(int groupId) const {
  const CAutoLock guard(&lock_);
  return pttGroups_.FindGroup(groupId);
}

HTREEITEM CTreeRootData::FindPttMemberItem(int groupId, int memberId) const {
  const CAutoLock guard(&lock_);
  return pttGroups_.FindChild(groupId, memberId);
}

int CTreeRootData::IsRootItem(HTREEITEM item) const {
  const CAutoLock guard(&lock_);
  return item != nullptr && item == root_;
}

int CTreeRootData::IsPttRootItem(HTREEITEM item) const {
  const CAutoLock guard(&lock_);
  return item != nullptr && item == pttRoot_;
}

int CTreeRootData::IsGroupItem(HTREEITEM item) const {
  const CAutoLock guard(&lock_);
  return groups_.Contains(item);
}

int CTreeRootData::IsVehicleItem(HTREEITEM item) const {
  const CAutoLock guard(&lock_);
  return vehicles_.Contains(item);
}

int CTreeRootData::IsVehicleItemEx(HTREEITEM item) const {
  const CAutoLock guard(&lock_);
  return vehicles_.Contains(item) || customGroups_.ContainsChild(item);
}

int CTreeRootData::IsCustomGroupItem(HTREEITEM item, int groupId) const {
  const CAutoLock guard(&lock_);
  if (groupId == kAnyGroup) return customGroups_.ContainsGroup(item);
  return item != nullptr && item == customGroups_.FindGroup(groupId);
}

int CTreeRootData::IsCustomGroupVehicleItem(HTREEITEM item, int groupId) const {
  const CAutoLock guard(&lock_);
  if (groupId == kAnyGroup) return customGroups_.ContainsChild(item);
  const merova::ItemTable* vehicles = customGroups_.Children(groupId);
  return vehicles != nullptr && vehicles->Contains(item);
}

int CTreeRootData::IsPttGroupItem(HTREEITEM item) const {
  const CAutoLock guard(&lock_);
  return pttGroups_.ContainsGroup(item);
}

int CTreeRootData::IsPttMemberItem(HTREEITEM item) const {
  const CAutoLock guard(&lock_);
  return pttGroups_.ContainsChild(item);
}

int CTreeRootData::GetItemType(HTREEITEM item) const {
  const CAutoLock guard(&lock_);
  if (IsRootItem(item)) return tree_item_type::kRoot;
  if (IsGroupItem(item)) return tree_item_type::kGroup;
  if (IsVehicleItem(item)) return tree_item_type::kVehicle;
  if (IsCustomGroupItem(item, kAnyGroup)) return tree_item_type::kCustomGroup;
  if (IsCustomGroupVehicleItem(item, kAnyGroup)) return tree_item_type::kVehicle;
  return tree_item_type::kOther;
}

void CTreeRootData::GetAllGroupID(int** array, int& count) const {
  const CAutoLock guard(&lock_);
  merova::ExportArray(groups_.Ids(), array, count);
}

void CTreeRootData::GetAllVehicleID(int** array, int& count) const {
  const CAutoLock guard(&lock_);
  merova::ExportArray(vehicles_.Ids(), array, count);
}

void CTreeRootData::GetAllCustomGroupID(int** array, int& count) const {
  const CAutoLock guard(&lock_);
  merova::ExportArray(customGroups_.Ids(), array, count);
}

void CTreeRootData::GetAllPttGroupID(int** array, int& count) const {
  const CAutoLock guard(&lock_);
  merova::ExportArray(pttGroups_.Ids(), array, count);
}

void CTreeRootData::GetAllCustomGroupVehicleID(int groupId, int** array, int& count) const {
  const CAutoLock guard(&lock_);
  if (const merova::ItemTable* vehicles = customGroups_.Children(groupId)) {
    merova::ExportArray(vehicles->Ids(), array, count);
  }
}

void CTreeRootData::GetAllPttMemberID(int groupId, int** array, int& count) const {
  const CAutoLock guard(&lock_);
  if (const merova::ItemTable* members = pttGroups_.Children(groupId)) {
    merova::ExportArray(members->Ids(), array, count);
  }
}
