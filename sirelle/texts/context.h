// One alarm while its texts are made. It lives for one call and owns only the device handle.
#pragma once

#include "merova/model/vehicle_handle.h"
#include "platform/mfc/string.h"
#include "records/alarm_items.h"

namespace sirelle {

struct AlarmContext {
  AlarmContext(const GPSVehicleAlarmBody& body, int deviceId, const AlarmTypeText& nameOut);

  bool IsEnd() const { return alarm.type != baseType; }
  // The vehicle of `device`; an empty handle without one.
  CVehicleFunc Vehicle() const;
  CString ChannelName(int channel) const;
  // From the ANSI code page.
  CString Text1() const;
  CString Text2() const;

  const GPSVehicleAlarmBody& alarm;
  const AlarmTypeText& name;
  const int baseType;
  // The main device of the vehicle whose device raised the alarm; empty for an unknown id.
  const CDevFunc device;
};

// In alarm_name.cc. Never empty.
CString FormatAlarmTypeName(const AlarmContext& context);
// In descriptions.cc.
CString FormatAlarmDescription(const AlarmContext& context);

}  // namespace sirelle
