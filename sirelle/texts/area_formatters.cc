/*
 * Describes alarms about places and speed limits. Most area texts go through
 * FormatAreaDescription, which prefers a name sent with the alarm and otherwise calls LookUpArea;
 * that tries the stored markers, then the administrative regions, then settles for the bare id.
 * The formatters add speeds, directions or results to the place text. The same param can hold an
 * id in one alarm and a limit or a kind in another, so each formatter picks its own params and
 * hands plain values to the helpers.
 */
#include <string_view>

#include "common/encoding.h"
#include "merova/settings/unit_texts.h"
#include "merova/storage/marker_store.h"
#include "records/field_text.h"
#include "sirelle/texts/formatters.h"
#include "sirelle/texts/text_ids.h"
#include "sirelle/texts/words.h"

namespace sirelle::describe {
namespace {

// The kinds of region count from 1: first those with a text, then those that read the same in every
// language (zones of the first to third grade, and the green fence).
constexpr TextRange kRegionKinds{84124, 4};
// Continues the numbering of kRegionKinds, so a text added to that range shifts the kinds these
// stand for.
constexpr LPCWSTR kFixedRegionKinds[] = {_T("一级区域"), _T("二级区域"), _T("三级区域"),
                                         _T("绿色围栏")};

CVMgrMyMapInfomation& Markers() { return *CVMgrMyMapInfomation::GetInstance(); }

CString WithKind(TextArg place, TextArg kind) {
  return Formatted(_T("%s,%s"), place, Labelled(text::kAreaKind, kind));
}

// A line marker is labelled as a route, any other type as an area.
CString NamedPlace(int markerType, TextArg name, TextArg kind) {
  return WithKind(Labelled(markerType == marker_type::kLine ? text::kRoute : text::kArea, name),
                  kind);
}

// A marker, else an administrative region. `kind`, when given, stands in for a marker's type.
CString LookUpArea(int id, TextId kind = kNoText) {
  // A copy, since another thread may replace the stored marker.
  _tagGPSMapMarker marker;
  if (Markers().FindMapMarker(id, marker)) {
    return NamedPlace(marker.type, Markers().GetMarkerName(marker),
                      kind != kNoText ? Text(kind) : Markers().GetMarkerType(marker));
  }
  // Reached only when no marker has the id, so a marker hides a region with the same id.
  if (CString region; Markers().GetAdminRegionAreaName(id, region)) {
    return WithKind(Labelled(text::kArea, region), Text(text::kAdministrativeRegion));
  }
  return WithKind(Labelled(text::kAreaId, id), Text(text::kUnknownArea));
}

// The area of a platform alarm: its type is param 1, its id param 2, its name (UTF-8) text 1.
CString FormatAreaDescription(const GPSVehicleAlarmBody& alarm, TextId kind = kNoText) {
  const std::string_view name = FieldText(alarm.text1);
  // An alarm that names its area by id is looked up even if it carries a name as well.
  if (alarm.IsAreaById() || name.empty()) return LookUpArea(alarm.param2, kind);
  // The alarm gives a type but no stored marker, so a temporary one with just the type set is used
  // to get the type's text.
  return NamedPlace(alarm.param1, Utf8StringToWString(name),
                    Markers().GetMarkerType(_tagGPSMapMarker{.type = alarm.param1}));
}

CString LimitAndSpeed(int limit, const _tagGPSVehicleGps& gps) {
  // The limit is in whole km/h, but the GPS speed is in tenths: 655 is shown as 65, since the
  // integer division drops the rest.
  return Formatted(_T("%s(%dkm/h), %s(%dkm/h)"), Text(text::kSpeedLimit), limit, Text(text::kSpeed),
                   gps.speed / 10);
}

CString FormatSpeedLimit(CString prefix, int limit, const _tagGPSVehicleGps& gps) {
  AddStringStatus(prefix, LimitAndSpeed(limit, gps), _T(", "));
  return prefix;
}

// Kinds 1 to 4 use the translated range and 5 to 8 the fixed texts: kind 6 gives 6 - 1 - 4 = 1,
// the second fixed text. Kinds below 1 or above 8 give an empty string.
CString FormatRegionKind(int kind) {
  if (kind < 1) return {};
  if (kind <= kRegionKinds.count) return Text(kRegionKinds[kind - 1]);
  const int fixed = kind - 1 - kRegionKinds.count;
  return fixed < std::ssize(kFixedRegionKinds) ? kFixedRegionKinds[fixed] : nullptr;
}

// In or out; empty for any other value.
CString Direction(int direction) {
  if (!text::kDirections.Contains(direction)) return {};
  return Labelled(text::kDirection, Text(text::kDirections[direction]));
}

// Divides as floating point to keep the tenth: 655 becomes 65.5.
CString SpeedOfTenths(int tenths) { return FormatSpeedToString(static_cast<float>(tenths / 10.0)); }

}  // namespace

CString Marker(const AlarmContext& context) {
  const CString name = Markers().GetMarkerName(context.alarm.param1);
  // Without a name the label is left out too, so it never stands alone.
  return name.IsEmpty() ? name : Text(text::kMarker) + name;
}

CString MarkerSpeeds(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  // Both limits are in tenths here, like the GPS speed, while LimitAndSpeed takes its limit in
  // whole km/h.
  return Formatted(
      _T("%s%s %s:%s, %s:%s, %s:%s"), Text(text::kMarker), Markers().GetMarkerName(alarm.param1),
      Text(text::kMarkerSpeed), SpeedOfTenths(alarm.gps.speed), Text(text::kMarkerSpeedLimit1),
      SpeedOfTenths(alarm.param2), Text(text::kMarkerSpeedLimit2), SpeedOfTenths(alarm.param3));
}

CString AreaById(const AlarmContext& context) { return LookUpArea(context.alarm.info); }

CString AreaSpeedLimit(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  return FormatSpeedLimit(FormatAreaDescription(alarm), alarm.param3, alarm.gps);
}

CString AreaInOut(const AlarmContext& context) {
  const CString direction = Direction(context.alarm.param3);
  // An unknown direction drops the whole description, even if the area could be named.
  if (direction.IsEmpty()) return {};
  return Formatted(_T("%s, %s"), FormatAreaDescription(context.alarm), direction);
}

CString KeyPoint(const AlarmContext& context) {
  const int result = context.alarm.param3;
  // Guards the index into the results below, and skips the area lookup when the result is unknown.
  if (!text::kKeyPointResults.Contains(result)) return {};
  return Formatted(_T("%s, %s"), FormatAreaDescription(context.alarm, text::kKeyPoint),
                   Text(text::kKeyPointResults[result]));
}

CString SpeedLimit(const AlarmContext& context) {
  return LimitAndSpeed(context.alarm.param1, context.alarm.gps);
}

CString Region(const AlarmContext& context) {
  const int id = context.alarm.param2;
  const CString kind = FormatRegionKind(context.alarm.param1);
  // With a known kind the id is shown even if it is 0; without one, an id of 0 counts as no
  // region.
  if (!kind.IsEmpty()) return WithKind(Labelled(text::kAreaId, id), kind);
  return id != 0 ? Labelled(text::kAreaId, id) : CString();
}

CString RegionInOut(const AlarmContext& context) {
  CString description = Region(context);
  // A direction is added only to a region that has a text, so it is not shown by itself.
  if (!description.IsEmpty()) AddListed(description, Direction(context.alarm.param3));
  return description;
}

CString RouteDrivingTime(const AlarmContext& context) {
  return Formatted(_T("%s(%d),%s(%d)%s"), Text(text::kSegmentId), context.alarm.param1,
                   Text(text::kTime), context.alarm.param2, Text(text::kSeconds));
}

CString RoadSpeedLimit(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  // A road kind outside the range is shown as the unknown text and its number, and the speeds
  // still follow.
  const CString road = text::kRoadKinds.Contains(alarm.param1)
                           ? Text(text::kRoadKinds[alarm.param1])
                           : Formatted(_T("%s%d"), Text(text::kUnknown), alarm.param1);
  return FormatSpeedLimit(Labelled(text::kRoadKind, road), alarm.param3, alarm.gps);
}

}  // namespace sirelle::describe
