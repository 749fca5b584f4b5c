/*
 * Looks up display names in the vehicle registry, by group id or device IDNO; one that is not
 * found gives an empty text.
 */
#include "merova/settings/name_lookup.h"

#include "merova/model/property_ids.h"
#include "merova/model/registry.h"

CString GetGroupNameByID(int groupId) {
  return CVehicleBaseMgr::GetInstance()->FindGroupName(groupId).value_or(CString());
}

CString GetShowNameByDevIDNO(const char* deviceIdno) {
  const CVehicleFunc vehicle = CVehicleBaseMgr::GetInstance()->FindVehicleFromDev(deviceIdno);
  return vehicle.IsValid() ? vehicle.GetDevStr(vehicle_text::kName, 0) : CString();
}
