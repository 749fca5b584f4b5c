// Finding and listing what a store holds.

#include <algorithm>
#include <unordered_set>

#include "common/encoding.h"
#include "merova/model/group.h"
#include "merova/model/store.h"
#include "merova/model/vehicle.h"
#include "merova/settings/app_info.h"

namespace {

// Null when the key is not there.
template <class Table, class Key>
auto* Find(const Table& table, const Key& key) {
  const auto found = table.find(key);
  return found != table.end() ? &found->second : nullptr;
}

// The cache lines at the front of a vehicle or device that hold its running state, and those of a
// vehicle that reach to the channel names in its record.
constexpr size_t kRunningStateLines = 5;
constexpr size_t kStatusTextLines = 11;

// Starts to load the front of an object. In a large fleet none of it is in the cache, and this way
// the misses overlap. Inlined and without a loop, or the compiler drops it as having no effect.
template <size_t kLines>
[[gnu::always_inline]] inline void PrefetchHead(const void* object) {
  constexpr size_t kCacheLine = 64;
  if constexpr (kLines > 1) PrefetchHead<kLines - 1>(object);
  __builtin_prefetch(static_cast<const char*>(object) + (kLines - 1) * kCacheLine, /*rw=*/1);
}

std::optional<CString> NameOf(const CDevGroup* group) {
  return group ? std::optional(group->GetGroupName()) : std::nullopt;
}

// Reads each id once, since that takes a lock.
template <class Handle>
std::vector<Handle> SortedByID(std::vector<Handle> handles) {
  std::vector<std::pair<int, size_t>> order;
  order.reserve(handles.size());
  for (const Handle& handle : handles) order.emplace_back(handle.GetID(), order.size());
  std::ranges::sort(order);
  std::vector<Handle> sorted;
  sorted.reserve(handles.size());
  for (const auto& [id, place] : order) sorted.push_back(std::move(handles[place]));
  return sorted;
}

}  // namespace

CVehicleFunc CVehicleBaseStore::FindVehicleByID(int id) const {
  const CAutoLock guard(&vehicleLock_);
  const CVehicleFunc* vehicle = Find(vehicles_, id);
  return vehicle ? *vehicle : CVehicleFunc();
}

// The vehicles that have the first key at or after this one.
std::span<const CVehicleBaseStore::KeyedVehicle> CVehicleBaseStore::VehiclesFromKey(
    std::string_view key) const {
  const auto first = std::ranges::lower_bound(byKey_, key, std::less<>(), &KeyedVehicle::key);
  return {first, std::find_if(first, byKey_.end(), [first](const KeyedVehicle& next) {
            return next.key != first->key;
          })};
}

CVehicleFunc CVehicleBaseStore::FindVehicleByKey(std::string_view key) const {
  const CAutoLock guard(&vehicleLock_);
  const auto found = VehiclesFromKey(key);
  return !found.empty() && found.front().key == key ? found.front().vehicle : CVehicleFunc();
}

CVehicleFunc CVehicleBaseStore::FindVehicleByName(const CString& name) const {
  const CAutoLock guard(&vehicleLock_);
  for (const auto& [key, vehicle] : VehiclesFromKey(WStringToUtf8(name))) {
    if (vehicle.GetData()->GetVehiName() == name) return vehicle;
  }
  return {};
}

CVehicleFunc CVehicleBaseStore::FindVehicleByNameAndPlate(const CString& name) const {
  const auto findAmong = [&name](std::span<const KeyedVehicle> candidates) {
    for (const auto& [key, vehicle] : candidates) {
      if (vehicle.GetData()->GetNameWithColor() == name) return vehicle;
    }
    return CVehicleFunc();
  };
  const CAutoLock guard(&vehicleLock_);
  // On an old server a key need not be the name, and is in another encoding.
  if (CMgrAppInfo::GetInstance()->IsVersionOld()) return findAmong(byKey_);

  // The key is the whole text or ends at a bracket; names and colours may have brackets too.
  for (std::string key = WStringToUtf8(name);; key.erase(key.rfind('('))) {
    CVehicleFunc vehicle = findAmong(VehiclesFromKey(key));
    if (vehicle.IsValid() || key.find('(') == std::string::npos) return vehicle;
  }
}

CVehicleFunc CVehicleBaseStore::FindVehicleByDeviceIdno(std::string_view idno) const {
  const CAutoLock guard(&deviceLock_);
  const FittedDevice* fitted = devices_.byIdno.Find(idno);
  if (fitted == nullptr) return {};
  // This is how a pushed state finds its way, and it is about to be stored in both.
  PrefetchHead<kRunningStateLines>(fitted->vehicle.GetData());
  PrefetchHead<kRunningStateLines>(fitted->device.GetData());
  return fitted->vehicle;
}

CVehicleFunc CVehicleBaseStore::FindVehicleByDeviceID(int id) const {
  const CAutoLock guard(&deviceLock_);
  const FittedDevice* fitted = Find(devices_.byId, id);
  if (fitted == nullptr) return {};
  // Every status text starts here.
  PrefetchHead<kStatusTextLines>(fitted->vehicle.GetData());
  return fitted->vehicle;
}

