/* The alarm record that the platform sends. What the info, the params and the texts mean depends
 * on the alarm type (records/alarm_types.h). */
#pragma once

#include "records/gps_time.h"
#include "records/layout.h"
#include "records/vehicle_gps.h"

struct GPSVehicleAlarmBody {
  uint8_t reserved1[36];
  struct _tagGPSVehicleGps gps;
  struct _tagGPSTime time;
  int16_t type;
  int16_t info;
  int32_t param1;
  int32_t param2;
  int32_t param3;
  int32_t param4;
  char text1[256];
  int16_t secondType; /* a file type, or the type of the alarm that this one refers to */
  uint8_t reserved2[2];
  struct _tagGPSTime startTime; /* of this alarm, or of the one it refers to */
  char text2[259];
  uint8_t status;
  uint8_t reserved3[60];

#ifdef __cplusplus
  // A platform's check-post message continues `text2` in `text1`, from this byte on.
  static constexpr size_t kContinuationStart = 100;
  // Platform messages use only this much of `text2`.
  static constexpr size_t kPlatformText2Size = 256;

  // The area is to be looked up by its id even when `text1` names it.
  constexpr bool IsAreaById() const { return (status & 1) != 0; }
#endif
};
RECORD_SIZE(GPSVehicleAlarmBody, 716);
RECORD_OFFSET(GPSVehicleAlarmBody, gps, 36);
RECORD_OFFSET(GPSVehicleAlarmBody, type, 112);
RECORD_OFFSET(GPSVehicleAlarmBody, text1, 132);
RECORD_OFFSET(GPSVehicleAlarmBody, startTime, 392);
RECORD_OFFSET(GPSVehicleAlarmBody, status, 655);

struct _GPSVehicleAlarm {
  char devIdno[32];
  struct GPSVehicleAlarmBody body;
};
RECORD_SIZE(_GPSVehicleAlarm, 748);
RECORD_OFFSET(_GPSVehicleAlarm, body, 32);
