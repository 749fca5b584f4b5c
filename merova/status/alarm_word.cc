// The alarms that V7 servers report as single bits: those of the platform and the JT/T 808 ones.

#include "merova/settings/server_version.h"
#include "merova/status/alarm_details.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/reporter.h"
#include "merova/status/status_sections.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"
#include "records/alarm_types.h"

namespace merova {
namespace {

// Pointers to members let a row of the table name the word that holds its bit, so one loop serves
// both words.
constexpr auto kStatus2 = &_tagGPSVehicleGps::status2;
constexpr auto kAlarms = &_tagGPSVehicleGps::alarmWord;

// How a row departs from the usual course; AddAlarm carries out each rule.
enum class Rule {
  kPlain,
  kPoliceOnly,     // has no type, so no shield hides it
  kVariantType,    // gps_status1::kAlarmVariant makes it alarm_type::kPlatformSpeedLimitVariant
  kVariantSuffix,  // gps_status1::kAlarmVariant adds a remark
};

// One bit and what to report when it is set. The last three members have defaults, so a row of
// three values is an alarm with the host's name for its type and no detail.
struct AlarmBit {
  uint32_t _tagGPSVehicleGps::*word;
  // Counted from the lowest bit, which is 0.
  int bit;
  int type;
  Rule rule = Rule::kPlain;
  TextId name = kNoText;  // in place of the host's name for the type
  // Null when the alarm has no detail; otherwise called with the vehicle's extended data.
  CString (*detail)(const _tagGPSVehicleStateExDataAlarm&) = nullptr;
};

// In the order in which they are shown.
// clang-format off
constexpr AlarmBit kAlarmBits[] = {
    // word    bit  type
    {kStatus2,  6,  296},
    {kStatus2,  7,  297},
    {kStatus2, 15,  alarm_type::kNone, Rule::kPoliceOnly, text::kPoliceAlarm},
    {kStatus2, 16,  alarm_type::kMainPowerLost},
    {kStatus2, 25,  alarm_type::kAreaSpeedLimit},
    {kStatus2, 26,  301},
    {kStatus2, 27,  alarm_type::kPlatformAreaInOut, Rule::kPlain, TextId{31150}},
    {kStatus2, 28,  303},
    {kStatus2, 29,  alarm_type::kPlatformSpeedLimit, Rule::kVariantType},
    {kStatus2, 30,  305},
    {kStatus2, 31,  306},
    {kAlarms,   3,  alarm_type::kEmergency},
    {kAlarms,   4,  alarm_type::kOverspeed, Rule::kVariantSuffix, kNoText,
                    GetExternDataForOverSpeed},
    {kAlarms,   5,  alarm_type::kFatigueDriving},
    {kAlarms,   6,  alarm_type::kDangerWarning},
    {kAlarms,   7,  alarm_type::kGnssModuleFault},
    {kAlarms,   8,  alarm_type::kGnssAntennaOpen},
    {kAlarms,   9,  alarm_type::kGnssAntennaShort},
    {kAlarms,  10,  alarm_type::kDisplayFault},
    {kAlarms,  11,  alarm_type::kSpeechFault},
    {kAlarms,  12,  alarm_type::kCameraFault},
    {kAlarms,  13,  alarm_type::kDailyDrivingOvertime},
    {kAlarms,  14,  alarm_type::kParkingOvertime},
    {kAlarms,  15,  alarm_type::kAreaInOut, Rule::kPlain, kNoText, GetExternDataForArea},
    {kAlarms,  16,  alarm_type::kRouteInOut, Rule::kPlain, kNoText, GetExternDataForArea},
    {kAlarms,  17,  alarm_type::kRouteDrivingTime, Rule::kPlain, kNoText, GetExternDataForDerive},
    {kAlarms,  18,  alarm_type::kRouteDeviation, Rule::kPlain, kNoText,
                    GetExternDataForLineDeviate},
    {kAlarms,  19,  alarm_type::kSpeedSensorFault},
    {kAlarms,  20,  alarm_type::kFuelAbnormal},
    {kAlarms,  21,  alarm_type::kStolen},
    {kAlarms,  22,  alarm_type::kIllegalIgnition},
    {kAlarms,  23,  alarm_type::kIllegalMovement},
    {kAlarms,  24,  alarm_type::kCollisionRollover},
    {kAlarms,  25,  307},
    {kAlarms,  26,  alarm_type::kKeyPoint, Rule::kPlain, TextId{31164}},
    {kAlarms,  27,  309, Rule::kVariantSuffix},
    {kAlarms,  28,  310},
    {kAlarms,  29,  alarm_type::kRoadSpeedLimit, Rule::kVariantSuffix},
    {kAlarms,  30,  alarm_type::kPlatformAreaInOut, Rule::kPlain, TextId{31166}},
    {kAlarms,  31,  alarm_type::kKeyPoint, Rule::kPlain, TextId{31167}},
};
// clang-format on

void AddAlarm(const AlarmBit& row, bool variant, CVehicleBase* vehicle,
              const StatusReport& report) {
  // This row must leave before the code below, which would look up and insert it by a type that it
  // does not have. Its text goes straight to the alarms, and only if the server supports people.
  if (row.rule == Rule::kPoliceOnly) {
    if (IsSupportSvrPeople()) AddStringStatus(report.alarm, Text(row.name), kComma);
    return;
  }
  // The type is settled before the name is looked up, so a variant changes both the name and the
  // type under which the alarm is inserted.
  const int type =
      variant && row.rule == Rule::kVariantType ? alarm_type::kPlatformSpeedLimitVariant : row.type;
  // A row with its own name still keeps its type. Bit 27 of `status2` and bit 30 of the alarm word
  // are both kPlatformAreaInOut, yet show texts 31150 and 31166.
  CString alarm = row.name == kNoText ? report.AlarmName(type) : Text(row.name);
  // The extended data belongs to the vehicle; without one the alarm is shown by its name alone. An
  // empty detail leaves the name as it is.
  if (row.detail != nullptr && vehicle != nullptr) {
    alarm += row.detail(vehicle->GetGPSVehicleStateExData());
  }
  // The remark is part of the alarm's text, so it goes wherever that goes.
  if (variant && row.rule == Rule::kVariantSuffix && !alarm.IsEmpty()) {
    // An alarm with no text gets no remark, which would otherwise stand alone with nothing to
    // qualify.
    alarm = WithDetail(alarm, Text(text::kAlarmVariantSuffix));
  }
  // The type goes along with the finished text because shields work by type.
  report.InsertAlarmStatus(type, alarm);
}

}  // namespace

// Walks the whole table in order and adds an alarm for each bit that is set. `vehicle` may be
// null: the alarms are then added without their details.
void AddAlarmWord(const _tagGPSVehicleGps& gps, CVehicleBase* vehicle, const StatusReport& report) {
  // One flag in `status1` serves all rows; a row whose rule is not one of the two variant rules
  // ignores it.
  const bool variant = (gps.status1 & gps_status1::kAlarmVariant) != 0;
  for (const AlarmBit& row : kAlarmBits) {
    if (HasBit(gps.*row.word, row.bit)) AddAlarm(row, variant, vehicle, report);
    // Once the report is done the later rows are skipped, so moving a row can change which alarm
    // answers a caller that asks to stop early.
    if (report.Done()) return;
  }
}

}  // namespace merova

void CGPSStatusParse::AnalyseAlarmStatus(CDevBase* device, CString& status, CString& alarm,
                                         int stop) const {
  // The report refers to the caller's two strings, so the alarms are added to what these already
  // hold. Any nonzero `stop` counts as true.
  merova::AddAlarmWord(*gps_, merova::Reporter(device).vehicle(), {status, alarm, stop != 0});
}
