// The base status: all but disks, signal, inputs and channels, in the order of the screen.

#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/time_texts.h"
#include "merova/settings/variants.h"
#include "merova/settings/vocabulary.h"
#include "merova/status/alarm_details.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/reporter.h"
#include "merova/status/status_sections.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"
#include "records/alarm_types.h"

namespace merova {
namespace {

// Indexed directly by PositionSource(), so the list needs an entry for each value that it can
// return. Sources 0 and 3 share a text.
constexpr TextId kPositionSources[] = {TextId{70219}, TextId{70220}, TextId{70221}, TextId{70219}};

// The regional standard words the overtime alarm in four ways.
constexpr TextId kRegionalOvertime[2][2] = {
    // no duration  with duration
    {TextId{63037}, TextId{63038}},
    {TextId{63039}, TextId{63040}},  // gps_status1::kAlarmVariant
};

// A supervising platform shows the channels of vehicles that it does not know.
constexpr int kPlatformChannels = 32;

// "(hh:mm:ss)", with as many hours as it takes; empty when there is no duration.
CString Duration(int seconds) {
  // The hours are not wrapped into days: 3725 seconds give (01:02:05) and 360000 give (100:00:00).
  if (seconds <= 0) return {};
  return Formatted(_T("(%02d:%02d:%02d)"), seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Without the regional standard the text is fixed and shows no duration. With it, the variant flag
// picks the row and a positive duration the column: the flag and 90 seconds give text 63040
// followed by (00:01:30), while no flag and 0 seconds give 63037 alone.
CString OvertimeText(const _tagGPSVehicleGps& gps) {
  if (!Settings().ReadIniInt(setting::kChuanStandard)) return Text(text::kStopOvertime);
  const bool variant = (gps.status1 & gps_status1::kAlarmVariant) != 0;
  const int seconds = gps.multiUse.stoppedSeconds;
  return Text(kRegionalOvertime[variant][seconds > 0]) + Duration(seconds);
}

// Adds at most one text, from the first case that applies: parked, stopped, stopped for too long,
// speeding. A vehicle that counts as stopped therefore never gets to the two alarms below.
void AddMotion(const _tagGPSVehicleGps& gps, const StatusReport& report) {
  // With any of these flags set, `multiUse` is not to be read as a stopping time. The whole
  // section is then left out, the speed alarm included.
  const bool wordInOtherUse =
      gps.hasMuckTruckWord || gps.hasControlWord || gps.hasStandbyData || gps.hasLoadSensorWord;
  if (!gps.HasPosition() || wordInOtherUse) return;
  const int seconds = gps.multiUse.stoppedSeconds;
  if (gps.hasParkingTime) {
    // A record with a parking time ends here even if that time is zero; the stop and speed flags
    // are not consulted for it.
    if (seconds <= 0) return;
    AddStringStatus(report.status,
                    WithDetail(Text(text::kParked), FormatSecondEx(seconds, nullptr)), kCommaBlank);
  } else if (gps.IsStopped()) {
    const int kind = gps.IsAccOn() ? vocabulary::kStoppedAccOn : vocabulary::kStoppedAccOff;
    // Duration is empty for zero seconds, so the stopped state then stands by itself.
    AddStringStatus(report.status, GetLanguageStr(kind) + Duration(seconds), kCommaBlank);
  } else if (gps.status1 & gps_status1::kStopOvertime) {
    // Goes in under the same type as the speed alarm below, so whatever is decided by type treats
    // the two alike.
    report.InsertAlarmStatus(alarm_type::kSpeed, OvertimeText(gps));
  } else if (gps.status1 & gps_status1::kSpeedAlarm) {
    report.InsertAlarmStatus(alarm_type::kSpeed, Text(text::kSpeedAlarm));
  }
}

// Also leaves the device knowing whether it has a data-flow alarm.
void AddFlow(const _tagGPSVehicleGps& gps, CDevBase& device, const StatusReport& report) {
  // One call does both jobs: it adds the texts to the report and returns the flag for the device.
  device.SetFlowStatus(CGPSStatusParse(gps).FormatFlowStatusEx(report.status, report.alarm));
}

// The device's own data flow, and without an alarm there that of the vehicle's video device.
void AddVehicleFlow(const _tagGPSVehicleGps& gps, const Reporter& reporter,
                    const StatusReport& report) {
  if (!reporter.IsRoadVehicle() || !Settings().ReadIniInt(setting::kJudge3gNetwork)) return;
  CDevBase& device = *reporter.device();
  AddFlow(gps, device, report);
  // AddFlow has to come before this test, since it has just set the device's flow state from the
  // record. A second device is looked at only if the vehicle has one and the first raised no
  // alarm.
  if (report.Done() || reporter.vehicle()->GetDevCount() < 2 || device.IsFlowAlarm()) return;
  const CDevFunc video = reporter.vehicle()->Hold(&CVehicleBase::GetVideoDev);
  // If the video device is the reporting device itself, its flow is already in the report and
  // would be shown twice.
  if (video.IsValid() && video.GetData() != &device) {
    // Uses the video device's own record, not `gps`, and leaves the flow state on that device.
    AddFlow(video.GetVehiGps(), *video.GetData(), report);
  }
}

void AddFees(CVehicleBase& vehicle, CString& alarm) {
  // On a V7 server the vehicle replaces the text that it is given, which would lose the alarms.
  CString fees;
  vehicle.FormatCostsStatus(fees);
  AddStringStatus(alarm, fees, kComma);
}

// The status bits of JT/T 808 terminals.
void AddTerminalStates(const _tagGPSVehicleGps& gps, CDevBase& device, CString& status) {
  // All three must hold: a V7 server, a device with protocol 6 and the setting for extra
  // information.
  if (!IsSvrVerV7() || !device.CheckProtocol6() ||
      !Settings().ReadIniInt(setting::kMapTipExtraInfo)) {
    return;
  }
  const bool bus = Settings().ReadIniInt(setting::kKeswinBeidouStatus);
  const CGPSStatusParse parser(gps);
  // These calls append to `status`, so their order is the order on the screen. The two bus parts
  // sit between them for that reason and cannot be gathered under one `if`.
  parser.GetRunStatus(status);
  parser.GetEncipherStatus(status);
  if (bus) AddBusLoad(gps, status);
  parser.GetOilStatus(status);
  parser.GetElectricStatus(status);
  parser.GetVehiDoorStatus(status);
  if (bus) AddBusDoors(gps, status);
}

// The driving direction is for road vehicles, the battery level for a vehicle record on which a
// person's value has been set.
void AddVehicleStates(const _tagGPSVehicleGps& gps, const Reporter& reporter, CString& status) {
  if (reporter.IsRoadVehicle()) CGPSStatusParse(gps).GetDirectionStatus(status);
  CVehicleBase* vehicle = reporter.vehicle();
  if (vehicle != nullptr && vehicle->IsPeopleGpsValueSet()) {
    AddStringStatus(status, Labelled(text::kBattery, vehicle->GetPeopleGpsValue()) + _T('%'),
                    kComma);
  }
}

int ChannelCount(CVehicleBase* vehicle) {
  // The setting wins even when the vehicle is known. Without the setting, a missing vehicle has 0
  // channels.
  if (Settings().ReadIniInt(setting::kShowPlatform)) return kPlatformChannels;
  return vehicle ? vehicle->GetChnCount() : 0;
}

void AddV7Alarms(const _tagGPSVehicleGps& gps, CVehicleBase* vehicle, const StatusReport& report) {
  // The typed alarm goes in by its type alone, while the flag below brings its own text and is
  // added directly.
  if (gps.status3 & gps_status3::kTypedAlarm) report.AddAlarmStatus(alarm_type::kSpeedLimit);
  AddFlagText(report.alarm, gps.status3, {gps_status3::kUnroutedAlarm, text::kUnroutedAlarm2},
              kComma);
  AddAlarmWord(gps, vehicle, report);
}

}  // namespace

CString GetPositionStatus(const _tagGPSVehicleGps& gps) {
  return Text(kPositionSources[gps.PositionSource()]);
}

// Adds the sections in screen order and asks after each group that can raise an alarm whether the
// report is done. A caller that sets `stop` thus skips the work behind the first sufficient alarm.
// A new section with alarms needs the same test behind it.
void AddBaseStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter, bool showTemperature,
                   const StatusReport& report) {
  CVehicleBase* vehicle = reporter.vehicle();
  // Plain states cannot answer a caller that only wants to know of an alarm, so they are left out
  // when `stop` is set.
  const bool withStates = !report.stop;

  if (withStates) {
    CGPSStatusParse(gps).GetACCStatus(0, report.status);
    CGPSStatusParse(gps).GetGPSStatus(report.status);
  }
  // Not tied to `withStates`, because besides states this can add the overtime and speed alarms.
  AddMotion(gps, report);
  if (report.Done()) return;

  if (withStates) AddVehicleStates(gps, reporter, report.status);
  AddVehicleFlow(gps, reporter, report);
  if (report.Done()) return;

  // Temperatures are skipped with the states, so a stopping report does not look at them.
  if (withStates && showTemperature && vehicle) AddTemperatures(gps, *vehicle, report);
  AddFlagText(report.alarm, gps.status1, {gps_status1::kUnroutedAlarm, text::kUnroutedAlarm1},
              kComma);
  if (report.Done()) return;

  if (vehicle && !HasVariant(variant::kRestricted)) AddFees(*vehicle, report.alarm);
  if (report.Done()) return;

  // The device is checked here because AddTerminalStates takes it by reference.
  if (withStates && reporter.device()) AddTerminalStates(gps, *reporter.device(), report.status);
  // Needs no vehicle: ChannelCount turns a missing one into a count.
  AddVideoAlarms(gps, ChannelCount(vehicle), report);
  if (report.Done()) return;

  AddSafetyAlarms(gps, report);
  if (report.Done()) return;

  // The bits of the alarm word are read only on V7 servers.
  if (IsSvrVerV7()) AddV7Alarms(gps, vehicle, report);
  if (report.Done()) return;

  if (vehicle) {
    AddStringStatus(report.status, GetExternDataForUpgradeInfo(vehicle->GetGPSVehicleStateExData()),
                    kComma);
  }
  AddSpecialEquipment(gps, report);
}

// The short status of a mobile terminal: fix, data flow, fees and the source of the position. It
// does not ask whether the report is done, so `stop` does not shorten it.
void AddMobileStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter,
                     const StatusReport& report) {
  CGPSStatusParse(gps).GetGPSStatus(report.status);
  if (reporter.device() && Settings().ReadIniInt(setting::kJudge3gNetwork)) {
    // Covers the given device alone; unlike AddVehicleFlow it neither asks for a road vehicle nor
    // turns to a video device.
    AddFlow(gps, *reporter.device(), report);
  }
  if (reporter.vehicle()) AddFees(*reporter.vehicle(), report.alarm);
  AddStringStatus(report.status, GetPositionStatus(gps), kComma);
}

}  // namespace merova

using namespace merova;

void CGPSStatusParse::GetBaseStatusInfo(CDevBase* device, CString& status, CString& alarm,
                                        CString& /*extra*/, int showTemperature, int stop) const {
  // `extra` stays untouched: the base sections write to the status and the alarms only.
  AddBaseStatus(*gps_, Reporter(device), showTemperature, {status, alarm, stop != 0});
}

void CGPSStatusParse::GetSpeedStatus(CString& status, CString& alarm) const {
  AddMotion(*gps_, {status, alarm});
}

void CGPSStatusParse::GetMapFenceStatus(CString& /*alarm*/) const {}
