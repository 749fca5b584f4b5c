// Tree items by the id of what they stand for. No lock. A null item is never held.
#pragma once

#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/controls.h"

namespace merova {

class ItemTable {
 public:
  // Both take a null item as the order to forget the id. The first replaces the item of an id, the
  // second keeps it; either way Contains knows both the old item and the new.
  void Set(int id, HTREEITEM item);
  void Add(int id, HTREEITEM item);

  HTREEITEM Find(int id) const;
  bool Contains(HTREEITEM item) const { return known_.contains(item); }
  // Ascending.
  std::vector<int> Ids() const;

 private:
  std::unordered_map<int, HTREEITEM> items_;
  std::unordered_set<HTREEITEM> known_;
};

// Groups that each have a table of their own, because one child can stand in several.
class GroupedItemTable {
 public:
  // A null item forgets the group with its children.
  void SetGroup(int groupId, HTREEITEM item);
  // Nothing for an unknown group.
  void AddChild(int groupId, int childId, HTREEITEM item);

  HTREEITEM FindGroup(int groupId) const;
  // Null for an unknown group.
  const ItemTable* Children(int groupId) const;
  HTREEITEM FindChild(int groupId, int childId) const;
  // In the group with the lowest id that has it.
  HTREEITEM FindFirstChild(int childId) const;
  bool ContainsGroup(HTREEITEM item) const;
  bool ContainsChild(HTREEITEM item) const;
  std::vector<int> Ids() const;

 private:
  struct Group {
    HTREEITEM item = nullptr;
    ItemTable children;
  };
  std::map<int, Group> groups_;
};

}  // namespace merova
