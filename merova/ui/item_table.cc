/*
 * Remembers which tree item stands for which id, and answers the reverse question of whether an
 * item is known. ItemTable keeps a map for Find and a set for Contains, and Set and Add change
 * both together. GroupedItemTable holds one ItemTable for each group, so a group must be set
 * before its children can be added.
 */
#include "merova/ui/item_table.h"

#include <algorithm>

namespace merova {
namespace {

// Works for hashed and ordered maps alike. The result is a copy, so the table may change while a
// caller walks it.
template <class Map>
std::vector<int> SortedKeys(const Map& map) {
  std::vector<int> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  std::ranges::sort(keys);
  return keys;
}

}  // namespace

void ItemTable::Set(int id, HTREEITEM item) {
  if (item != nullptr) {
    items_[id] = item;
    known_.insert(item);
  } else {
    // Must precede the erase below, because Find needs the id to be there still. For an unknown id
    // it gives null, which is never in the set.
    known_.erase(Find(id));
    items_.erase(id);
  }
}

void ItemTable::Add(int id, HTREEITEM item) {
  // With id 7 held by item A, adding B leaves Find(7) at A while Contains(B) becomes true. A new
  // id or a null item goes to Set.
  if (item != nullptr && items_.contains(id)) {
    known_.insert(item);
  } else {
    Set(id, item);
  }
}

HTREEITEM ItemTable::Find(int id) const {
  const auto found = items_.find(id);
  return found != items_.end() ? found->second : nullptr;
}

std::vector<int> ItemTable::Ids() const { return SortedKeys(items_); }

void GroupedItemTable::SetGroup(int groupId, HTREEITEM item) {
  if (item != nullptr) {
    // Makes the group if it is new; a known one gets the new item and keeps its children.
    groups_[groupId].item = item;
  } else {
    groups_.erase(groupId);
  }
}

void GroupedItemTable::AddChild(int groupId, int childId, HTREEITEM item) {
  const auto found = groups_.find(groupId);
  if (found != groups_.end()) found->second.children.Add(childId, item);
}

HTREEITEM GroupedItemTable::FindGroup(int groupId) const {
  const auto found = groups_.find(groupId);
  return found != groups_.end() ? found->second.item : nullptr;
}

const ItemTable* GroupedItemTable::Children(int groupId) const {
  const auto found = groups_.find(groupId);
  return found != groups_.end() ? &found->second.children : nullptr;
}

HTREEITEM GroupedItemTable::FindChild(int groupId, int childId) const {
  const ItemTable* children = Children(groupId);
  return children != nullptr ? children->Find(childId) : nullptr;
}

HTREEITEM GroupedItemTable::FindFirstChild(int childId) const {
  // The map is ordered by group id, so the first hit is in the lowest group.
  for (const auto& [id, group] : groups_) {
    if (const HTREEITEM item = group.children.Find(childId)) return item;
  }
  return nullptr;
}

bool GroupedItemTable::ContainsGroup(HTREEITEM item) const {
  // Walks through all groups if need be, as there is no index by item.
  return std::ranges::any_of(groups_, [&](const auto& entry) { return entry.second.item == item; });
}

bool GroupedItemTable::ContainsChild(HTREEITEM item) const {
  return std::ranges::any_of(
      groups_, [&](const auto& entry) { return entry.second.children.Contains(item); });
}

std::vector<int> GroupedItemTable::Ids() const { return SortedKeys(groups_); }

}  // namespace merova
