// The lists that CAlarmTypeMgr makes for the host's dialogs: shields, and alarms to link actions
// to.

#include <algorithm>
#include <iterator>

#include "merova/model/registry.h"
#include "merova/model/vehicle_handle.h"
#include "sirelle/alarm_type_mgr.h"
#include "sirelle/inputs.h"

namespace sirelle {
namespace {

void Fill(AlarmShieldItem& item, const AlarmTypeInfo& row) {
  item.startType = row.start;
  item.endType = row.end;
  platform::CopyText(row.GetName().view(), item.name, std::size(item.name));
}

}  // namespace

void CAlarmTypeMgr::GetAlarmShield(void* user, SIRELLE_SHIELD_CB callback) const {
  AlarmShieldItem item;
  for (const auto& [start, row] : rows_) {
    item = {};
    Fill(item, row);
    callback(&item, user);
  }
}

bool CAlarmTypeMgr::FindAlarmShield(int type, AlarmShieldItem* item) const {
  const AlarmTypeInfo* row = Find(type);
  if (row != nullptr && item != nullptr) Fill(*item, *row);
  return row != nullptr;
}

void CAlarmTypeMgr::GetAlarmLinkInfo(int vehicleId, void* user, SIRELLE_LINK_CB callback) const {
  const CVehicleFunc vehicle = CVehicleBaseMgr::GetInstance()->FindVehicleByID(vehicleId);
  const Names offered = vehicle.IsValid() ? GetVehicleLinkTypes(vehicle) : GetDefaultLinkTypes();
  AlarmLinkInfoItem item;
  for (const auto& [type, name] : offered) {
    if (name.IsEmpty()) continue;
    item = {.alarmType = type, .body = {.type = static_cast<int16_t>(type)}};
    platform::CopyText(name.view(), item.name, std::size(item.name));
    callback(user, &item);
  }
}

CAlarmTypeMgr::Names CAlarmTypeMgr::GetDefaultLinkTypes() const {
  Names names;
  for (const auto& [start, row] : rows_) {
    if (!row.HasMark(mark::kReport | mark::kRecorderState)) names[start] = row.GetName();
  }
  return names;
}

CAlarmTypeMgr::Names CAlarmTypeMgr::GetVehicleLinkTypes(const CVehicleFunc& vehicle) const {
  const bool isPerson = vehicle.GetDevInt(vehicle_int::kPeopleType45) != 0;
  Names names;
  for (const auto& [start, row] : rows_) {
    if (!isPerson || row.HasMark(mark::kPeople)) names[start] = row.GetName();
  }

  const int inputs = std::min(vehicle.GetDevInt(vehicle_int::kInputCount), kInputCount);
  for (int input = 0; input < inputs; ++input) {
    const auto offered = names.find(TypeOfInput(input));
    if (offered == names.end()) continue;
    offered->second.Format(_T("IO_%d(%s)"), input + 1,
                           vehicle.GetDevStr(vehicle_text::kInputName, input));
  }
  return names;
}

}  // namespace sirelle
