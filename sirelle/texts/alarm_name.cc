/*
 * Chooses the display name of an alarm. FormatAlarmTypeName takes its text from NameOf, which
 * switches on the base type for names that depend on the alarm's own values, then tries the
 * inputs, then asks the type manager. An empty result from any of these is replaced by a label
 * with the type number.
 */
#include "merova/settings/vocabulary.h"
#include "records/alarm_types.h"
#include "sirelle/alarm_type_mgr.h"
#include "sirelle/inputs.h"
#include "sirelle/texts/context.h"
#include "sirelle/texts/text_ids.h"
#include "sirelle/texts/words.h"

namespace sirelle {
namespace {

constexpr CodeText kSpeedNames[] = {
    {0, TextId{31067}}, {1, TextId{31026}}, {2, TextId{31053}}, {3, TextId{31054}}};
constexpr CodeText kStopReportNames[] = {{1, TextId{31085}}, {2, TextId{31086}},
                                         {3, TextId{31096}}, {4, TextId{31097}},
                                         {5, TextId{31099}}, {6, TextId{31100}}};
constexpr CodeText kDrivingTimeNames[] = {{0, TextId{84113}}, {1, TextId{84133}}};

// The info of a fatigue alarm that comes from a JT/T 1078 video terminal.
constexpr int kFromVideoTerminal = 1078;

// A start alarm may carry a number of seconds.
CString EmergencyName(const GPSVehicleAlarmBody& alarm) {
  CString name = Text(text::kEmergency);
  // Tests the raw type, so an end alarm keeps the plain name. A param 1 of 5 adds "5" and the
  // seconds text; a param 1 of 3 adds nothing.
  if (alarm.type == alarm_type::kEmergency && (alarm.param1 == 1 || alarm.param1 == 5)) {
    name.AppendFormat(_T("%d%s"), alarm.param1, Text(text::kSeconds));
  }
  return name;
}

CString FormatIOName(const AlarmContext& context, int input) {
  const CString name = context.Vehicle().GetDevStr(vehicle_text::kInputName, input);
  // Inputs count from 0 here and from 1 on screen. The width of 2 pads with a space: an unnamed
  // input 0 gives "IO_ 1", input 11 gives "IO_12".
  return name.IsEmpty() ? Formatted(_T("IO_%2d"), input + 1) : name;
}

CString NameOf(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  switch (context.baseType) {
    case alarm_type::kEmergency:
      return EmergencyName(alarm);
    case alarm_type::kSpeed:
      return WordFor(alarm.info, kSpeedNames);
    case alarm_type::kFatigueDriving:
      return alarm.info == kFromVideoTerminal || alarm.param1 > 0
                 ? GetLanguageStr(vocabulary::kFatigueDriving)
                 : Text(text::kFatigueDriving);
    case alarm_type::kStationReport:
      return WordFor(alarm.param1, kStopReportNames);
    case alarm_type::kValueOverLimit:
      return Text(text::kValueOverLimit);
    case alarm_type::kFlagList:
      return Text(text::kFlagList);
    case alarm_type::kRouteDrivingTime:
      return WordFor(alarm.param3, kDrivingTimeNames);
  }
  if (const auto input = InputOfType(context.baseType)) return FormatIOName(context, *input);
  // Asks with the raw type, unlike the switch, so an end alarm is looked up under its own number.
  return CAlarmTypeMgr::Instance().GetAlarmTypeName(alarm.type);
}

}  // namespace

CString FormatAlarmTypeName(const AlarmContext& context) {
  CString name = NameOf(context);
  if (name.IsEmpty()) name = Labelled(text::kUnknownAlarm, context.alarm.type);
  return name;
}

}  // namespace sirelle
