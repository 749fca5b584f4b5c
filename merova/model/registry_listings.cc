// The registry's listings, searches and counts. They work on copies that hold references, and call
// into the vehicles without a lock of the registry.

#include <algorithm>
#include <iterator>

#include "merova/model/device.h"
#include "merova/model/dispatch_login.h"
#include "merova/model/group.h"
#include "merova/model/registry.h"
#include "merova/model/store.h"
#include "merova/model/vehicle.h"
#include "merova/settings/app_info.h"
#include "merova/settings/exported_array.h"
#include "merova/settings/settings_store.h"
#include "records/field_text.h"

namespace {

using VehicleList = CVehicleBaseStore::VehicleList;

struct SearchTerm {
  CString text;  // in lower case
  int property;

  SearchTerm(TextArg query, int textProperty) : text(query), property(textProperty) {
    text.MakeLower();
  }
  bool IsIn(const CVehicleFunc& vehicle) const {
    return vehicle.IsExistLowerStr(text, property, 0);
  }
};

template <class Items, class T>
int HandOut(const Items& items, T** array, int& count) {
  merova::ExportArray(items, array, count);
  return count;
}

template <class Handle, class Object>
int HandOutHeld(const std::vector<Handle>& handles, Object*** array, int& count) {
  std::vector<Object*> objects(handles.size());
  std::ranges::transform(handles, objects.begin(), &Handle::GetData);
  return HandOut(objects, array, count);
}

int HandOutIdnos(std::vector<std::string> idnos, _tagGPSDeviceIDNO** array, int& count) {
  std::ranges::sort(idnos);
  idnos.erase(std::unique(idnos.begin(), idnos.end()), idnos.end());
  std::vector<_tagGPSDeviceIDNO> records(idnos.size());
  for (size_t i = 0; i < idnos.size(); ++i) SetFieldText(records[i].devIdno, idnos[i]);
  return HandOut(records, array, count);
}

bool IsFull(size_t size, int limit) { return limit > 0 && size >= static_cast<size_t>(limit); }

VehicleList Filtered(VehicleList vehicles, int online, int any, int validity, int limit = 0) {
  using fleet_filter::kAll;
  const bool passesAll = online == kAll && any == kAll && validity == kAll;
  VehicleList passed;
  for (CVehicleFunc& vehicle : vehicles) {
    if (IsFull(passed.size(), limit)) break;
    if (passesAll || vehicle.GetData()->IsMatchFilter(online, any, validity)) {
      passed.push_back(std::move(vehicle));
    }
  }
  return passed;
}

std::vector<CDevFunc> Filtered(std::vector<CDevFunc> devices, int online, int any, int validity) {
  std::erase_if(devices, [=](const CDevFunc& device) {
    return !device.GetData()->IsMatchFilter(online, any, validity);
  });
  return devices;
}

template <class Matches>
int Search(const CVehicleBaseStore& store, Matches matches, CVehicleBase*** array, int& count) {
  const VehicleList vehicles = store.ListVehicles();
  std::map<std::string, CVehicleBase*> byKey;
  for (const CVehicleFunc& vehicle : vehicles) {
    if (IsFull(byKey.size(), count)) break;
    if (matches(vehicle)) byKey.try_emplace(vehicle.GetData()->CopyKey(), vehicle.GetData());
  }
  std::vector<CVehicleBase*> found;
  found.reserve(byKey.size());
  for (const auto& [key, vehicle] : byKey) found.push_back(vehicle);
  return HandOut(found, array, count);
}

template <class Predicate>
int CountIf(const VehicleList& vehicles, Predicate predicate) {
  return static_cast<int>(std::ranges::count_if(vehicles, predicate, &CVehicleFunc::GetData));
}

bool HasDiskAlarm(CVehicleBase* vehicle) {
  CString text;
  return vehicle->IsDiskAlarm(text);
}

_tagStatusStatistics_S Statistics(const VehicleList& vehicles) {
  const bool hasServiceStates = CMgrAppInfo::GetInstance()->IsVersionExTrans2048();
  _tagStatusStatistics_S counts{};
  for (const CVehicleFunc& held : vehicles) {
    CVehicleBase& vehicle = *held.GetData();
    ++counts.nTotal;
    if (vehicle.IsOnline()) {
      CString channels;
      ++counts.nOnline;
      counts.nDiskAlarm += HasDiskAlarm(&vehicle);
      counts.nNoRecord += vehicle.IsNoRecord(channels);
    }
    counts.nOnlineToday += vehicle.IsOnlineToday();
    counts.nOnlineMonth += vehicle.IsMonthOnline();
    counts.nLongOffline += vehicle.IsLongOffline();
    if (hasServiceStates) {
      const int state = vehicle.GetServiceState();
      counts.nServiceState1 += state == 1;
      counts.nServiceState2 += state == 2;
    }
  }
  return counts;
}

}  // namespace

