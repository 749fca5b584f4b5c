// The registry of every vehicle, device and group that the platform has listed: the user's fleet,
// and beside it the vehicles of the push-to-talk list. Safe from any thread, also during a merge.
//
// A handle keeps its object alive. A raw pointer, alone or in an array, does not: a vehicle or
// group lives until a list comes without it or FreeDevInfo is called, a device until the next
// merge.
//
// A listing sets and returns `count`. When that is not 0 and `array` is not null it stores a new
// array there, to be freed with LIBCOMMON_Release. Where `count` is a limit on entry, 0 or less
// means none. `online`, `any` and `validity` are described in fleet_filter.h.
#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "merova/model/fleet_filter.h"
#include "merova/model/vehicle_handle.h"
#include "merova/settings/static_object.h"
#include "records/fleet_reports.h"

class CDevGroup;
class CVehicleBaseStore;

// What GetCount counts in the whole fleet.
namespace fleet_count {
inline constexpr int kVehicles = 1;
inline constexpr int kOnline = 2;
inline constexpr int kOffline = 3;
inline constexpr int kLongOffline = 4;
inline constexpr int kDiskAlarm = 5;
inline constexpr int kDevices = 6;  // distinct IDNOs
}  // namespace fleet_count

// What GetCount counts in a group.
namespace group_count {
inline constexpr int kVehicles = 1;
inline constexpr int kVehiclesWithSubgroups = 2;
inline constexpr int kOnline = 3;
inline constexpr int kOnlineWithSubgroups = 4;
}  // namespace group_count

DECLARE_SINGLETON(MEROVA_API, CVehicleBaseMgr);

class MEROVA_API CVehicleBaseMgr : public CStaticObject<CVehicleBaseMgr> {
 public:
  // Merges a list: new vehicles and groups are copied, known ones are updated in place and get new
  // devices, and the others are removed. The caller's objects are only read. Of two with one id the
  // first counts; null entries are skipped.
  void UpdateVehiAndGroupInfo(CVehicleBase* const* vehicles, int vehicleCount,
                              CDevGroup* const* groups, int groupCount);
  void UpdatePttVehiAndGroupInfo(CVehicleBase* const* vehicles, int vehicleCount,
                                 CDevGroup* const* groups, int groupCount);
  // Removes nothing.
  void AppendPttVehiAndGroupInfo(CVehicleBase* const* vehicles, int vehicleCount,
                                 CDevGroup* const* groups, int groupCount);
  // What the last UpdateVehiAndGroupInfo changed. 0, with the outputs untouched, when the tree has
  // to be filled anew: after the first list, or when groups were removed or moved.
  int GetChangeInfo(_tagChangeInfo_S** array, int& count) const;
  void FreeDevInfo();

  // Lookups try the fleet first, then the push-to-talk list. Texts are compared exactly. Where
  // vehicles share a key or a device, the one with the lowest id is found.
  CVehicleFunc FindVehicleByID(int vehicleId) const;
  CVehicleFunc FindVehicleByIDNO(const char* key) const;
  CVehicleFunc FindVehicleFromDev(const char* deviceIdno) const;
  CVehicleFunc FindVechicleFromDevID(int deviceId) const;
  // By display name, but only among the vehicles with the first key at or after the name.
  CVehicleFunc FindDevByName(const CString& name) const;
  // By CVehicleBase::GetNameWithColor.
  CVehicleFunc FindDevByNameAndPlate(const CString& name) const;
  CDevFunc FindDvsDeviceByID(int deviceId) const;
  CDevFunc FindDvsDeviceByIDNO(const char* deviceIdno) const;
  CDevFunc FindDvsDeviceByIDNO(const CString& deviceIdno) const;
  // The vehicle's main device.
  CDevFunc FindDevByVehicleID(int vehicleId) const;

