// Filling and emptying a store.

#include <algorithm>

#include "merova/model/device.h"
#include "merova/model/factory.h"
#include "merova/model/group.h"
#include "merova/model/store.h"
#include "merova/model/vehicle.h"

namespace {

// The old table is destroyed after the lock is released.
template <class Table>
void Publish(CMutexLock& lock, Table& current, std::type_identity_t<Table> next) {
  const CAutoLock guard(&lock);
  std::swap(current, next);
}

// Moves the creator's reference into a handle.
template <class Handle, class Object>
Handle Adopt(Object* created) {
  Handle handle(created);
  CRefCount::Release(created);
  return handle;
}

CDevFunc CloneDevice(const CDevBase& source) {
  auto clone = Adopt<CDevFunc>(CFactory::GetInstance()->CreateDeviceObject(source.GetDevType()));
  if (const CVehicleBase* owner = source.GetDevVehicleHandle(); owner && clone.IsValid()) {
    clone.GetData()->UpdateValidity(owner->GetDeviceInfo());
  }
  clone.SetDevRelationInfo(source.GetDevRelationInfo());
  clone.UpdateVehiRunning(source.GetVehiRunning(), 1);
  return clone;
}

}  // namespace

void CVehicleBaseStore::MergeGroups(const Groups& listed, Merge merge) {
  const CAutoLock guard(&groupLock_);
  if (merge == Merge::kReplaceAndTrack) {
    CChangeInfoTracker::GetInstance()->CompareGroups(groups_, listed);
  }
  for (const auto& [id, source] : listed) {
    CDevGroup*& group = groups_[id];
    if (group == nullptr) group = CFactory::GetInstance()->CreateGroupObject();
    COMMONGROUP_SetGroupInfo(group, &source->record());
  }
  for (auto& [id, group] : groups_) {
    if (merge != Merge::kAppend && !listed.contains(id)) CRefCount::Release(group);
  }
  std::erase_if(groups_, [](const auto& entry) { return entry.second == nullptr; });
  IndexGroups();
}

void CVehicleBaseStore::MergeVehicles(const Vehicles& listed, Merge merge) {
  const CAutoLock guard(&vehicleLock_);
  if (merge == Merge::kReplaceAndTrack) {
    CChangeInfoTracker::GetInstance()->CompareVehicles(vehicles_, listed);
  }
  if (merge != Merge::kAppend) {
    std::erase_if(vehicles_,
                  [&listed](const auto& entry) { return !listed.contains(entry.first); });
  }
  for (const auto& [id, source] : listed) {
    const auto stored = vehicles_.lower_bound(id);
    if (stored != vehicles_.end() && stored->first == id) {
      UpdateVehicle(*stored->second.GetData(), *source.GetData());
    } else if (CVehicleFunc clone = CloneVehicle(*source.GetData()); clone.IsValid()) {
      vehicles_.emplace_hint(stored, id, std::move(clone));
    }
  }
  IndexVehicles();
  IndexDevices(listed);
}

CVehicleFunc CVehicleBaseStore::CloneVehicle(const CVehicleBase& source) const {
  auto clone = Adopt<CVehicleFunc>(CFactory::GetInstance()->CreateVehicleObject());
  if (clone.IsValid()) {
    clone.GetData()->CopyFrom(&source);
    RebuildDevices(*clone.GetData(), source);
  }
  return clone;
}

void CVehicleBaseStore::UpdateVehicle(CVehicleBase& vehicle, const CVehicleBase& source) const {
  const _GPSVehicleState state = source.CopyRunning();
  vehicle.SetDevInfo(source.GetDeviceInfo());
  vehicle.UpdateVehiRunning(&state, 1);
  vehicle.SetOnline(source.IsOnline());
  RebuildDevices(vehicle, source);
}

// Each new device keeps the state of the one with its id that it replaces, if that is the newer.
void CVehicleBaseStore::RebuildDevices(CVehicleBase& vehicle, const CVehicleBase& source) const {
  std::vector<CDevFunc> clones = source.HoldDevices();
  CVehicleBase::DeviceList devices;
  for (CDevFunc& clone : clones) {
    clone = CloneDevice(*clone.GetData());
    if (const auto state = StateInOtherVehicle(clone.GetID(), vehicle)) {
      clone.UpdateVehiRunning(&*state, 1);
    }
    devices.push_back(clone.GetData());
  }

  // In one step, so that no state that is pushed meanwhile goes to an old device and is lost.
  const CAutoLock guard(&vehicle.lock_);
  for (CDevFunc& clone : clones) {
    if (const CDevBase* replaced = vehicle.FindDevByID(clone.GetID())) {
      clone.UpdateVehiRunning(replaced->GetVehiRunning(), 1);
    }
  }
  vehicle.SetDevList(devices);
}

// During a merge the device tables still describe the last list.
std::optional<_GPSVehicleState> CVehicleBaseStore::StateInOtherVehicle(
    int deviceId, const CVehicleBase& own) const {
  const auto found = devices_.byId.find(deviceId);
  if (found == devices_.byId.end()) return std::nullopt;
  const auto& [vehicle, device] = found->second;
  if (vehicle.GetData() == &own) return std::nullopt;
  return vehicle.GetData()->Read(*device.GetVehiRunning());
}

void CVehicleBaseStore::IndexGroups() {
  Subgroups subgroups;
  for (const auto& [id, group] : groups_) {
    if (const int parent = group->record().parentId; parent > 0) subgroups[parent].push_back(id);
  }
  Publish(indexLock_, subgroups_, std::move(subgroups));
}

void CVehicleBaseStore::IndexVehicles() {
  Members members;
  std::vector<KeyedVehicle> byKey;
  byKey.reserve(vehicles_.size());
  for (const auto& [id, vehicle] : vehicles_) {
    members[vehicle.GetData()->GetGroup()].push_back(vehicle);
    byKey.push_back({vehicle.GetData()->CopyKey(), vehicle});
  }
  std::ranges::stable_sort(byKey, {}, &KeyedVehicle::key);
  byKey_ = std::move(byKey);
  Publish(indexLock_, members_, std::move(members));
}

void CVehicleBaseStore::IndexDevices(const Vehicles& listed) {
  DeviceTables tables;
  tables.byId.reserve(vehicles_.size());
  for (const auto& [id, vehicle] : vehicles_) {
    if (!listed.contains(id)) continue;
    for (const CDevFunc& device : vehicle.GetData()->HoldDevices()) {
      const FittedDevice fitted{vehicle, device};
      tables.byIdno.Insert(device.GetDevIDNOForChar(), fitted);
      tables.byId.try_emplace(device.GetID(), fitted);
    }
  }

  // After an append, the other vehicles keep those of their devices that the list has not taken.
  if (vehicles_.size() > listed.size()) {
    devices_.byIdno.ForEach([&](const std::string& idno, const FittedDevice& fitted) {
      if (!listed.contains(fitted.vehicle.GetID())) tables.byIdno.Insert(idno, fitted);
    });
    for (const auto& [id, fitted] : devices_.byId) {
      if (!listed.contains(fitted.vehicle.GetID())) tables.byId.try_emplace(id, fitted);
    }
  }
  Publish(deviceLock_, devices_, std::move(tables));
}

void CVehicleBaseStore::FreeDevInfo() {
  MergeVehicles({}, Merge::kReplace);
  MergeGroups({}, Merge::kReplace);
}
