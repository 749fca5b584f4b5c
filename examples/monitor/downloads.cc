#include "downloads.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "inbox.h"
#include "merova/model/alarm_shield.h"
#include "merova/model/factory.h"
#include "merova/model/group.h"
#include "merova/model/registry.h"
#include "merova/settings/app_info.h"
#include "merova/settings/layout_switches.h"
#include "merova/settings/privileges.h"
#include "merova/settings/server_version.h"
#include "merova/settings/user_map_config.h"
#include "merova/storage/marker_store.h"
#include "records/field_text.h"
#include "tolvane/api/tolvane.h"

namespace {

// A record that tolvane hands over need not be aligned.
template <class Record>
Record Copy(const void* data) {
  Record record;
  std::memcpy(&record, data, sizeof record);
  return record;
}

// Runs any one-shot request to its end and closes it. `take` runs on the request's thread.
void Fetch(const char* what, TOLVANE_HANDLE handle, const Waiting& waiting,
           std::function<void(int message, int type, const void* data)> take) {
  struct Run {
    decltype(take) onRecord;
    std::atomic<int> records = 0;
    Inbox<int> end{};
  } run{std::move(take)};
  const auto close = [](TOLVANE_HANDLE open) { TOLVANE_CMDReleaseHandle(open); };
  const std::unique_ptr<void, decltype(close)> closer(handle);

  TOLVANE_DEVRegUserInfoDownCB(
      handle, &run, [](int message, int type, const void* data, void* user) TOLVANE_CALL {
        Run& self = *static_cast<Run*>(user);
        if (message == TOLVANE_REQUEST_DONE || message == TOLVANE_REQUEST_FAILED) {
          return self.end.Post(Copy<int32_t>(data));
        }
        self.onRecord(message, type, data);
        ++self.records;
      });
  std::vector<int> error;
  if (TOLVANE_DOWNStartAppInfo(handle) != 0) error = {1};
  while (error.empty() && (error = run.end.Take(std::chrono::milliseconds(250))).empty())
    waiting(what, run.records);
  if (error[0] != 0)
    throw std::runtime_error(platform::Sprintf("cannot load %s (error %d)", what, error[0]));
}

// The host's own objects for one list; the registry makes copies of them.
class FleetList {
 public:
  ~FleetList() {
    for (CVehicleBase*& vehicle : vehicles_) factory_.DeleteVehicleObject(vehicle);
    for (CDevGroup*& group : groups_) factory_.DeleteGroupObject(group);
  }

  void AddGroup(const _tagGPSDEVGroup& record) {
    COMMONGROUP_SetGroupInfo(groups_.emplace_back(factory_.CreateGroupObject()), &record);
  }

  void AddVehicle(const _tagGPSDevInfo& record) {
    CVehicleFunc vehicle(vehicles_.emplace_back(factory_.CreateVehicleObject()));
    vehicle.SetDevInfo(&record);
    byIdno_[std::string(FieldText(record.idno))] = vehicle.GetData();
    if (IsSvrVerV7()) return;

    // A V6 server lists no devices: each vehicle is its own.
    _tagGPSVehiDevRelation relation{};
    relation.id = record.id;
    FillField(relation.vehicleIdno, FieldText(record.idno));
    FillField(relation.devIdno, FieldText(record.idno));
    relation.modules = device_module::kVideo;
    relation.devType = record.kind;
    relation.isMain = 1;
    relation.details = record.details;
    AddDevice(relation);
  }

  void AddDevice(const _tagGPSVehiDevRelation& record) {
    const auto owner = byIdno_.find(std::string(FieldText(record.vehicleIdno)));
    if (owner == byIdno_.end()) return;
    CDevBase* device = factory_.CreateDeviceObject(record.devType);
    CDevFunc(device).SetDevRelationInfo(&record);
    CVehicleFunc(owner->second).AddDevice(device);
    factory_.DeleteDeviceObject(device);
  }

