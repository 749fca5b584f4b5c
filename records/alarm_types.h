// The alarm types that code refers to by name. C++ only.
//
// Most alarms are a pair of a start type and an end type; a name stands for the start type.
#pragma once

namespace alarm_type {

// Stands where an alarm has no end type.
inline constexpr int kNone = -1;

// Holds for every pair but type 45 (ends with 85) and types 151 to 196 (end with the next number).
inline constexpr int kEndOffset = 50;
constexpr int EndOf(int startType) { return startType + kEndOffset; }

// Raised by the status texts only.
inline constexpr int kNotRecording = -100;

// Devices and their inputs.
inline constexpr int kEmergency = 2;
inline constexpr int kVideoLost = 4;
inline constexpr int kVideoOccluded = 5;
inline constexpr int kIllegalIgnition = 8;
inline constexpr int kStorageFault = 10;
inline constexpr int kSpeed = 11;
inline constexpr int kParkingOvertime = 14;
inline constexpr int kStateChange = 16;
inline constexpr int kTerminalNotice1 = 17;  // shares a handling class with type 67
inline constexpr int kVariantHandled = 18;   // has a handling class of its own in one edition
inline constexpr int kInput1 = 19;           // inputs 1 to 8 follow each other
inline constexpr int kInput8 = 26;
inline constexpr int kDisk1 = 39;
inline constexpr int kDisk2 = 40;
inline constexpr int kInput9 = 41;  // inputs 9 to 12 follow each other
inline constexpr int kInput12 = 44;
inline constexpr int kRefuel = 46;
inline constexpr int kFatigueDriving = 49;
inline constexpr int kTerminalNotice2 = 67;

// Reports and notices.
inline constexpr int kStationReport = 110;
inline constexpr int kPlatformMessage = 113;  // JT/T 809
inline constexpr int kHostNotice1 = 127;      // nameless, like the next; each has a handling class
inline constexpr int kHostNotice2 = 129;
inline constexpr int kMediaUpload = 130;
inline constexpr int kFileReport = 137;
inline constexpr int kSpeedLimit = 151;
inline constexpr int kValueOverLimit = 153;
inline constexpr int kDiskSpace = 162;
inline constexpr int kFlagList = 196;
inline constexpr int kCover = 198;
inline constexpr int kLoadSensor = 199;

// The JT/T 808 alarm word.
inline constexpr int kOverspeed = 200;
inline constexpr int kDangerWarning = 201;
inline constexpr int kGnssModuleFault = 202;
inline constexpr int kGnssAntennaOpen = 203;
inline constexpr int kGnssAntennaShort = 204;
inline constexpr int kMainPowerLost = 206;
inline constexpr int kDisplayFault = 207;
inline constexpr int kSpeechFault = 208;
inline constexpr int kCameraFault = 209;
inline constexpr int kDailyDrivingOvertime = 210;
inline constexpr int kAreaInOut = 211;
inline constexpr int kRouteInOut = 212;
inline constexpr int kRouteDrivingTime = 213;
inline constexpr int kRouteDeviation = 214;
inline constexpr int kSpeedSensorFault = 215;
inline constexpr int kFuelAbnormal = 216;
inline constexpr int kStolen = 217;
inline constexpr int kIllegalMovement = 218;
inline constexpr int kCollisionRollover = 219;

// JT/T 1078 video alarms. The status texts report them under their end types.
inline constexpr int kOtherVideoFault = 244;
inline constexpr int kFurtherVideoAlarm = 245;
inline constexpr int kAbnormalDriving = 248;

// Raised by the platform.
inline constexpr int kAreaSpeedLimit = 300;
inline constexpr int kPlatformAreaInOut = 302;
inline constexpr int kPlatformSpeedLimit = 304;
inline constexpr int kPlatformSpeedLimitVariant = 314;
inline constexpr int kKeyPoint = 308;
inline constexpr int kRoadSpeedLimit = 311;
inline constexpr int kParking1 = 411;  // the three parking alarms follow each other

// Driver assistance: each alarm at level 1, followed by its level 2.
inline constexpr int kForwardCollision = 600;
inline constexpr int kLaneDeparture = 602;
inline constexpr int kHeadwayTooShort = 604;
inline constexpr int kPedestrianCollision = 606;
inline constexpr int kFrequentLaneChange = 608;
inline constexpr int kRoadSignExceeded = 610;
inline constexpr int kObstacle = 612;
inline constexpr int kRoadSignRecognised = 614;
inline constexpr int kAssistanceSnapshot = 616;

// Driver monitoring, likewise.
inline constexpr int kDriverFatigue = 618;
inline constexpr int kDriverAbnormal = 626;

// Further active-safety alarms.
inline constexpr int kTyrePressure = 632;
inline constexpr int kBlindSpot1 = 633;  // the three blind-spot alarms follow each other
inline constexpr int kDriverIdentification = 636;
inline constexpr int kMonitoringExtra = 637;
inline constexpr int kFurtherSafety1 = 641;  // the next type is the second of them

}  // namespace alarm_type
