// A made-up fleet of any size, and what its vehicles report. The same numbers always give the same
// records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/device_group.h"
#include "records/device_relation.h"
#include "records/vehicle_alarm.h"
#include "records/vehicle_info.h"

namespace standin {

// Vehicle n (from 1) has id n, the name "TRUCK-n" and one device, which is online. Group 1 is the
// company; each group below it has 50 vehicles.
struct Fleet {
  explicit Fleet(int size = 0);

  // The payloads of the list replies.
  std::string V6List() const;
  std::string V7List(bool zipped) const;

  std::vector<_tagGPSDEVGroup> groups;
  std::vector<_tagGPSDevInfo> vehicles;
  std::vector<_tagGPSVehiDevRelation> relations;
};

std::string DeviceIdno(int vehicle);
// 0 for another text.
int VehicleOfIdno(std::string_view idno);

// Every third vehicle is parked; the others drive, one report further each `step`.
_GPSVehicleState StateOf(int vehicle, int step, _tagGPSTime time);
// Its type changes with `step`.
_GPSVehicleAlarm AlarmOf(int vehicle, int step, _tagGPSTime time);
// The local time.
_tagGPSTime Now();

}  // namespace standin
