/*
 * Finds the index of a tree control by the control's address and runs the index's own operation on
 * it while `lock_` is held. DeleteTreeRootData removes an index under the same lock, so none can
 * vanish in the middle of a forwarded call. A caller that keeps an index beyond one call counts a
 * reference with FindTreeRootData and drops it with FindUseFinish; the index goes with its last
 * reference. CreateTreeRootData has to come first, because items set for a control without an
 * index are lost.
 */
#include "merova/ui/tree_indexes.h"

#include <optional>

#include "common/log_file.h"
#include "merova/model/dispatch_groups.h"

namespace {

// Nothing when the item stands for neither a vehicle nor a member.
std::optional<CVehicleFunc> VehicleOf(const CTreeCtrl& tree, const CTreeRootData& index,
                                      HTREEITEM item) {
  // The data of a vehicle's item is a pointer while a member's is only an id, so the index must
  // settle the kind of item before the data is cast.
  if (index.IsVehicleItemEx(item)) return reinterpret_cast<CVehicleBase*>(tree.GetItemData(item));
  if (!index.IsPttMemberItem(item)) return std::nullopt;
  // A member is looked up by two ids: its own, and that of its group, which is the data of the
  // parent item.
  const int groupId = static_cast<int>(tree.GetItemData(tree.GetParentItem(item)));
  return merova::DispatchGroups().GetVehicle(groupId, static_cast<int>(tree.GetItemData(item)));
}

}  // namespace

// Drops the map's own references only: an index that a caller of FindTreeRootData still holds is
// not deleted here.
CTreeRootMgr::~CTreeRootMgr() {
  for (auto& [tree, index] : indexes_) FindUseFinish(index);
}

int CTreeRootMgr::CreateTreeRootData(CTreeCtrl* tree) {
  const CAutoLock guard(&lock_);
  if (indexes_.contains(tree)) {
    WriteLog(GetGlobalLog(), kLogNotable, _T("%s ret:false"),
             _T("CTreeRootMgr::CreateTreeRootData"));
    return 0;
  }
  // The new index starts with a count of 1, which is already the map's reference, so nothing is
  // added here.
  indexes_[tree] = new CTreeRootData;
  return 1;
}

void CTreeRootMgr::DeleteTreeRootData(CTreeCtrl* tree) {
  const CAutoLock guard(&lock_);
  // The entry leaves the map even while somebody holds the index. With one holder the count falls
  // from 2 to 1 and the index lives on; without one it falls to 0 and the index is deleted here.
  // An unknown control gives an empty node, and nothing happens.
  if (const auto entry = indexes_.extract(tree)) FindUseFinish(entry.mapped());
}

// Uses find because operator[] would enter a null index for an unknown control, and
// CreateTreeRootData would then refuse to make a real one.
CTreeRootData* CTreeRootMgr::FindTreeRootDataNoRef(CTreeCtrl* tree) {
  const auto found = indexes_.find(tree);
  return found != indexes_.end() ? found->second : nullptr;
}

CTreeRootData* CTreeRootMgr::FindTreeRootData(CTreeCtrl* tree) {
  const CAutoLock guard(&lock_);
  CTreeRootData* index = FindTreeRootDataNoRef(tree);
  // Counted before the lock is released; otherwise another thread could drop the last reference
  // between the lookup and the count.
  if (index != nullptr) ++index->references_;
  return index;
}

// Takes no lock of its own: the atomic decrement lets just one caller see 0 and delete. Even when
// the pointer keeps its value, the caller has given up its reference and must not use the index
// through it again.
void CTreeRootMgr::FindUseFinish(CTreeRootData*& index) {
  if (index != nullptr && --index->references_ == 0) delete std::exchange(index, nullptr);
}