  CDevGroup* FindDvsGroupByID(int groupId) const;
  // The nearest company at or above the group.
  CDevGroup* FindCompanyGroupByID(int groupId) const;
  // The names of what those two find, read so that no merge can come between.
  std::optional<CString> FindGroupName(int groupId) const;
  std::optional<CString> FindCompanyName(int groupId) const;
  // In any case of letters.
  CDevGroup* FindGroupByName(TextArg name) const;
  int CheckGroupID(int groupId) const;
  // The topmost company above the group with the lowest id; -1 for the built-in administrator. The
  // first answer that is not 0 stands for the whole run.
  int GetLoginCompanyID();

  // Vehicles, devices and groups come in ascending id, IDNOs in byte order.
  int GetAllVehiIDMap(CVehicleBase*** array, int& count) const;
  int GetAllPttVehiIDMap(CVehicleBase*** array, int& count) const;
  // `count` is a limit. When it is exactly 0, the first adds the push-to-talk vehicles.
  int GetAllVehiMap(CVehicleBase*** array, int& count, int online, int any, int validity) const;
  int GetAllPttVehiMap(CVehicleBase*** array, int& count, int online, int any, int validity) const;
  int GetAllDevMap(CDevBase*** array, int& count, int online, int any, int validity) const;
  int GetAllPttDevMap(CDevBase*** array, int& count, int online, int any, int validity) const;
  int GetAllGPSDeviceIDNO(_tagGPSDeviceIDNO** array, int& count) const;
  int GetAllPttGPSDeviceIDNO(_tagGPSDeviceIDNO** array, int& count) const;
  // Of both, each once.
  int GetExistGPSDeviceIDNO(_tagGPSDeviceIDNO** array, int& count) const;
  int GetGroup(CDevGroup*** array, int& count) const;
  // The fleet's vehicles directly in the group; the second adds those of all groups below it.
  int GetGroupDevID(int groupId, CVehicleBase*** array, int& count, int online, int any,
                    int validity) const;
  int GetGroupAllDevID(int groupId, CVehicleBase*** array, int& count, int online, int any,
                       int validity) const;
  // Keeps those of a listing for which every non-zero id of `vehicle_int` is not 0. When that drops
  // any, the array is replaced, by null if none is left.
  int VehicleAgainFilter(CVehicleBase*** array, int& count, const int* ids, int idCount) const;

  // Searches find parts of texts in any case of letters; an empty text fits all. `count` is a
  // limit. Vehicles come in the order of their keys, one for each key. A dispatch login on a server
  // for people searches the push-to-talk list. In any of the texts that the next one names.
  int SearchDevice(const CString& query, CVehicleBase*** array, int& count) const;
  // Each in its own text.
  int SearchDevice(TextArg sim, TextArg driver, TextArg company, TextArg group, TextArg name,
                   TextArg secondInstalls, TextArg firstInstalls, CVehicleBase*** array,
                   int& count) const;
  int SearchGroup(const CString& query, CDevGroup*** array, int& count) const;
  // Does nothing.
  void SearchCompany(const CString& query, CDevGroup*** array, int& count) const;

  // Of the fleet alone. An unknown kind gives 0.
  int GetVehicleNum() const;
  int GetCount(int kind) const;
  int GetCount(int groupId, int kind) const;
  // Of the fleet, or when that is empty of the push-to-talk list.
  void GetStaticsInfo(_tagStatusStatistics_S* statistics) const;

 private:
  friend class CStaticObject<CVehicleBaseMgr>;
  CVehicleBaseMgr();
  virtual ~CVehicleBaseMgr();

  template <class Lookup, class Key>
  auto FindInEither(Lookup lookup, const Key& key) const;
  const CVehicleBaseStore& SearchedStore() const;

  const std::unique_ptr<CVehicleBaseStore> fleet_;
  const std::unique_ptr<CVehicleBaseStore> pushToTalk_;
  std::atomic<int> loginCompanyId_ = 0;
};

namespace merova {

inline CVehicleBaseMgr& Registry() { return CStaticObject<CVehicleBaseMgr>::m_Instance; }

}  // namespace merova
