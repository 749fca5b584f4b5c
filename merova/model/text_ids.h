// The display texts of devices and vehicles.
#pragma once

#include "common/text_id.h"
#include "merova/settings/text_ids.h"

namespace text {

inline constexpr TextId kOnline{20012};
inline constexpr TextId kOffline{19994};
inline constexpr TextId kInAlarm{19993};

// Stand-ins for names; a number follows the first two.
inline constexpr TextId kChannel{10004};
inline constexpr TextId kUnnamedSensor{39600};
inline constexpr TextId kDistanceSensor{20090};

inline constexpr TextId kDeviceType9{11017};
inline constexpr TextId kDispatchTerminal{11018};
inline constexpr TextId kDispatchClient{11019};
inline constexpr TextId kOtherDeviceType{31001};

inline constexpr TextId kMobileNetwork1{20062};
inline constexpr TextId kMobileNetwork2{20063};
inline constexpr TextId kMobileMode1{20061};
inline constexpr TextId kMobileMode2{20060};

inline constexpr TextId kInService{20039};
inline constexpr TextId kServiceState1{20040};
inline constexpr TextId kServiceExpired{10082};
inline constexpr TextId kServiceState3{10096};
inline constexpr TextId kOtherServiceState{33114};
inline constexpr TextId kServiceEndingSoon{10085};
inline constexpr TextId kServiceDays{68029};
inline constexpr TextId kVideoCostFlag{16167};

}  // namespace text
