// Which formatter describes which alarm.

#include <algorithm>

#include "sirelle/texts/formatters.h"

namespace sirelle {
namespace {

using namespace describe;

// A run of base types, both ends included, with the formatter that serves it. Runs must not
// overlap, because the search considers a single run for each type. The assertion below the table
// checks only that the `last` values ascend, so `first` needs care when a run is added.
struct Family {
  int first;
  int last;
  Formatter* formatter;
};

// Runs of start types, in ascending order. A type that is not here has no description.
// clang-format off
constexpr Family kFamilies[] = {
    {3, 3, GSensor},
    {4, 5, Channels},
    {9, 9, Temperature},
    {10, 10, StorageFault},
    {11, 11, Speed},
    {12, 12, CountedKind},
    {13, 13, DrivingKind},
    {14, 14, Parking},
    {15, 15, Channels},
    {16, 16, StateChange},
    {27, 28, Marker},
    {29, 32, MarkerSpeeds},
    {33, 34, Marker},
    {46, 47, Fuel},
    {49, 49, Fatigue},
    {109, 109, MediaFile},
    {110, 110, StopReport},
    {116, 116, DriverInfo},
    {119, 119, ChannelState},
    {130, 130, MediaUpload},
    {134, 134, Switch},
    {135, 135, CountsInPeriod},
    {136, 136, DurationAndDistance},
    {137, 137, FileReport},
    {140, 140, LastingState},
    {151, 151, SpeedLimit},
    {153, 153, ValueOverLimit},
    {157, 157, DiskFault},
    {161, 161, DeviceKind},
    {162, 162, DiskSpace},
    {168, 168, Tyre},
    {178, 178, Speed},
    {180, 180, Speed},
    {196, 196, Flags},
    {198, 198, Cover},
    {200, 200, Region},
    {211, 212, RegionInOut},
    {213, 213, RouteDrivingTime},
    {220, 220, SpeedLimit},
    {221, 221, AreaSpeedLimit},
    {232, 234, AreaById},
    {248, 248, AbnormalDriving},
    {249, 249, AbnormalDrivingFatigue},
    {300, 301, AreaSpeedLimit},
    {302, 303, AreaInOut},
    {304, 305, SpeedLimit},
    {308, 308, KeyPoint},
    {309, 310, AreaSpeedLimit},
    {311, 311, RoadSpeedLimit},
    {314, 314, SpeedLimit},
    {436, 436, FirstCounter},
    {438, 438, SecondCounter},
    {443, 443, FieldReport},
    {600, 635, FormatActiveSafetyDescription},
    {636, 636, DriverIdentification},
    {700, 711, FormatActiveSafetyDescription},
};
// clang-format on
static_assert(std::ranges::is_sorted(kFamilies, {}, &Family::last));

}  // namespace

CString FormatAlarmDescription(const AlarmContext& context) {
  // Finds the first run that does not end before the base type. Type 31 gives the run 29 to 32 and
  // so MarkerSpeeds. Searching by base type lets an end alarm share the formatter of its start.
  const Family* family = std::ranges::lower_bound(kFamilies, context.baseType, {}, &Family::last);
  // A type in a gap finds the next run, which starts too late: 50 finds 109 and gets no
  // description. The end test must come first, since for types above 711 there is no run to read.
  if (family == std::end(kFamilies) || context.baseType < family->first) return {};
  return family->formatter(context);
}

}  // namespace sirelle