// Tries the item itself, then its parent. The control is asked while `lock_` is held: from another
// thread the messages would wait for the control's thread, which may itself be waiting for that
// lock.
CVehicleFunc CTreeRootMgr::GetVehicleFromItem(CTreeCtrl* tree, HTREEITEM item, int& channel) {
  channel = -1;
  const CAutoLock guard(&lock_);
  const CTreeRootData* index = FindTreeRootDataNoRef(tree);
  if (tree == nullptr || index == nullptr) return {};
  if (const auto own = VehicleOf(*tree, *index, item)) return *own;
  // A top-level item has a null parent, which counts as neither a vehicle nor a member, so the
  // search ends there.
  const auto above = VehicleOf(*tree, *index, tree->GetParentItem(item));
  if (!above) return {};
  // Only the child of a vehicle or member gets this far. A child whose data is 2 gives the vehicle
  // above it and channel 2; the vehicle's own item has returned earlier with -1.
  channel = static_cast<int>(tree->GetItemData(item));
  return *above;
}

// The arguments are taken by reference so that an output such as `count` reaches the caller's
// variable and not a copy. `Result()` is 0 for an int, null for an item and also valid for void,
// so one body serves all these operations.
template <class Operation, class... Args>
auto CTreeRootMgr::Forward(CTreeCtrl* tree, Operation operation, Args&... args) {
  const CAutoLock guard(&lock_);
  CTreeRootData* index = FindTreeRootDataNoRef(tree);
  using Result = decltype((index->*operation)(args...));
  return index != nullptr ? (index->*operation)(args...) : Result();
}

void CTreeRootMgr::SetRootItem(CTreeCtrl* tree, HTREEITEM item) {
  Forward(tree, &CTreeRootData::SetRootItem, item);
}

void CTreeRootMgr::SetPttRootItem(CTreeCtrl* tree, HTREEITEM item) {
  Forward(tree, &CTreeRootData::SetPttRootItem, item);
}

void CTreeRootMgr::SetGroupItem(CTreeCtrl* tree, int groupId, HTREEITEM item) {
  Forward(tree, &CTreeRootData::SetGroupItem, groupId, item);
}

void CTreeRootMgr::SetVehicleItem(CTreeCtrl* tree, int vehicleId, HTREEITEM item) {
  Forward(tree, &CTreeRootData::SetVehicleItem, vehicleId, item);
}

void CTreeRootMgr::SetCustomGroupItem(CTreeCtrl* tree, int groupId, HTREEITEM item) {
  Forward(tree, &CTreeRootData::SetCustomGroupItem, groupId, item);
}

void CTreeRootMgr::SetPttGroupItem(CTreeCtrl* tree, int groupId, HTREEITEM item) {
  Forward(tree, &CTreeRootData::SetPttGroupItem, groupId, item);
}

void CTreeRootMgr::SetCustomGroupVehicleItem(CTreeCtrl* tree, int groupId, int vehicleId,
                                             HTREEITEM item) {
  Forward(tree, &CTreeRootData::SetCustomGroupVehicleItem, groupId, vehicleId, item);
}

void CTreeRootMgr::SetPttMemberItem(CTreeCtrl* tree, int groupId, int memberId, HTREEITEM item) {
  Forward(tree, &CTreeRootData::SetPttMemberItem, groupId, memberId, item);
}

// Null does not tell a control without an index from an index without this item.
HTREEITEM CTreeRootMgr::FindRootItem(CTreeCtrl* tree) {
  return Forward(tree, &CTreeRootData::FindRootItem);
}

HTREEITEM CTreeRootMgr::FindPttRootItem(CTreeCtrl* tree) {
  return Forward(tree, &CTreeRootData::FindPttRootItem);
}

HTREEITEM CTreeRootMgr::FindGroupItem(CTreeCtrl* tree, int groupId) {
  return Forward(tree, &CTreeRootData::FindGroupItem, groupId);
}

HTREEITEM CTreeRootMgr::FindVehicleItem(CTreeCtrl* tree, int vehicleId) {
  return Forward(tree, &CTreeRootData::FindVehicleItem, vehicleId);
}

HTREEITEM CTreeRootMgr::FindCustomGroupItem(CTreeCtrl* tree, int groupId) {
  return Forward(tree, &CTreeRootData::FindCustomGroupItem, groupId);
}

HTREEITEM CTreeRootMgr::FindCustomGroupVehicleItem(CTreeCtrl* tree, int groupId, int vehicleId) {
  return Forward(tree, &CTreeRootData::FindCustomGroupVehicleItem, groupId, vehicleId);
}

