/* A vehicle of the platform's vehicle list, the older form of that record, and the alarm details
 * that the host keeps with a vehicle. Texts are ANSI on old servers, else UTF-8. */
#pragma once

#include "records/device_details.h"
#include "records/layout.h"

#ifdef __cplusplus
// Values of `kind`, which says how `details` is laid out.
namespace vehicle_kind {
inline constexpr int32_t kMdvr = 1;
inline constexpr int32_t kDvs = 3;
// The codes by which the conversion from UTF-8 to ANSI knows the other two layouts.
inline constexpr int32_t kDvsTexts = 16;
inline constexpr int32_t kMobileTexts = 256;
}  // namespace vehicle_kind

// Flags of `_tagGPSVehicleStateExDataAlarm::present`.
namespace alarm_detail {
inline constexpr uint32_t kOverspeed = 1u << 0;
inline constexpr uint32_t kArea = 1u << 1;
inline constexpr uint32_t kDrivingTime = 1u << 2;
inline constexpr uint32_t kLineDeviation = 1u << 5;
inline constexpr uint32_t kUpgrade = 1u << 6;
}  // namespace alarm_detail
#endif

struct ServiceTerm {
  int8_t limited;      /* 1: the service ends at `baseTime` plus `months` and `days` */
  int8_t periodMonths; /* length of a second period that also starts at `baseTime` */
  int8_t months;
  int8_t days;
  uint32_t baseTime; /* seconds since 1970 */
};
RECORD_SIZE(ServiceTerm, 8);

struct _tagGPSDevInfo {
  int32_t id;
  char idno[32];
  char name[32]; /* stands in for `idno` on servers before V7 */
  char extText[16];
  int32_t kind;
  int32_t attribute;
  int32_t groupId;
  int32_t carried1; /* passed on, never interpreted */
  int32_t carried2;
  uint8_t channelCount;
  uint8_t attributeByte;
  char longName[94];
  uint8_t protocol;
  uint8_t reserved1[5];
  uint8_t fixedPosition1; /* the four values of SetVehiFixGPS */
  uint8_t fixedPosition2;
  int32_t fixedPosition3;
  int32_t fixedPosition4;
  struct ServiceTerm term;
  int8_t serviceState; /* V7 servers: 0 in service */
  uint8_t reserved2[7];
  union DeviceDetails details;
};
RECORD_SIZE(_tagGPSDevInfo, 856);
RECORD_OFFSET(_tagGPSDevInfo, kind, 84);
RECORD_OFFSET(_tagGPSDevInfo, longName, 106);
RECORD_OFFSET(_tagGPSDevInfo, protocol, 200);
RECORD_OFFSET(_tagGPSDevInfo, fixedPosition1, 206);
RECORD_OFFSET(_tagGPSDevInfo, term, 216);
RECORD_OFFSET(_tagGPSDevInfo, serviceState, 224);
RECORD_OFFSET(_tagGPSDevInfo, details, 232);

/* The older form of the vehicle record. A host's own may be longer; only this much is read. */
struct _tagGPSDEVDevInfo {
  uint8_t reserved1[4];
  char devIdno[32];
  uint8_t reserved2[32];
  int32_t kind;
  uint8_t channelCount;
  uint8_t inputCount;
  uint8_t sensorCount;
  uint8_t attributeByte;
  char channelNames[12][16];
  char inputNames9To12[4][16];
  char inputNames1To8[8][16];
  char sensorNames1To4[4][16];
  int32_t groupId;
  int32_t carried1;
  char extText[16];
  char infoText3[16];
  char infoText4[16];
  char infoText5[16];
  char infoText6[16]; /* also the start of the long name, which may run on to the record's end */
  char infoText7[16];
  char infoText1[16];
  char infoText2[16];
  int32_t carried2;
  struct ServiceTerm term;
};
RECORD_SIZE(_tagGPSDEVDevInfo, 672);
RECORD_OFFSET(_tagGPSDEVDevInfo, kind, 68);
RECORD_OFFSET(_tagGPSDEVDevInfo, groupId, 524);
RECORD_OFFSET(_tagGPSDEVDevInfo, infoText6, 596);
RECORD_OFFSET(_tagGPSDEVDevInfo, term, 664);

/* Location types: 1 circle, 2 rectangle, 3 polygon, 4 route. */
struct _tagGPSVehicleStateExDataAlarm {
  uint32_t present;
  int32_t overspeedLocationType;
  int32_t overspeedLocationId;
  uint8_t reserved1[8];
  int32_t areaLocationType;
  int32_t areaId;
  int32_t areaDirection; /* 0 in, else out */
  uint8_t reserved2[4];
  int32_t drivingRouteId;
  int32_t drivingSeconds;
  int32_t drivingResult; /* 0 too short, 1 too long */
  uint8_t reserved3[36];
  int32_t lineDeviation;
  uint8_t reserved4[12];
  int32_t upgradeResult;
  int32_t upgradeValue;
  uint8_t reserved5[152];
};
RECORD_SIZE(_tagGPSVehicleStateExDataAlarm, 260);
RECORD_OFFSET(_tagGPSVehicleStateExDataAlarm, areaLocationType, 20);
RECORD_OFFSET(_tagGPSVehicleStateExDataAlarm, drivingRouteId, 36);
RECORD_OFFSET(_tagGPSVehicleStateExDataAlarm, lineDeviation, 84);
RECORD_OFFSET(_tagGPSVehicleStateExDataAlarm, upgradeResult, 100);
