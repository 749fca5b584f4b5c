// The labels and words of the alarm texts. The names of alarms are in the catalogue, and words that
// a code chooses stand in a table beside the formatter.
//
// These are ids of this library's own language files; merova's use the same numbers differently.
#pragma once

#include "common/text_id.h"

namespace sirelle::text {

// Names outside the catalogue's.
inline constexpr TextId kUnknownAlarm{31001};
inline constexpr TextId kEmergency{31004};
inline constexpr TextId kFatigueDriving{31072};
inline constexpr TextId kValueOverLimit{30049};
inline constexpr TextId kFlagList{31206};

// Units and common words.
inline constexpr TextId kSeconds{64008};
inline constexpr TextId kCelsius{69202};
inline constexpr TextId kTime{20001};
inline constexpr TextId kChannel{10004};
inline constexpr TextId kOn{10005};
inline constexpr TextId kOff{10006};
inline constexpr TextId kState{32205};
inline constexpr TextId kUnknown{35212};

// Sensors.
inline constexpr TextId kAxisExceeded{84157};
inline constexpr TextId kTemperature{63110};
inline constexpr TextId kSensor{63111};
inline constexpr TextId kTemperatureKind{63112};
inline constexpr TextId kTemperatureKind0{63113};
inline constexpr TextId kTemperatureKind1{63114};
inline constexpr TextId kPressure{63115};
inline constexpr TextId kVoltage{63116};
inline constexpr TextId kTyreGroup0{63117};
inline constexpr TextId kTyreGroup1{63118};
inline constexpr TextId kFuelBefore{31070};
inline constexpr TextId kFuelAdded{31068};
inline constexpr TextId kFuelLost{31069};
inline constexpr TextId kFlags{32200};
inline constexpr TextId kOtherFlags{32204};

// Storage.
inline constexpr TextId kStorageType{31146};
inline constexpr TextId kMemoryCard{63033};
inline constexpr TextId kDisk{63028};
inline constexpr TextId kThirdMedium{63034};
inline constexpr TextId kDiskFaults{31147};
inline constexpr TextId kTimes{63036};
inline constexpr TextId kFirstSize{39799};
inline constexpr TextId kSecondSize{39800};

// Driving.
inline constexpr TextId kCountedKind0{31114};
inline constexpr TextId kCountedKind1{31115};
inline constexpr TextId kCount{31116};
inline constexpr TextId kParkedFor{63005};
inline constexpr TextId kSecondDuration{63006};
inline constexpr TextId kStateBegan{31019};
inline constexpr TextId kStateEnded{31020};
inline constexpr TextId kFatigueValue{31216};
inline constexpr TextId kMeasuredTime{31113};
inline constexpr TextId kLimit{30050};
inline constexpr TextId kFirstCounter{32310};
inline constexpr TextId kSecondCounter{32311};

// Reports.
inline constexpr TextId kFileType{27064};
inline constexpr TextId kFileSize{27022};
inline constexpr TextId kFileName{39772};
inline constexpr TextId kStopSecondText{31079};
inline constexpr TextId kStopFirstText{31098};
inline constexpr TextId kStopAnnouncement{31081};
inline constexpr TextId kStopNumber{31082};
inline constexpr TextId kDriverName{84209};
inline constexpr TextId kDriverField3{84210};
inline constexpr TextId kDriverField4{84211};
inline constexpr TextId kDriverField2{84212};
inline constexpr TextId kFirstCount{31217};
inline constexpr TextId kSecondCount{31218};
inline constexpr TextId kPeriod{31219};
inline constexpr TextId kDuration{32300};
inline constexpr TextId kDistance{32301};
inline constexpr TextId kReportNumber{31209};
inline constexpr TextId kReportName{31210};
inline constexpr TextId kReportSize{31211};
inline constexpr TextId kSince{39773};
inline constexpr TextId kLasted{39774};
inline constexpr TextId kLastingKind1{39775};
inline constexpr TextId kLastingKind2{39776};
inline constexpr TextId kReportField1{84222};
inline constexpr TextId kReportField2{84223};
inline constexpr TextId kReportField4{84224};

// Areas, routes and speed limits.
inline constexpr TextId kMarker{31052};
inline constexpr TextId kMarkerSpeed{31110};
inline constexpr TextId kMarkerSpeedLimit1{31111};
inline constexpr TextId kMarkerSpeedLimit2{31112};
inline constexpr TextId kSpeed{32100};
inline constexpr TextId kSpeedLimit{32101};
inline constexpr TextId kRoadKind{32102};
inline constexpr TextRange kRoadKinds{32103, 11};
inline constexpr TextId kAreaKind{84120};
inline constexpr TextId kAreaId{84121};
inline constexpr TextId kSegmentId{84122};
inline constexpr TextId kUnknownArea{84123};
inline constexpr TextId kDirection{84130};
inline constexpr TextRange kDirections{84131, 2};
inline constexpr TextRange kKeyPointResults{84139, 2};
inline constexpr TextId kArea{84152};
inline constexpr TextId kRoute{84153};
inline constexpr TextId kAdministrativeRegion{84155};
inline constexpr TextId kKeyPoint{84156};

}  // namespace sirelle::text
