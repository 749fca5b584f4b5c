// The readings of a vehicle's sensors, under the names and in the units that the vehicle has.

#include <algorithm>
#include <optional>

#include "merova/model/vehicle.h"
#include "merova/settings/settings_store.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/status_sections.h"
#include "merova/status/text_lists.h"

namespace merova {
namespace {

// Sensors 0 to 3 are in the basic record; 4 and 5 come only with the extension that
// HasFurtherSensors tests for.
constexpr int kBasicSensors = 4;
constexpr int kAllSensors = 6;
// Buses report their load and doors in its place.
constexpr int kBusSensor = 3;

bool HasFurtherSensors(const _tagGPSVehicleGps& gps) {
  return gps.extensionType == gps_extension::kObdAndSensors;
}

// Empty when this record has no reading for the sensor, which keeps a missing value apart from a
// real reading of zero.
std::optional<int> Reading(const _tagGPSVehicleGps& gps, int sensor) {
  if (sensor < 0 || sensor >= (HasFurtherSensors(gps) ? kAllSensors : kBasicSensors)) return {};
  if (sensor == kBusSensor && Settings().ReadIniInt(setting::kKeswinBeidouStatus)) return {};
  if (sensor < kBasicSensors) return gps.sensors.temperatures[sensor];
  // The extension counts from 0 again, so sensor 5 is its entry 1.
  return gps.extension.obd.temperatures[sensor - kBasicSensors];
}

}  // namespace

int ShownSensorCount(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle) {
  const int count = vehicle.GetTempSensorCount();
  // A vehicle set up with six sensors shows four when the record lacks the extension, so no names
  // appear for readings that cannot be there.
  return HasFurtherSensors(gps) ? count : std::min(count, kBasicSensors);
}

void AddTemperatures(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle,
                     const StatusReport& report) {
  // The readings are joined with blanks in a string of their own, so that they enter the status as
  // one item behind a single separator.
  CString line, name, value;
  for (int sensor = 0, count = ShownSensorCount(gps, vehicle); sensor < count; ++sensor) {
    CGPSStatusParse(gps).FormatTemperatureStr(&vehicle, sensor, name, value);
    AddStringStatus(line, report.Foreign(name) + _T(':') + value, _T(" "));
  }
  AddStringStatus(report.status, line, kCommaBlank);
}

}  // namespace merova

void CGPSStatusParse::FormatTemperatureStr(CVehicleBase* vehicle, int sensor, CString& name,
                                           CString& value) const {
  // Emptied first because AddTemperatures reuses both strings for each sensor; otherwise a sensor
  // without a reading would show the value of the one before.
  name.Empty();
  value.Empty();
  if (vehicle == nullptr) return;
  name = vehicle->GetTempSensorName(sensor);
  if (const auto reading = merova::Reading(*gps_, sensor)) {
    value = vehicle->FormatTemperatureValue(sensor, *reading);
  }
}

void CGPSStatusParse::FormatTemperatureInfo(CVehicleBase* vehicle, CString& status) const {
  if (vehicle != nullptr) merova::AddTemperatures(*gps_, *vehicle, {status, status});
}
