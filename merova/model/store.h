// One store of the registry: the vehicles and groups of one list, and the tables that find them.
// Safe from any thread.
//
// A merge never edits a table. It builds new ones from the list and swaps them in, so they depend
// on that list alone, and a lookup by device or group sees the old list or the new one and never
// waits for the merge. Every table holds references on what it names.
//
// Lock order: the vehicle lock or the group lock; then the device, group-index or change tracker's
// lock, or that of a single vehicle. The fleet's group lock comes before the push-to-talk list's.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/mutex_lock.h"
#include "merova/model/change_tracker.h"
#include "merova/model/idno_table.h"
#include "merova/model/vehicle_handle.h"

class CVehicleBaseStore {
 public:
  using Groups = CChangeInfoTracker::Groups;
  using Vehicles = CChangeInfoTracker::Vehicles;
  using VehicleList = std::vector<CVehicleFunc>;

  enum class Merge { kAppend, kReplace, kReplaceAndTrack };

  CVehicleBaseStore() = default;
  ~CVehicleBaseStore() { FreeDevInfo(); }

  // These read the host's objects and keep none of them.
  void MergeGroups(const Groups& listed, Merge merge);
  void MergeVehicles(const Vehicles& listed, Merge merge);
  void FreeDevInfo();

  CVehicleFunc FindVehicleByID(int id) const;
  CVehicleFunc FindVehicleByKey(std::string_view key) const;
  CVehicleFunc FindVehicleByName(const CString& name) const;
  CVehicleFunc FindVehicleByNameAndPlate(const CString& name) const;
  CVehicleFunc FindVehicleByDeviceIdno(std::string_view idno) const;
  CVehicleFunc FindVehicleByDeviceID(int id) const;
  CDevFunc FindDeviceByIdno(std::string_view idno) const;
  CDevFunc FindDeviceByID(int id) const;

  CDevGroup* FindGroup(int id) const;
  CDevGroup* FindCompany(int groupId) const;
  std::optional<CString> FindGroupName(int id) const;
  std::optional<CString> FindCompanyName(int groupId) const;
  // The id of the topmost company above the group with the lowest id; 0 without groups. The
  // company of each parent is looked up here, and where this store has none in `parents`, whose
  // group lock must come after this one's. Both group locks are held for the whole walk.
  int FindTopCompanyID(const CVehicleBaseStore& parents) const;

  // In ascending id. A limit of 0 or less is none.
  VehicleList ListVehicles() const;
  VehicleList ListGroupMembers(int groupId, bool withSubgroups) const;
  std::vector<CDevFunc> ListDevices() const;
  std::vector<CDevGroup*> ListGroups(const std::function<bool(const CDevGroup&)>& accepts,
                                     int limit) const;
  // In no order.
  std::vector<std::string> ListDeviceIdnos() const;
  int CountVehicles() const;
  int CountDeviceIdnos() const;

 private:
  struct KeyedVehicle {
    std::string key;
    CVehicleFunc vehicle;
  };
  using FittedDevice = merova::FittedDevice;
  struct DeviceTables {
    merova::IdnoTable byIdno;
    std::unordered_map<int, FittedDevice> byId;
  };
  using Members = std::unordered_map<int, VehicleList>;
  using Subgroups = std::unordered_map<int, std::vector<int>>;

  std::span<const KeyedVehicle> VehiclesFromKey(std::string_view key) const;

  CVehicleFunc CloneVehicle(const CVehicleBase& source) const;
  void UpdateVehicle(CVehicleBase& vehicle, const CVehicleBase& source) const;
  void RebuildDevices(CVehicleBase& vehicle, const CVehicleBase& source) const;
  std::optional<_GPSVehicleState> StateInOtherVehicle(int deviceId, const CVehicleBase& own) const;
  void IndexGroups();
  void IndexVehicles();
  void IndexDevices(const Vehicles& listed);

  mutable CMutexLock groupLock_;
  Groups groups_;  // holds a reference on each

  mutable CMutexLock vehicleLock_;  // guards the next two
  Vehicles vehicles_;
  std::vector<KeyedVehicle> byKey_;  // by key, then by id

  mutable CMutexLock deviceLock_;
  DeviceTables devices_;  // changed only under the vehicle lock as well

  mutable CMutexLock indexLock_;  // guards the next two, which are by group id
  Members members_;
  Subgroups subgroups_;
};