int CVehicleBaseMgr::GetAllVehiIDMap(CVehicleBase*** array, int& count) const {
  return HandOutHeld(fleet_->ListVehicles(), array, count);
}

int CVehicleBaseMgr::GetAllPttVehiIDMap(CVehicleBase*** array, int& count) const {
  return HandOutHeld(pushToTalk_->ListVehicles(), array, count);
}

int CVehicleBaseMgr::GetAllVehiMap(CVehicleBase*** array, int& count, int online, int any,
                                   int validity) const {
  const VehicleList fleet = Filtered(fleet_->ListVehicles(), online, any, validity, count);
  if (count != 0) return HandOutHeld(fleet, array, count);
  VehicleList both;
  std::ranges::set_union(fleet, Filtered(pushToTalk_->ListVehicles(), online, any, validity),
                         std::back_inserter(both), {}, &CVehicleFunc::GetID, &CVehicleFunc::GetID);
  return HandOutHeld(both, array, count);
}

int CVehicleBaseMgr::GetAllPttVehiMap(CVehicleBase*** array, int& count, int online, int any,
                                      int validity) const {
  return HandOutHeld(Filtered(pushToTalk_->ListVehicles(), online, any, validity, count), array,
                     count);
}

int CVehicleBaseMgr::GetAllDevMap(CDevBase*** array, int& count, int online, int any,
                                  int validity) const {
  return HandOutHeld(Filtered(fleet_->ListDevices(), online, any, validity), array, count);
}

int CVehicleBaseMgr::GetAllPttDevMap(CDevBase*** array, int& count, int online, int any,
                                     int validity) const {
  return HandOutHeld(Filtered(pushToTalk_->ListDevices(), online, any, validity), array, count);
}

int CVehicleBaseMgr::GetAllGPSDeviceIDNO(_tagGPSDeviceIDNO** array, int& count) const {
  return HandOutIdnos(fleet_->ListDeviceIdnos(), array, count);
}

int CVehicleBaseMgr::GetAllPttGPSDeviceIDNO(_tagGPSDeviceIDNO** array, int& count) const {
  return HandOutIdnos(pushToTalk_->ListDeviceIdnos(), array, count);
}

int CVehicleBaseMgr::GetExistGPSDeviceIDNO(_tagGPSDeviceIDNO** array, int& count) const {
  std::vector<std::string> idnos = fleet_->ListDeviceIdnos();
  std::ranges::move(pushToTalk_->ListDeviceIdnos(), std::back_inserter(idnos));
  return HandOutIdnos(std::move(idnos), array, count);
}

int CVehicleBaseMgr::GetGroup(CDevGroup*** array, int& count) const {
  return HandOut(fleet_->ListGroups([](const CDevGroup&) { return true; }, 0), array, count);
}

int CVehicleBaseMgr::GetGroupDevID(int groupId, CVehicleBase*** array, int& count, int online,
                                   int any, int validity) const {
  VehicleList members = fleet_->ListGroupMembers(groupId, /*withSubgroups=*/false);
  return HandOutHeld(Filtered(std::move(members), online, any, validity), array, count);
}

int CVehicleBaseMgr::GetGroupAllDevID(int groupId, CVehicleBase*** array, int& count, int online,
                                      int any, int validity) const {
  VehicleList members = fleet_->ListGroupMembers(groupId, /*withSubgroups=*/true);
  return HandOutHeld(Filtered(std::move(members), online, any, validity), array, count);
}

int CVehicleBaseMgr::VehicleAgainFilter(CVehicleBase*** array, int& count, const int* ids,
                                        int idCount) const {
  if (array == nullptr || *array == nullptr || count <= 0) return count;
  std::vector<CVehicleBase*> kept(*array, *array + count);
  const size_t dropped = std::erase_if(kept, [=](CVehicleBase* vehicle) {
    return CVehicleFunc(vehicle).CheckMutliParamExistZero(ids, idCount);
  });
  if (dropped == 0) return count;
  LIBCOMMON_Release(std::exchange(*array, nullptr));
  return HandOut(kept, array, count);
}

