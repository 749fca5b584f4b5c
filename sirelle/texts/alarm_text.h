// The two texts that are shown for an alarm: its name and its description. No state.
#pragma once

#include <span>

#include "platform/win32.h"
#include "records/alarm_items.h"

namespace sirelle {

// An empty `description` is not written.
void WriteAlarmTexts(const GPSVehicleAlarmBody& alarm, int deviceId, AlarmTypeText& name,
                     std::span<WCHAR> description);

}  // namespace sirelle
