/* One point of a device's track, as the track query hands it to the host. */
#pragma once

#include "records/layout.h"
#include "records/vehicle_gps.h"

struct _tagGPSTrackPoint {
  uint8_t reserved1[36];
  char devIdno[32];
  uint8_t reserved2[4];
  struct _tagGPSVehicleGps gps;
  uint8_t reserved3[608];
};
RECORD_SIZE(_tagGPSTrackPoint, 752);
RECORD_OFFSET(_tagGPSTrackPoint, devIdno, 36);
RECORD_OFFSET(_tagGPSTrackPoint, gps, 72);
