// The details that the platform reports beside some alarms, as they follow the alarm's name. Each
// is empty when the vehicle's extended alarm data lacks it.
#pragma once

#include "platform/mfc/string.h"
#include "records/vehicle_info.h"

namespace merova {

CString GetExternDataForOverSpeed(const _tagGPSVehicleStateExDataAlarm& data);
CString GetExternDataForArea(const _tagGPSVehicleStateExDataAlarm& data);
// The driving time on a route section.
CString GetExternDataForDerive(const _tagGPSVehicleStateExDataAlarm& data);
CString GetExternDataForLineDeviate(const _tagGPSVehicleStateExDataAlarm& data);
// Stands alone among the states.
CString GetExternDataForUpgradeInfo(const _tagGPSVehicleStateExDataAlarm& data);

}  // namespace merova
