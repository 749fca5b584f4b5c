// The registry's merges and lookups.

#include "merova/model/registry.h"

#include "common/encoding.h"
#include "merova/model/group.h"
#include "merova/model/store.h"
#include "merova/model/vehicle.h"
#include "merova/settings/app_info.h"

namespace {

using Store = CVehicleBaseStore;

void MergeInto(Store& store, Store::Merge merge, CVehicleBase* const* vehicles, int vehicleCount,
               CDevGroup* const* groups, int groupCount) {
  Store::Groups groupsById;
  for (int i = 0; groups != nullptr && i < groupCount; ++i) {
    if (groups[i] != nullptr) groupsById.emplace(groups[i]->record().id, groups[i]);
  }
  Store::Vehicles vehiclesById;
  for (int i = 0; vehicles != nullptr && i < vehicleCount; ++i) {
    if (vehicles[i] == nullptr) continue;
    vehiclesById.try_emplace(vehiclesById.end(), vehicles[i]->GetID(), vehicles[i]);
  }
  store.MergeGroups(groupsById, merge);
  store.MergeVehicles(vehiclesById, merge);
}

template <class Result>
bool IsFound(const Result& result) {
  if constexpr (requires { result.IsValid(); }) {
    return result.IsValid();
  } else {
    return static_cast<bool>(result);
  }
}

}  // namespace

CVehicleBaseMgr::CVehicleBaseMgr()
    : fleet_(std::make_unique<Store>()), pushToTalk_(std::make_unique<Store>()) {}

CVehicleBaseMgr::~CVehicleBaseMgr() = default;

void CVehicleBaseMgr::UpdateVehiAndGroupInfo(CVehicleBase* const* vehicles, int vehicleCount,
                                             CDevGroup* const* groups, int groupCount) {
  CChangeInfoTracker::GetInstance()->Reset();
  MergeInto(*fleet_, Store::Merge::kReplaceAndTrack, vehicles, vehicleCount, groups, groupCount);
}

void CVehicleBaseMgr::UpdatePttVehiAndGroupInfo(CVehicleBase* const* vehicles, int vehicleCount,
                                                CDevGroup* const* groups, int groupCount) {
  MergeInto(*pushToTalk_, Store::Merge::kReplace, vehicles, vehicleCount, groups, groupCount);
}

void CVehicleBaseMgr::AppendPttVehiAndGroupInfo(CVehicleBase* const* vehicles, int vehicleCount,
                                                CDevGroup* const* groups, int groupCount) {
  MergeInto(*pushToTalk_, Store::Merge::kAppend, vehicles, vehicleCount, groups, groupCount);
}

int CVehicleBaseMgr::GetChangeInfo(_tagChangeInfo_S** array, int& count) const {
  return CChangeInfoTracker::GetInstance()->GetChangeInfo(array, count);
}

void CVehicleBaseMgr::FreeDevInfo() {
  fleet_->FreeDevInfo();
  pushToTalk_->FreeDevInfo();
}

template <class Lookup, class Key>
auto CVehicleBaseMgr::FindInEither(Lookup lookup, const Key& key) const {
  auto result = std::invoke(lookup, *fleet_, key);
  if (!IsFound(result)) result = std::invoke(lookup, *pushToTalk_, key);
  return result;
}

CVehicleFunc CVehicleBaseMgr::FindVehicleByID(int vehicleId) const {
  return FindInEither(&Store::FindVehicleByID, vehicleId);
}

CVehicleFunc CVehicleBaseMgr::FindVehicleByIDNO(const char* key) const {
  return key ? FindInEither(&Store::FindVehicleByKey, key) : CVehicleFunc();
}

CVehicleFunc CVehicleBaseMgr::FindVehicleFromDev(const char* deviceIdno) const {
  return deviceIdno ? FindInEither(&Store::FindVehicleByDeviceIdno, deviceIdno) : CVehicleFunc();
}

CVehicleFunc CVehicleBaseMgr::FindVechicleFromDevID(int deviceId) const {
  return FindInEither(&Store::FindVehicleByDeviceID, deviceId);
}

CVehicleFunc CVehicleBaseMgr::FindDevByName(const CString& name) const {
  return FindInEither(&Store::FindVehicleByName, name);
}

CVehicleFunc CVehicleBaseMgr::FindDevByNameAndPlate(const CString& name) const {
  return FindInEither(&Store::FindVehicleByNameAndPlate, name);
}

CDevFunc CVehicleBaseMgr::FindDvsDeviceByID(int deviceId) const {
  return FindInEither(&Store::FindDeviceByID, deviceId);
}

CDevFunc CVehicleBaseMgr::FindDvsDeviceByIDNO(const char* deviceIdno) const {
  return deviceIdno ? FindInEither(&Store::FindDeviceByIdno, deviceIdno) : CDevFunc();
}

CDevFunc CVehicleBaseMgr::FindDvsDeviceByIDNO(const CString& deviceIdno) const {
  return FindInEither(&Store::FindDeviceByIdno, WStringToAnsi(deviceIdno));
}

CDevFunc CVehicleBaseMgr::FindDevByVehicleID(int vehicleId) const {
  return FindVehicleByID(vehicleId).GetDevInfo(vehicle_device::kMain);
}

CDevGroup* CVehicleBaseMgr::FindDvsGroupByID(int groupId) const {
  return FindInEither(&Store::FindGroup, groupId);
}

CDevGroup* CVehicleBaseMgr::FindCompanyGroupByID(int groupId) const {
  return FindInEither(&Store::FindCompany, groupId);
}

std::optional<CString> CVehicleBaseMgr::FindGroupName(int groupId) const {
  return FindInEither(&Store::FindGroupName, groupId);
}

std::optional<CString> CVehicleBaseMgr::FindCompanyName(int groupId) const {
  return FindInEither(&Store::FindCompanyName, groupId);
}

CDevGroup* CVehicleBaseMgr::FindGroupByName(TextArg name) const {
  const auto findFirst = [](const Store& store, TextArg wanted) {
    const auto groups =
        store.ListGroups([wanted](const CDevGroup& group) { return group.IsNameEqual(wanted); }, 1);
    return groups.empty() ? nullptr : groups.front();
  };
  return FindInEither(findFirst, name);
}

int CVehicleBaseMgr::CheckGroupID(int groupId) const {
  return FindDvsGroupByID(groupId) != nullptr;
}

int CVehicleBaseMgr::GetLoginCompanyID() {
  if (CMgrAppInfo::GetInstance()->IsAdmin()) return -1;
  if (int unknown = 0; loginCompanyId_ == unknown) {
    // A parent may be known to the push-to-talk list alone.
    const int found = fleet_->FindTopCompanyID(*pushToTalk_);
    loginCompanyId_.compare_exchange_strong(unknown, found);
  }
  return loginCompanyId_;
}