const CVehicleBaseStore& CVehicleBaseMgr::SearchedStore() const {
  return merova::IsDispatchClient() ? *pushToTalk_ : *fleet_;
}

int CVehicleBaseMgr::SearchDevice(const CString& query, CVehicleBase*** array, int& count) const {
  using namespace vehicle_text;
  const SearchTerm terms[] = {
      {query, kSim},          {query, kInfo1},           {query, kCompany},
      {query, kGroup},        {query, kNameWithDevices}, {query, kSecondInstalls},
      {query, kFirstInstalls}};
  const auto hasAny = [&terms](const CVehicleFunc& vehicle) {
    return std::ranges::any_of(terms, [&](const SearchTerm& term) { return term.IsIn(vehicle); });
  };
  return Search(SearchedStore(), hasAny, array, count);
}

int CVehicleBaseMgr::SearchDevice(TextArg sim, TextArg driver, TextArg company, TextArg group,
                                  TextArg name, TextArg secondInstalls, TextArg firstInstalls,
                                  CVehicleBase*** array, int& count) const {
  using namespace vehicle_text;
  const bool showsDevices = merova::Settings().ReadIniInt(setting::kShowPlatform) != 0;
  const SearchTerm terms[] = {{sim, kSim},
                              {driver, kInfo1},
                              {company, kCompany},
                              {group, kGroup},
                              {name, showsDevices ? kNameWithDevices : kName},
                              {secondInstalls, kSecondInstalls},
                              {firstInstalls, kFirstInstalls}};
  const auto hasAll = [&terms](const CVehicleFunc& vehicle) {
    return std::ranges::all_of(terms, [&](const SearchTerm& term) { return term.IsIn(vehicle); });
  };
  return Search(SearchedStore(), hasAll, array, count);
}

int CVehicleBaseMgr::SearchGroup(const CString& query, CDevGroup*** array, int& count) const {
  const auto matches = [part = CString(query).MakeLower()](const CDevGroup& group) {
    return part.IsEmpty() || group.GetGroupName().MakeLower().Find(part) >= 0;
  };
  return HandOut(fleet_->ListGroups(matches, count), array, count);
}

void CVehicleBaseMgr::SearchCompany(const CString& /*query*/, CDevGroup*** /*array*/,
                                    int& /*count*/) const {}

int CVehicleBaseMgr::GetVehicleNum() const { return fleet_->CountVehicles(); }

int CVehicleBaseMgr::GetCount(int kind) const {
  switch (kind) {
    case fleet_count::kVehicles:
      return fleet_->CountVehicles();
    case fleet_count::kOnline:
      return CountIf(fleet_->ListVehicles(), &CVehicleBase::IsOnline);
    case fleet_count::kOffline:
      return CountIf(fleet_->ListVehicles(), std::not_fn(&CVehicleBase::IsOnline));
    case fleet_count::kLongOffline:
      return CountIf(fleet_->ListVehicles(), &CVehicleBase::IsLongOffline);
    case fleet_count::kDiskAlarm:
      return CountIf(fleet_->ListVehicles(), HasDiskAlarm);
    case fleet_count::kDevices:
      return fleet_->CountDeviceIdnos();
    default:
      return 0;
  }
}

int CVehicleBaseMgr::GetCount(int groupId, int kind) const {
  using namespace group_count;
  const bool withSubgroups = kind == kVehiclesWithSubgroups || kind == kOnlineWithSubgroups;
  const VehicleList members = fleet_->ListGroupMembers(groupId, withSubgroups);
  if (kind == kVehicles || kind == kVehiclesWithSubgroups) return static_cast<int>(members.size());
  if (kind == kOnline || kind == kOnlineWithSubgroups)
    return CountIf(members, &CVehicleBase::IsOnline);
  return 0;
}

void CVehicleBaseMgr::GetStaticsInfo(_tagStatusStatistics_S* statistics) const {
  if (statistics == nullptr) return;
  *statistics = Statistics(fleet_->ListVehicles());
  if (statistics->nTotal == 0) *statistics = Statistics(pushToTalk_->ListVehicles());
}
