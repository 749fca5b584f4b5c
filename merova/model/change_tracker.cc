#include "merova/model/change_tracker.h"

#include <optional>

#include "merova/model/group.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/settings/exported_array.h"

namespace {

using Changes = std::vector<_tagChangeInfo_S>;
using Groups = CChangeInfoTracker::Groups;

// Nothing when a list of changes cannot describe the difference.
std::optional<Changes> GroupChanges(const Groups& stored, const Groups& listed) {
  if (stored.empty()) return std::nullopt;
  for (const auto& [id, group] : stored) {
    const auto found = listed.find(id);
    if (found == listed.end() || found->second->record().parentId != group->record().parentId) {
      return std::nullopt;
    }
  }
  Changes changes;
  for (const auto& [id, group] : listed) {
    const auto found = stored.find(id);
    if (found == stored.end()) {
      if (!merova::Registry().CheckGroupID(group->record().parentId)) return std::nullopt;
      changes.push_back({change_flag::kGroup | change_flag::kAdded, id});
    } else if (found->second->GetGroupName() != group->GetGroupName()) {
      changes.push_back({change_flag::kGroup | change_flag::kRenamed, id});
    }
  }
  return changes;
}

bool HaveSameChannels(const CVehicleBase& a, const CVehicleBase& b) {
  const int count = a.GetChnCount();
  if (count != b.GetChnCount()) return false;
  for (int index = 0; index < count; ++index) {
    if (a.GetChnName(index) != b.GetChnName(index)) return false;
  }
  return true;
}

// The flags of what differs.
int CompareVehicle(const CVehicleBase& stored, const CVehicleBase& listed) {
  return (stored.GetNameWithColor() != listed.GetNameWithColor() ? change_flag::kRenamed : 0) |
         (HaveSameChannels(stored, listed) ? 0 : change_flag::kChannels) |
         (stored.GetGroup() != listed.GetGroup() ? change_flag::kMoved : 0);
}

}  // namespace

void CChangeInfoTracker::Reset() {
  const CAutoLock guard(&lock_);
  needsFullReload_ = false;
  changes_.clear();
}

void CChangeInfoTracker::CompareGroups(const Groups& stored, const Groups& listed) {
  std::optional<Changes> changes = GroupChanges(stored, listed);
  const CAutoLock guard(&lock_);
  needsFullReload_ = !changes;
  changes_ = std::move(changes).value_or(Changes());
}

void CChangeInfoTracker::CompareVehicles(const Vehicles& stored, const Vehicles& listed) {
  if (const CAutoLock guard(&lock_); needsFullReload_) return;

  Changes changes;
  for (const auto& [id, vehicle] : stored) {
    const auto found = listed.find(id);
    const int flags = found == listed.end()
                          ? change_flag::kRemoved
                          : CompareVehicle(*vehicle.GetData(), *found->second.GetData());
    if (flags != 0) changes.push_back({change_flag::kVehicle | flags, id});
  }
  for (const auto& [id, vehicle] : listed) {
    if (!stored.contains(id)) changes.push_back({change_flag::kVehicle | change_flag::kAdded, id});
  }
  const CAutoLock guard(&lock_);
  changes_.insert(changes_.end(), changes.begin(), changes.end());
}

int CChangeInfoTracker::GetChangeInfo(_tagChangeInfo_S** array, int& count) const {
  const CAutoLock guard(&lock_);
  if (needsFullReload_) return 0;
  merova::ExportArray(changes_, array, count);
  return 1;
}
