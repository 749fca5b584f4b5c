/* The position and status record of a device, and the running state that carries it. */
#pragma once

#include "records/gps_time.h"
#include "records/layout.h"

#ifdef __cplusplus
// Flags of `status1`.
namespace gps_status1 {
inline constexpr uint32_t kFixValid = 1u << 0;
inline constexpr uint32_t kAccOn = 1u << 1;
inline constexpr uint32_t kDisk1State = 3u << 8;
inline constexpr uint32_t kStopped = 1u << 13;
inline constexpr uint32_t kStopOvertime = 1u << 14;
inline constexpr uint32_t kPositionRemark = 1u << 15;  // a remark follows the fix text
inline constexpr uint32_t kSpeedAlarm = 1u << 16;
inline constexpr uint32_t kAlarmVariant = 1u << 17;   // selects the second form of some alarms
inline constexpr uint32_t kUnroutedAlarm = 1u << 18;  // has no alarm type, so no shield hides it
inline constexpr uint32_t kInputs1To8 = 0xFFu << 20;
inline constexpr uint32_t kTwoDisks = 1u << 28;
inline constexpr uint32_t kNoDiskInfo = 1u << 31;
}  // namespace gps_status1

// Flags of `status2`.
namespace gps_status2 {
inline constexpr uint32_t kVideoLost = 1u << 0;
inline constexpr uint32_t kVideoOccluded = 1u << 1;
inline constexpr uint32_t kStorageFault = 1u << 2;
inline constexpr uint32_t kOtherVideoFault = 1u << 3;
inline constexpr uint32_t kAbnormalDriving = 1u << 4;
inline constexpr uint32_t kFurtherVideoAlarm = 1u << 5;
inline constexpr uint32_t kFlowWarning1 = 1u << 8;
inline constexpr uint32_t kFlowAlarm1 = 1u << 9;
inline constexpr uint32_t kFlowWarning2 = 1u << 10;
inline constexpr uint32_t kFlowAlarm2 = 1u << 11;
inline constexpr uint32_t kRecordingExpected = 1u << 14;  // an idle channel counts as a fault
inline constexpr uint32_t kPoliceAlarm = 1u << 15;        // on police servers only
inline constexpr uint32_t kLastKnownPosition = 1u << 18;
inline constexpr uint32_t kRide = 1u << 19;
inline constexpr uint32_t kOutOfService = 1u << 20;
inline constexpr uint32_t kEncrypted = 1u << 21;
inline constexpr uint32_t kOilCut = 1u << 22;
inline constexpr uint32_t kCircuitCut = 1u << 23;
inline constexpr uint32_t kDoorLocked = 1u << 24;
}  // namespace gps_status2

// Flags of `status3`.
namespace gps_status3 {
inline constexpr uint32_t kInputs9To16 = 0xFFu << 16;
inline constexpr uint32_t kFurtherInputs = 0xFu << 24;  // have no name; only the images show them
inline constexpr uint32_t kTypedAlarm = 1u << 30;
inline constexpr uint32_t kUnroutedAlarm = 1u << 31;  // has no alarm type, so no shield hides it
}  // namespace gps_status3

// Values of `extensionType`.
namespace gps_extension {
inline constexpr unsigned kObd = 0;
inline constexpr unsigned kVideo = 1;
inline constexpr unsigned kObdAndSensors = 2;
inline constexpr unsigned kActiveSafety = 3;
}  // namespace gps_extension
#endif

/* The bytes of the first four temperatures, which some devices put to other uses. */
union GpsSensors {
  int16_t temperatures[4]; /* tenths of the sensor's unit */
  struct {
    uint8_t batteryPercent;
    uint8_t reportingMode; /* 1 on vibration, 2 at fixed times */
    uint16_t mobileCountryCode;
    uint16_t locationAreaCode;
    uint16_t cellId;
  } standby; /* with `hasStandbyData` */
  struct {
    int16_t temperatures[3];
    uint16_t load : 2;      /* 0 empty, 1 half, 3 full */
    uint16_t openDoors : 5; /* bit n: door n + 1 */
    uint16_t reserved : 9;
  } bus; /* where the installation says so */
};

