/* What the alarm plug-in library fills in for its host. Unlike those of the platform's records,
 * these texts are UTF-16 and always terminated. */
#pragma once

#include "platform/export.h"
#include "records/layout.h"
#include "records/vehicle_alarm.h"

/* The name of one alarm. */
struct AlarmTypeText {
  PLATFORM_WCHAR name[260];
  int32_t endFlag; /* becomes 1 when the alarm reports an end, else 0; -1 is left as it is */

#ifdef __cplusplus
  static constexpr int32_t kNoEndFlag = -1;
#endif
};
RECORD_SIZE(AlarmTypeText, 524);
RECORD_OFFSET(AlarmTypeText, endFlag, 520);

/* An alarm that the user can shield. */
struct AlarmShieldItem {
  int32_t startType;
  int32_t endType; /* -1 when it has none */
  PLATFORM_WCHAR name[64];
};
RECORD_SIZE(AlarmShieldItem, 136);
RECORD_OFFSET(AlarmShieldItem, name, 8);

/* An alarm that can be given an action. */
struct AlarmLinkInfoItem {
  PLATFORM_WCHAR name[260];
  int32_t alarmType;
  struct GPSVehicleAlarmBody body; /* zeros, but for its type */
};
RECORD_SIZE(AlarmLinkInfoItem, 1240);
RECORD_OFFSET(AlarmLinkInfoItem, alarmType, 520);
RECORD_OFFSET(AlarmLinkInfoItem, body, 524);
