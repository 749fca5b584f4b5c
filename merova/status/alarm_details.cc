/*
 * Builds the short texts that follow an alarm's name, and one that reports an upgrade on its own.
 * Each function tests its own bit of `present`, picks text ids for the coded values and lays them
 * out with their labels. They keep no state between calls and change nothing in the data, so the
 * alarm table can hold pointers to them and append whatever comes back.
 */
#include "merova/status/alarm_details.h"

#include "merova/settings/settings_store.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"

namespace merova {
namespace {

constexpr TextId kDrivingResults[] = {text::kDrivingTimeTooShort, text::kDrivingTimeTooLong};
constexpr int kFarDeviation = 300;
constexpr int kUpgradeSucceeded = 0;

// An unknown type is shown as its number.
CString LocationType(int type) {
  // Types count from 1 and the list from 0: type 1 reads entry 0 and a type equal to `count` reads
  // the last entry.
  if (type < 1 || type > text::kLocationTypes.count) return Formatted(_T("%d"), type);
  return Text(text::kLocationTypes[type - 1]);
}

}  // namespace

CString GetExternDataForOverSpeed(const _tagGPSVehicleStateExDataAlarm& data) {
  if (!(data.present & alarm_detail::kOverspeed)) return {};
  // An unknown type still gives a number, so this is empty only when a known type has an empty
  // text.
  const CString type = LocationType(data.overspeedLocationType);
  if (type.IsEmpty()) return {};
  return Formatted(_T("(%s, %s)"), Labelled(text::kLocationType, type),
                   Labelled(text::kLocationId, data.overspeedLocationId));
}

CString GetExternDataForArea(const _tagGPSVehicleStateExDataAlarm& data) {
  if (!(data.present & alarm_detail::kArea)) return {};
  // Zero means entered; any other value reads as left.
  const TextId direction = data.areaDirection == 0 ? text::kAreaEntered : text::kAreaLeft;
  return Formatted(
      _T("(%s, %s, %s)"), Labelled(text::kLocationType, LocationType(data.areaLocationType)),
      Labelled(text::kLocationId, data.areaId), Labelled(text::kAreaDirection, Text(direction)));
}

CString GetExternDataForDerive(const _tagGPSVehicleStateExDataAlarm& data) {
  const TextId result = TextAt(kDrivingResults, data.drivingResult);
  if (!(data.present & alarm_detail::kDrivingTime) || result == kNoText) return {};
  // The second `s` in `%ss` is printed as it stands, as the unit of the seconds.
  return Formatted(_T("(%s, %ss)"), Labelled(text::kRouteSectionId, data.drivingRouteId),
                   Labelled(result, data.drivingSeconds));
}

CString GetExternDataForLineDeviate(const _tagGPSVehicleStateExDataAlarm& data) {
  const bool farOff =
      (data.present & alarm_detail::kLineDeviation) && data.lineDeviation >= kFarDeviation;
  // A deviation of 300 counts as far and 299 does not. The setting is read only for a vehicle that
  // is that far off.
  if (!farOff || !Settings().ReadIniInt(setting::kChuanStandard)) return {};
  return Text(text::kFarOffRoute);
}

CString GetExternDataForUpgradeInfo(const _tagGPSVehicleStateExDataAlarm& data) {
  const TextId result = text::kUpgradeResults[data.upgradeResult];
  if (!(data.present & alarm_detail::kUpgrade) || result == kNoText) return {};
  // Success needs no value; other results carry theirs as a detail.
  if (data.upgradeResult == kUpgradeSucceeded) return Text(result);
  return WithDetail(Text(result), Labelled(text::kUpgradeValue, data.upgradeValue));
}

}  // namespace merova