/* One word whose meaning the `has...` flags of the record choose. */
union GpsMultiUse {
  uint32_t word;
  int32_t stoppedSeconds;  /* with `hasParkingTime`, or with no flag at all */
  uint32_t regionalStatus; /* with no flag, on regional-standard terminals */
  struct {
    uint16_t states;
    uint16_t load; /* 0.1 t */
  } muckTruck;
  struct {
    uint16_t on : 1;
    uint16_t reason : 3;
    uint16_t reserved : 12;
    uint16_t alarms;
  } control;
  struct {
    uint16_t coverOpen : 1;
    uint16_t alarm : 1;
    uint16_t reserved : 14;
    uint16_t load; /* 0.1 t */
  } loadSensor;
};

/* Extension types 0 and 2. Disks and temperatures are filled for type 2 only. */
struct GpsObdBlock {
  uint16_t disk3State : 3; /* 3: absent */
  uint16_t disk3Type : 3;
  uint16_t disk4State : 3;
  uint16_t disk4Type : 3;
  uint16_t reserved1 : 4;
  uint16_t reserved2;

  uint32_t voltage : 9; /* 0.1 V */
  uint32_t reading : 7; /* a whole number in the terminal's own unit */
  uint32_t accOn : 1;
  uint32_t switch1On : 1;
  uint32_t switch2On : 1;
  uint32_t ptoOn : 1;
  uint32_t flagged : 1;
  uint32_t reserved3 : 1;
  uint32_t percentage : 10; /* 0.1 % */

  uint32_t engineRpm : 14;
  uint32_t speed : 8; /* km/h */
  uint32_t reserved4 : 2;
  uint32_t passengers : 8;

  uint16_t temperatures[2]; /* sensors 5 and 6, tenths of their unit */
};
RECORD_SIZE(GpsObdBlock, 16);
RECORD_OFFSET(GpsObdBlock, temperatures, 12);

/* Extension type 1: the JT/T 1078 video alarm details. Bit n of a mask is channel n + 1. */
struct GpsVideoBlock {
  uint32_t lostChannels;
  uint32_t occludedChannels;
  uint16_t storageFaults; /* bits 0-11 main units, 12-15 disaster-recovery units */
  int16_t abnormalDriving;
  uint8_t fatigueDegree;
  uint8_t reserved[3];
};
RECORD_SIZE(GpsVideoBlock, 16);
RECORD_OFFSET(GpsVideoBlock, storageFaults, 8);
RECORD_OFFSET(GpsVideoBlock, fatigueDegree, 12);

/* Extension type 3: video alarm details for 16 channels, and the active-safety alarms. */
struct GpsSafetyBlock {
  uint16_t lostChannels;
  uint8_t frontSpeed;  /* km/h */
  uint8_t headway : 7; /* 100 ms */
  uint8_t departureSide : 1;
  uint16_t occludedChannels;
  uint8_t assistanceValue;
  uint8_t reserved1;
  uint16_t storageFaults;

  /* Driver assistance: one bit per alarm, in the order of the alarm types. */
  uint16_t assistanceLevel1 : 7;
  uint16_t assistanceLevel2 : 7;
  uint16_t roadSignKind : 2;

  /* Driver monitoring, likewise. */
  uint16_t monitoringLevel1 : 5;
  uint16_t monitoringLevel2 : 5;
  uint16_t monitoringExtra : 1;
  uint16_t fatigueDegree : 4;
  uint16_t reserved2 : 1;

  uint8_t furtherAlarms;   /* bits 0-1 */
  uint8_t blindSpotAlarms; /* bits 0-2 */
};
RECORD_SIZE(GpsSafetyBlock, 16);
RECORD_OFFSET(GpsSafetyBlock, occludedChannels, 4);
RECORD_OFFSET(GpsSafetyBlock, storageFaults, 8);
RECORD_OFFSET(GpsSafetyBlock, furtherAlarms, 14);

union GpsExtension {
  uint8_t bytes[16];
  struct GpsObdBlock obd;
  struct GpsVideoBlock video;
  struct GpsSafetyBlock safety;
};