  void Merge() const {
    CVehicleBaseMgr::GetInstance()->UpdateVehiAndGroupInfo(
        vehicles_.data(), static_cast<int>(vehicles_.size()), groups_.data(),
        static_cast<int>(groups_.size()));
  }

 private:
  CFactory& factory_ = *CFactory::GetInstance();
  std::vector<CVehicleBase*> vehicles_;
  std::vector<CDevGroup*> groups_;
  std::unordered_map<std::string, CVehicleBase*> byIdno_;
};

}  // namespace

void LoadServerInfo(const Waiting& waiting) {
  CSvrVer::GetInstance()->SetSvrVer(TOLVANE_GetSvrVersion());
  CSvrVer::GetInstance()->SetSvrMode(TOLVANE_GetSvrWorkMode());
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_DOWNOpenAppInfo(&handle);
  Fetch("the server information", handle, waiting, [](int, int, const void* data) {
    CMgrAppInfo::GetInstance()->SetAppInfo(Copy<_tagGPSAppInfo>(data));
  });
}

void LoadUserConfig(const Waiting& waiting) {
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_DEVOpenUserInfoDown(&handle);
  TOLVANE_DEVSetUserInfoConfigDown(
      handle, 1 << TOLVANE_USER_PRIVILEGES | 1 << TOLVANE_USER_MAP | 1 << TOLVANE_USER_FUNCTIONS);
  Fetch("the user's rights", handle, waiting, [](int, int type, const void* data) {
    if (type == TOLVANE_USER_PRIVILEGES) {
      const auto privileges = Copy<_tagUserPrivilege>(data);
      CUserPrivilegeManger::GetInstance()->SetUserPrivilege(&privileges);
    } else if (type == TOLVANE_USER_MAP) {
      const auto map = Copy<_tagUserMapConfig>(data);
      CUserMapConfig::GetInstance()->SetUserMapConfig(1, &map);
    } else if (type == TOLVANE_USER_FUNCTIONS) {
      const auto functions = Copy<_tagClientFunction>(data);
      CLayoutMgr::GetInstance()->SetClientFunction(&functions);
    }
  });
}

void LoadAlarmShields(const Waiting& waiting) {
  std::vector<int> types;
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_DEVOpenArmShieldDown(&handle);
  Fetch("the alarm shields", handle, waiting,
        [&](int, int, const void* data) { types.push_back(Copy<int32_t>(data)); });
  CVMgrDeviceUserAlarmShield::GetInstance()->InitLocalShield();
  CVMgrDeviceUserAlarmShield::GetInstance()->SetListAlarmShield(types.data(),
                                                                static_cast<int>(types.size()));
}

void LoadFleet(const Waiting& waiting) {
  FleetList list;
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_DEVOpenDevDownEx(&handle);
  Fetch("the vehicle list", handle, waiting, [&](int message, int, const void* data) {
    if (message == TOLVANE_FLEET_GROUP) list.AddGroup(Copy<_tagGPSDEVGroup>(data));
    if (message == TOLVANE_FLEET_VEHICLE) list.AddVehicle(Copy<_tagGPSDevInfo>(data));
    if (message == TOLVANE_FLEET_RELATION) list.AddDevice(Copy<_tagGPSVehiDevRelation>(data));
  });
  list.Merge();
}

void LoadMarkers(const Waiting& waiting) {
  CVMgrMyMapInfomation& markers = *CVMgrMyMapInfomation::GetInstance();
  markers.SetFormatUtf8(CMgrAppInfo::GetInstance()->IsVersionExMapLableUtf8());
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_DEVOpenMapTabDown(&handle);
  Fetch("the map markers", handle, waiting, [&](int message, int, const void* data) {
    if (message == TOLVANE_MAP_MARKER) markers.AddMapMarker(Copy<_tagGPSMapMarker>(data));
    if (message == TOLVANE_MAP_LINE) markers.AddMapLine(Copy<_tagGPSMapLine>(data));
  });
}
