// The members of the storage classes that ask the registry about a device or a group.

#include "merova/model/fleet_filter.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/settings/exported_array.h"
#include "merova/storage/gps_convert.h"
#include "merova/storage/local_tables.h"
#include "records/field_text.h"

namespace {

std::set<int> VehiclesOfGroup(int groupId) {
  using fleet_filter::kAll;
  merova::ReceivedArray<CVehicleBase*> vehicles;
  CVehicleBaseMgr::GetInstance()->GetGroupAllDevID(groupId, &vehicles.items, vehicles.count, kAll,
                                                   kAll, kAll);
  std::set<int> ids;
  for (const CVehicleBase* vehicle : vehicles) ids.insert(vehicle->GetID());
  return ids;
}

std::optional<int> VehicleOfDevice(const std::string& deviceIdno) {
  const CVehicleFunc vehicle =
      CVehicleBaseMgr::GetInstance()->FindVehicleFromDev(deviceIdno.c_str());
  if (!vehicle.IsValid()) return std::nullopt;
  return vehicle.GetID();
}

bool HasDevice(const char* deviceIdno) {
  return deviceIdno != nullptr &&
         CVehicleBaseMgr::GetInstance()->FindDvsDeviceByIDNO(deviceIdno).IsValid();
}

}  // namespace

int CLocalDatabaseMgr::CI_SearchData(LPCWSTR filterText, _tagCaptureImage_S** captures,
                                     int& count) {
  const auto table = tables_->captures.Get();
  auto filter = merova::CaptureFilter::Parse(filterText);
  if (!table || !filter) return 1;

  if (filter->groupId != 0) {
    filter->vehicles = VehiclesOfGroup(filter->groupId);
  } else if (const auto vehicleId = VehicleOfDevice(platform::Encode(CP_ACP, filter->deviceIdno))) {
    filter->vehicles = std::set{*vehicleId};
  }
  merova::ExportArray(table->Search(*filter), captures, count);
  return 1;
}

int CLocalDatabaseMgr::SI_InsertData(const _tagGPSFile& file, LPCWSTR localPath) {
  const auto vehicleId = VehicleOfDevice(std::string(FieldText(file.devIdno)));
  if (!vehicleId) return 1;
  return tables_->serverFiles.Call(&CLocalDatabaseServerImage::Insert, *vehicleId, file, localPath);
}

void CGpsConvert::GPSConvert(const char* deviceIdno, _tagGPSVehicleGps* gps) {
  if (HasDevice(deviceIdno)) GPSConvert(coordinate_type::kDevice, gps);
}

void CGpsConvert::GPSConvertEx(const char* deviceIdno, _tagGPSVehicleGps* gps) {
  if (HasDevice(deviceIdno)) GPSConvertEx(coordinate_type::kDevice, gps);
}