struct _tagGPSVehicleGps {
  struct _tagGPSTime time;

  uint32_t speed : 14; /* 0.1 km/h */
  uint32_t fuel : 18;  /* hundredths; whole units on devices with the fuel expansion */

  uint32_t mileage; /* metres */

  uint32_t direction : 9; /* degrees */
  uint32_t reserved1 : 3;
  uint32_t networkType : 4;
  uint32_t recorderSpeed : 14; /* 0.1 km/h; a percentage on police servers */
  uint32_t reserved2 : 2;

  uint32_t status1;
  uint32_t status2;
  uint32_t status3;
  uint32_t alarmWord;
  union GpsSensors sensors;
  int32_t longitude; /* millionths of a degree */
  int32_t latitude;
  int16_t height; /* metres */

  uint16_t satellites : 4;
  uint16_t parkingAlarms : 3; /* count only with `hasParkingTime` */
  uint16_t hasParkingTime : 1;
  uint16_t hasMuckTruckWord : 1;
  uint16_t hasControlWord : 1;
  uint16_t hasStandbyData : 1;
  uint16_t hasLoadSensorWord : 1;
  uint16_t extensionType : 4;

  union GpsMultiUse multiUse;
  union GpsExtension extension;

#ifdef __cplusplus
  static constexpr int kChannelCount = 8;  // channels whose video loss and recording are reported
  static constexpr int kInputCount = 16;

  constexpr bool HasFixFlag() const { return (status1 & gps_status1::kFixValid) != 0; }
  constexpr bool HasPosition() const { return HasFixFlag() && longitude != 0 && latitude != 0; }
  constexpr bool IsLastKnownPosition() const {
    return (status2 & gps_status2::kLastKnownPosition) != 0;
  }
  constexpr bool IsAccOn() const { return (status1 & gps_status1::kAccOn) != 0; }
  constexpr bool IsStopped() const { return (status1 & gps_status1::kStopped) != 0; }
  constexpr bool HasFlowAlarm() const {
    return (status2 & (gps_status2::kFlowAlarm1 | gps_status2::kFlowAlarm2)) != 0;
  }

  // Disk states: 0 missing, 1 good, 2 faulty.
  constexpr unsigned Disk1State() const { return (status1 >> 8) & 3; }
  constexpr unsigned Disk2State() const { return (status1 >> 29) & 3; }
  constexpr unsigned SignalLevel() const { return (status1 >> 10) & 7; }
  constexpr unsigned PositionSource() const { return (status3 >> 28) & 3; }

  // Bit n of each mask is input or channel n + 1.
  constexpr unsigned ActiveInputs() const {
    return (status1 & gps_status1::kInputs1To8) >> 20 | (status3 & gps_status3::kInputs9To16) >> 8;
  }
  constexpr unsigned VideoLostChannels() const { return status3 & 0xFF; }
  constexpr unsigned RecordingChannels() const { return (status3 >> 8) & 0xFF; }

  constexpr bool HasObd() const {
    return extensionType == gps_extension::kObd || extensionType == gps_extension::kObdAndSensors;
  }
#endif
};
RECORD_SIZE(_tagGPSVehicleGps, 72);
RECORD_OFFSET(_tagGPSVehicleGps, mileage, 8);
RECORD_OFFSET(_tagGPSVehicleGps, status1, 16);
RECORD_OFFSET(_tagGPSVehicleGps, sensors, 32);
RECORD_OFFSET(_tagGPSVehicleGps, longitude, 40);
RECORD_OFFSET(_tagGPSVehicleGps, height, 48);
RECORD_OFFSET(_tagGPSVehicleGps, multiUse, 52);
RECORD_OFFSET(_tagGPSVehicleGps, extension, 56);

typedef struct _tagGPSVehicleGps _tagGPSVehicleGpsNew;

struct _GPSVehicleState {
  char devIdno[32];
  struct _tagGPSVehicleGps gps;
};
RECORD_SIZE(_GPSVehicleState, 104);
RECORD_OFFSET(_GPSVehicleState, gps, 32);