HTREEITEM CTreeRootMgr::FindPttGroupItem(CTreeCtrl* tree, int groupId) {
  return Forward(tree, &CTreeRootData::FindPttGroupItem, groupId);
}

HTREEITEM CTreeRootMgr::FindPttMemberItem(CTreeCtrl* tree, int groupId, int memberId) {
  return Forward(tree, &CTreeRootData::FindPttMemberItem, groupId, memberId);
}

int CTreeRootMgr::IsRootItem(CTreeCtrl* tree, HTREEITEM item) {
  return Forward(tree, &CTreeRootData::IsRootItem, item);
}

int CTreeRootMgr::IsPttRootItem(CTreeCtrl* tree, HTREEITEM item) {
  return Forward(tree, &CTreeRootData::IsPttRootItem, item);
}

int CTreeRootMgr::IsGroupItem(CTreeCtrl* tree, HTREEITEM item) {
  return Forward(tree, &CTreeRootData::IsGroupItem, item);
}

int CTreeRootMgr::IsVehicleItem(CTreeCtrl* tree, HTREEITEM item) {
  return Forward(tree, &CTreeRootData::IsVehicleItem, item);
}

int CTreeRootMgr::IsVehicleItemEx(CTreeCtrl* tree, HTREEITEM item) {
  return Forward(tree, &CTreeRootData::IsVehicleItemEx, item);
}

int CTreeRootMgr::IsCustomGroupItem(CTreeCtrl* tree, HTREEITEM item, int groupId) {
  return Forward(tree, &CTreeRootData::IsCustomGroupItem, item, groupId);
}

int CTreeRootMgr::IsCustomGroupVehicleItem(CTreeCtrl* tree, HTREEITEM item, int groupId) {
  return Forward(tree, &CTreeRootData::IsCustomGroupVehicleItem, item, groupId);
}

int CTreeRootMgr::IsPttGroupItem(CTreeCtrl* tree, HTREEITEM item) {
  return Forward(tree, &CTreeRootData::IsPttGroupItem, item);
}

int CTreeRootMgr::IsPttMemberItem(CTreeCtrl* tree, HTREEITEM item) {
  return Forward(tree, &CTreeRootData::IsPttMemberItem, item);
}

// Does not use Forward, whose answer without an index would be 0, while kOther is -1.
int CTreeRootMgr::GetItemType(CTreeCtrl* tree, HTREEITEM item) {
  const CAutoLock guard(&lock_);
  const CTreeRootData* index = FindTreeRootDataNoRef(tree);
  return index != nullptr ? index->GetItemType(item) : tree_item_type::kOther;
}

// Without an index neither output is written, so the caller sets `count` to 0 beforehand if it
// means to read it afterwards. The same holds for the other lists below.
void CTreeRootMgr::GetAllGroupID(CTreeCtrl* tree, int** array, int& count) {
  Forward(tree, &CTreeRootData::GetAllGroupID, array, count);
}

void CTreeRootMgr::GetAllVehicleID(CTreeCtrl* tree, int** array, int& count) {
  Forward(tree, &CTreeRootData::GetAllVehicleID, array, count);
}

void CTreeRootMgr::GetAllCustomGroupID(CTreeCtrl* tree, int** array, int& count) {
  Forward(tree, &CTreeRootData::GetAllCustomGroupID, array, count);
}

void CTreeRootMgr::GetAllPttGroupID(CTreeCtrl* tree, int** array, int& count) {
  Forward(tree, &CTreeRootData::GetAllPttGroupID, array, count);
}

void CTreeRootMgr::GetAllCustomGroupVehicleID(CTreeCtrl* tree, int groupId, int** array,
                                              int& count) {
  Forward(tree, &CTreeRootData::GetAllCustomGroupVehicleID, groupId, array, count);
}

void CTreeRootMgr::GetAllPttMemberID(CTreeCtrl* tree, int groupId, int** array, int& count) {
  Forward(tree, &CTreeRootData::GetAllPttMemberID, groupId, array, count);
}