CDevFunc CVehicleBaseStore::FindDeviceByIdno(std::string_view idno) const {
  const CAutoLock guard(&deviceLock_);
  const FittedDevice* fitted = devices_.byIdno.Find(idno);
  return fitted ? fitted->device : CDevFunc();
}

CDevFunc CVehicleBaseStore::FindDeviceByID(int id) const {
  const CAutoLock guard(&deviceLock_);
  const FittedDevice* fitted = Find(devices_.byId, id);
  return fitted ? fitted->device : CDevFunc();
}

CDevGroup* CVehicleBaseStore::FindGroup(int id) const {
  const CAutoLock guard(&groupLock_);
  CDevGroup* const* group = Find(groups_, id);
  return group ? *group : nullptr;
}

CDevGroup* CVehicleBaseStore::FindCompany(int groupId) const {
  const CAutoLock guard(&groupLock_);
  // A walk with more steps than there are groups goes round in a circle.
  for (size_t step = 0; step < groups_.size(); ++step) {
    CDevGroup* group = FindGroup(groupId);
    if (group == nullptr || group->IsCompany()) return group;
    groupId = group->record().parentId;
  }
  return nullptr;
}

std::optional<CString> CVehicleBaseStore::FindGroupName(int id) const {
  const CAutoLock guard(&groupLock_);
  return NameOf(FindGroup(id));
}

std::optional<CString> CVehicleBaseStore::FindCompanyName(int groupId) const {
  const CAutoLock guard(&groupLock_);
  return NameOf(FindCompany(groupId));
}

int CVehicleBaseStore::FindTopCompanyID(const CVehicleBaseStore& parents) const {
  // A merge of either list rewrites its groups in place and frees those it drops, so the walk
  // reads no group of either without that store's lock.
  const CAutoLock guard(&groupLock_);
  const CAutoLock parentsGuard(&parents.groupLock_);
  const auto findCompany = [&](int groupId) {
    const CDevGroup* company = FindCompany(groupId);
    return company ? company : parents.FindCompany(groupId);
  };
  int id = 0;
  std::unordered_set<const CDevGroup*> seen;
  const CDevGroup* group = groups_.empty() ? nullptr : groups_.begin()->second;
  while (group != nullptr && id != -1 && seen.insert(group).second) {
    id = group->record().id;
    group = findCompany(group->record().parentId);
  }
  return id;
}

CVehicleBaseStore::VehicleList CVehicleBaseStore::ListVehicles() const {
  const CAutoLock guard(&vehicleLock_);
  VehicleList vehicles;
  vehicles.reserve(vehicles_.size());
  for (const auto& [id, vehicle] : vehicles_) vehicles.push_back(vehicle);
  return vehicles;
}

CVehicleBaseStore::VehicleList CVehicleBaseStore::ListGroupMembers(int groupId,
                                                                   bool withSubgroups) const {
  VehicleList vehicles;
  CAutoLock guard(&indexLock_);
  for (std::vector<int> pending{groupId}; !pending.empty();) {
    const int id = pending.back();
    pending.pop_back();
    if (const VehicleList* members = Find(members_, id)) {
      vehicles.insert(vehicles.end(), members->begin(), members->end());
    }
    if (!withSubgroups) return vehicles;
    if (const std::vector<int>* subgroups = Find(subgroups_, id)) {
      // A group has one parent, so a circle can only lead back to where the walk began.
      std::ranges::remove_copy(*subgroups, std::back_inserter(pending), groupId);
    }
  }
  guard.Release();
  return SortedByID(std::move(vehicles));
}

std::vector<CDevFunc> CVehicleBaseStore::ListDevices() const {
  std::vector<CDevFunc> devices;
  CAutoLock guard(&deviceLock_);
  devices.reserve(devices_.byId.size());
  for (const auto& [id, fitted] : devices_.byId) devices.push_back(fitted.device);
  guard.Release();
  return SortedByID(std::move(devices));
}

std::vector<CDevGroup*> CVehicleBaseStore::ListGroups(
    const std::function<bool(const CDevGroup&)>& accepts, int limit) const {
  const CAutoLock guard(&groupLock_);
  std::vector<CDevGroup*> groups;
  for (const auto& [id, group] : groups_) {
    if (limit > 0 && std::ssize(groups) == limit) break;
    if (accepts(*group)) groups.push_back(group);
  }
  return groups;
}

std::vector<std::string> CVehicleBaseStore::ListDeviceIdnos() const {
  const CAutoLock guard(&deviceLock_);
  std::vector<std::string> idnos;
  idnos.reserve(devices_.byIdno.size());
  devices_.byIdno.ForEach(
      [&](const std::string& idno, const FittedDevice&) { idnos.push_back(idno); });
  return idnos;
}

int CVehicleBaseStore::CountVehicles() const {
  const CAutoLock guard(&vehicleLock_);
  return static_cast<int>(vehicles_.size());
}

int CVehicleBaseStore::CountDeviceIdnos() const {
  const CAutoLock guard(&deviceLock_);
  return static_cast<int>(devices_.byIdno.size());
}
