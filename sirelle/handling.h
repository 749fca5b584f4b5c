// How the host is to treat incoming alarms. No state.
#pragma once

#include "records/vehicle_alarm.h"

namespace sirelle {

// One of the SIRELLE_HANDLE_ classes.
int GetAlarmHandle(int type);

// The one of two alarms to keep; null only when both are.
const _GPSVehicleAlarm* ChooseAlarm(const _GPSVehicleAlarm* first, const _GPSVehicleAlarm* second);

}  // namespace sirelle
