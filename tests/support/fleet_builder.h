// Fleets for tests, benchmarks and fuzzers, built and merged the way a host does it.
//
//   test_fleet::Fleet fleet;
//   fleet.AddGroup(1, "Depot");
//   fleet.AddVehicle(10, "BUS-10", 1).AddDevice(100, "D100").relation.online = 1;
//   fleet.Load();
//
// Header only, so that it links with libmerova and with its static form alike.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "merova/model/device.h"
#include "merova/model/factory.h"
#include "merova/model/group.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/settings/app_info.h"
#include "merova/settings/server_version.h"
#include "records/field_text.h"

namespace test_fleet {

struct Server {
  bool v7 = true;
  bool utf8 = true;
  int level = 0;  // of its capabilities
  int mode = CSvrVer::kModeVehicles;
};

inline void SetServer(const Server& server = {}) {
  CSvrVer::GetInstance()->SetSvrVer(server.v7 ? CSvrVer::kVersionV7 : 0);
  CSvrVer::GetInstance()->SetSvrMode(server.mode);
  _tagGPSAppInfo info{};
  info.version = server.utf8;
  info.versionEx = static_cast<int8_t>(server.level);
  CMgrAppInfo::GetInstance()->SetAppInfo(info);
}

inline _tagGPSTime GpsTime(unsigned year, unsigned month, unsigned day, unsigned hour = 0,
                           unsigned minute = 0, unsigned second = 0) {
  return {year - _tagGPSTime::kBaseYear, month, day, hour, minute, second};
}

// A state with a valid position.
inline _GPSVehicleState State(std::string_view deviceIdno,
                              _tagGPSTime time = GpsTime(2019, 9, 22, 11, 40, 31)) {
  _GPSVehicleState state{};
  FillField(state.devIdno, deviceIdno);
  state.gps.time = time;
  state.gps.status1 = gps_status1::kFixValid;
  state.gps.longitude = 113'943'210;
  state.gps.latitude = 22'543'210;
  return state;
}

struct Device {
  _tagGPSVehiDevRelation relation{};
  std::optional<_GPSVehicleState> state;

  // Outside the registry.
  CDevFunc Make() const {
    CDevBase* created = CFactory::GetInstance()->CreateDeviceObject(relation.devType);
    CDevFunc device(created);
    CFactory::GetInstance()->DeleteDeviceObject(created);
    device.SetDevRelationInfo(&relation);
    if (state) device.UpdateVehiRunning(&*state, 1);
    return device;
  }
};

struct Vehicle {
  _tagGPSDevInfo info{};
  std::vector<Device> devices;

  // An offline video recorder with the channels 1 to 4; the first is the main device. The reference
  // is valid until the next is added.
  Device& AddDevice(int id, std::string_view idno) {
    _tagGPSVehiDevRelation& relation = devices.emplace_back().relation;
    relation.id = id;
    FillField(relation.devIdno, idno);
    FillField(relation.channelList, "1,2,3,4");
    relation.modules = device_module::kVideo;
    relation.devType = 1;
    relation.isMain = devices.size() == 1;
    return devices.back();
  }

  // Outside the registry.
  CVehicleFunc Make() const {
    CVehicleBase* created = CFactory::GetInstance()->CreateVehicleObject();
    CVehicleFunc vehicle(created);
    CFactory::GetInstance()->DeleteVehicleObject(created);
    vehicle.SetDevInfo(&info);
    for (const Device& device : devices) {
      vehicle.AddDevice(device.Make().GetData());
      if (device.state) vehicle.UpdateVehiRunning(&*device.state, 1);
    }
    return vehicle;
  }
};

// The host's own objects for one list.
class HostList {
 public:
  HostList(const std::deque<Vehicle>& vehicles, const std::deque<_tagGPSDEVGroup>& groups) {
    for (const Vehicle& vehicle : vehicles) {
      vehicles_.push_back(held_.emplace_back(vehicle.Make()).GetData());
    }
    for (const _tagGPSDEVGroup& group : groups) {
      groups_.push_back(CFactory::GetInstance()->CreateGroupObject());
      COMMONGROUP_SetGroupInfo(groups_.back(), &group);
    }
  }
  ~HostList() {
    for (CDevGroup*& group : groups_) CFactory::GetInstance()->DeleteGroupObject(group);
  }
  HostList(const HostList&) = delete;
  HostList& operator=(const HostList&) = delete;

  void Load() const { MergeWith(&CVehicleBaseMgr::UpdateVehiAndGroupInfo); }
  void LoadPtt() const { MergeWith(&CVehicleBaseMgr::UpdatePttVehiAndGroupInfo); }
  void AppendPtt() const { MergeWith(&CVehicleBaseMgr::AppendPttVehiAndGroupInfo); }

 private:
  void MergeWith(decltype(&CVehicleBaseMgr::UpdateVehiAndGroupInfo) merge) const {
    (CVehicleBaseMgr::GetInstance()->*merge)(vehicles_.data(), static_cast<int>(vehicles_.size()),
                                             groups_.data(), static_cast<int>(groups_.size()));
  }

  std::vector<CVehicleFunc> held_;
  std::vector<CVehicleBase*> vehicles_;
  std::vector<CDevGroup*> groups_;
};

// The records of a list. Change them freely between two loads.
struct Fleet {
  std::deque<Vehicle> vehicles;
  std::deque<_tagGPSDEVGroup> groups;

  // A company at the top, else a group of level 2.
  _tagGPSDEVGroup& AddGroup(int id, std::string_view name, int parentId = 0) {
    _tagGPSDEVGroup& group = groups.emplace_back();
    group.id = id;
    FillField(group.name, name);
    group.parentId = parentId;
    group.level = parentId == 0 ? 1 : 2;
    return group;
  }

  // With four channels and the first icon, but no device yet.
  Vehicle& AddVehicle(int id, std::string_view name, int groupId = 0) {
    _tagGPSDevInfo& info = vehicles.emplace_back().info;
    info.id = id;
    FillField(info.idno, name);
    FillField(info.name, name);
    info.kind = vehicle_kind::kMdvr;
    info.groupId = groupId;
    info.channelCount = 4;
    info.attributeByte = 1;
    return vehicles.back();
  }

  HostList Make() const { return HostList(vehicles, groups); }
  // Into the registry; the host's objects are gone afterwards.
  void Load() const { Make().Load(); }
  void LoadPtt() const { Make().LoadPtt(); }
  void AppendPtt() const { Make().AppendPtt(); }
};

inline std::string DeviceIdno(int id) { return platform::Sprintf("0138%08d", id); }

// Vehicles 1 to `vehicleCount`, each with one device of the same id, named DeviceIdno(id); every
// third is online. They are spread over the groups 1 to `groupCount`, of which every twentieth is a
// company that has the next nineteen below it.
inline Fleet UniformFleet(int vehicleCount, int groupCount) {
  constexpr int kGroupsPerCompany = 20;
  Fleet fleet;
  for (int id = 1; id <= groupCount; ++id) {
    const int company = id - (id - 1) % kGroupsPerCompany;
    fleet.AddGroup(id, platform::Sprintf("Group %d", id), id == company ? 0 : company);
  }
  for (int id = 1; id <= vehicleCount; ++id) {
    // Names that are distinct, but not in the order of the ids.
    const std::string name = platform::Sprintf("V%07d", int64_t{id} * 7919 % 1'000'003);
    Vehicle& vehicle = fleet.AddVehicle(id, name, 1 + id % groupCount);
    vehicle.AddDevice(id, DeviceIdno(id)).relation.online = id % 3 == 0;
  }
  return fleet;
}

}  // namespace test_fleet
