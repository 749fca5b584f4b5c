// One formatter for each family of alarms; descriptions.cc says which types a family has. Each
// gives the description of the context's alarm, which may be empty. No state.
#pragma once

#include "sirelle/texts/context.h"

namespace sirelle::describe {

using Formatter = CString(const AlarmContext& context);

// device_formatters.cc: sensors, cameras and storage.
Formatter GSensor, Channels, Temperature, Fuel, Tyre, Flags, DeviceKind, Cover;
Formatter StorageFault, DiskFault, DiskSpace;

// driving_formatters.cc: how the vehicle is driven.
Formatter Speed, CountedKind, DrivingKind, Parking, StateChange, Fatigue, ValueOverLimit;
Formatter AbnormalDriving, AbnormalDrivingFatigue, FirstCounter, SecondCounter;

// report_formatters.cc: reports and notices.
Formatter MediaFile, MediaUpload, StopReport, DriverInfo, ChannelState, Switch, CountsInPeriod;
Formatter DurationAndDistance, FileReport, LastingState, FieldReport;

// area_formatters.cc: places and speed limits.
Formatter Marker, MarkerSpeeds, AreaById, AreaSpeedLimit, AreaInOut, KeyPoint, SpeedLimit;
Formatter Region, RegionInOut, RouteDrivingTime, RoadSpeedLimit;

// safety_formatters.cc: driver assistance and driver monitoring.
Formatter FormatActiveSafetyDescription, DriverIdentification;

}  // namespace sirelle::describe
