// The members of CGPSStatusParse that put flags of the status words into words.

#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"

using namespace merova;

namespace {

// Of `status1`.
constexpr FlagTexts kAcc{gps_status1::kAccOn, text::kAccOn, text::kAccOff};
// These have no text for a clear flag, so a state that does not apply leaves no trace.
constexpr FlagTexts kDrivingStates[] = {
    {1u << 2, TextId{63001}}, {1u << 3, TextId{63002}}, {1u << 4, TextId{63000}},
    {1u << 5, TextId{63003}}, {1u << 6, TextId{63004}},
};

// Of `status2`.
constexpr FlagTexts kService{gps_status2::kOutOfService, TextId{84142}, TextId{84141}};
// As with kAcc, the first text is for the set flag and the second for the clear one, so these
// report something in either case.
constexpr FlagTexts kEncryption{gps_status2::kEncrypted, TextId{84144}, TextId{84143}};
constexpr FlagTexts kOil{gps_status2::kOilCut, TextId{84146}, TextId{84145}};
constexpr FlagTexts kCircuit{gps_status2::kCircuitCut, TextId{84148}, TextId{84147}};
constexpr FlagTexts kDoorLock{gps_status2::kDoorLocked, TextId{84150}, TextId{84149}};
constexpr FlagTexts kRide{gps_status2::kRide, text::kRideOn, text::kRideOff};

// An alarm takes the place of its warning.
constexpr struct {
  // Both flags are kept side by side so that FormatFlowStatusEx can decide limit by limit which of
  // the two speaks.
  FlagTexts alarm;
  FlagTexts warning;
} kFlowLimits[] = {
    {{gps_status2::kFlowAlarm1, TextId{31042}}, {gps_status2::kFlowWarning1, TextId{31041}}},
    {{gps_status2::kFlowAlarm2, TextId{31044}}, {gps_status2::kFlowWarning2, TextId{31043}}},
};

// Of `status2` on car trackers.
constexpr FlagTexts kPowerDown{1u << 12, TextId{31045}};
constexpr FlagTexts kCarDoor{1u << 13, TextId{31046}};
constexpr FlagTexts kCarZone{1u << 14, TextId{31047}};
// The meaning of these bits depends on the device: in the table for V7 servers, bits 15 and 16 of
// `status2` are the police and the main power alarms.
constexpr FlagTexts kCarBattery1{1u << 15, TextId{31048}};
constexpr FlagTexts kCarBattery2{1u << 16, TextId{31049}};
constexpr FlagTexts kCarEngine{1u << 17, TextId{31050}};

// Indexed directly by SignalLevel(), for levels 0 to 7. Levels 0 and 1 share a text.
constexpr TextId kSignalLevels[] = {TextId{63032}, TextId{63032}, TextId{63017}, TextId{63018},
                                    TextId{63019}, TextId{63020}, TextId{63015}, TextId{63026}};

}  // namespace

void CGPSStatusParse::GetACCStatus(int /*unused*/, CString& status) const {
  // Ignition means nothing where the server supports people only, and the setting hides it too.
  if (IsOnlySupportSvrPeople() || Settings().ReadIniInt(setting::kFennickMode)) return;
  AddFlagText(status, gps_->status1, kAcc, kCommaBlank);
}

void CGPSStatusParse::GetGPSStatus(CString& status) const {
  CString fix;
  // A last known position counts as no fix, even if the fix flag is set.
  if (!gps_->HasFixFlag() || gps_->IsLastKnownPosition()) fix = Text(text::kNoFix);
  if (gps_->status1 & gps_status1::kPositionRemark) {
    // The remark has two wordings, one that stands alone and one that continues the text for a
    // missing fix, so `fix` must be settled before this line.
    fix += Text(fix.IsEmpty() ? text::kRemarkWithFix : text::kRemarkWithoutFix);
  }
  AddStringStatus(status, fix, kCommaBlank);
}

void CGPSStatusParse::GetDirectionStatus(CString& status) const {
  // The flags are tested one by one rather than as alternatives, so several states can be shown
  // together.
  for (const FlagTexts& state : kDrivingStates) {
    AddFlagText(status, gps_->status1, state, kCommaBlank);
  }
}

void CGPSStatusParse::GetRunStatus(CString& status) const {
  AddFlagText(status, gps_->status2, kService, kCommaBlank);
}

void CGPSStatusParse::GetEncipherStatus(CString& status) const {
  AddFlagText(status, gps_->status2, kEncryption, kCommaBlank);
}

void CGPSStatusParse::GetOilStatus(CString& status) const {
  AddFlagText(status, gps_->status2, kOil, kCommaBlank);
}

void CGPSStatusParse::GetElectricStatus(CString& status) const {
  AddFlagText(status, gps_->status2, kCircuit, kCommaBlank);
}

void CGPSStatusParse::GetVehiDoorStatus(CString& status) const {
  AddFlagText(status, gps_->status2, kDoorLock, kCommaBlank);
}

void CGPSStatusParse::FormatRideStatus2Str(CString& out) const {
  // Replaces what the caller had in `out`, whereas the other members here add to it.
  out.Empty();
  AddFlagText(out, gps_->status2, kRide, kComma);
}

// The alarm texts and the warning texts go to different strings. With both flags of the first
// limit set, 31042 goes to the alarms and 31041 is left out; with the warning flag alone, 31041
// goes to the status.
int CGPSStatusParse::FormatFlowStatusEx(CString& status, CString& alarm) const {
  for (const auto& limit : kFlowLimits) {
    if (gps_->status2 & limit.alarm.flag) {
      AddFlagText(alarm, gps_->status2, limit.alarm, kComma);
    } else {
      // The warning's own flag is still tested inside, so a limit with neither flag set adds
      // nothing.
      AddFlagText(status, gps_->status2, limit.warning, kComma);
    }
  }
  // The answer comes from the record, not from the texts added above.
  return gps_->HasFlowAlarm();
}

// One string may serve as both outputs, because each limit writes to just one of them. The texts
// then follow in the order of the limits.
int CGPSStatusParse::FormatFlowStatus(CString& out) const { return FormatFlowStatusEx(out, out); }

void CGPSStatusParse::Get3GSingal(CString& status) const {
  // There is a text for each level, the lowest included, so the signal is not left out when it is
  // poor.
  AddStringStatus(status, Text(kSignalLevels[gps_->SignalLevel()]), kCommaBlank);
}

void CGPSStatusParse::GetPowerDownStatus(CString& out) const {
  AddFlagText(out, gps_->status2, kPowerDown, kComma);
}

void CGPSStatusParse::GetCarDoorStatus(CString& out) const {
  AddFlagText(out, gps_->status2, kCarDoor, kComma);
}

void CGPSStatusParse::GetCarZoneStatus(CString& out) const {
  AddFlagText(out, gps_->status2, kCarZone, kComma);
}

void CGPSStatusParse::GetCarBatteryStatus(CString& out) const {
  // The second battery flag takes precedence: with both set only text 31049 is shown. With neither
  // set, the first is tested and adds nothing.
  const bool second = (gps_->status2 & kCarBattery2.flag) != 0;
  AddFlagText(out, gps_->status2, second ? kCarBattery2 : kCarBattery1, kComma);
}

void CGPSStatusParse::GetCarEngineStatus(CString& out) const {
  AddFlagText(out, gps_->status2, kCarEngine, kComma);
}
