/*
 * Describes how a vehicle is driven: speed, parking, fatigue, abnormal driving and counters. The
 * formatters read codes and amounts from the alarm, and several leave out a part whose amount is
 * 0. Speed, StateChange and ValueOverLimit also depend on whether the alarm is a start or an end.
 */
#include "merova/settings/time_texts.h"
#include "merova/settings/unit_texts.h"
#include "merova/status/mgr_jtt.h"
#include "records/alarm_types.h"
#include "sirelle/texts/formatters.h"
#include "sirelle/texts/text_ids.h"
#include "sirelle/texts/words.h"

namespace sirelle::describe {
namespace {

// Indexed by the info from 0, unlike the fatigue kinds below.
constexpr TextRange kDrivingKinds{31117, 3};
constexpr TextRange kFatigueKinds{31073, 4};  // from 1

CString Duration(TextId label, int seconds) {
  return Labelled(label, FormatSecondEx(seconds, nullptr));
}

CString Counter(TextId label, int count) {
  // A count of 0 gives an empty text, without even the label.
  return count != 0 ? Formatted(_T("%s %d"), Text(label), count) : CString();
}

}  // namespace

CString Speed(const AlarmContext& context) {
  // A host that does not ask for the end flag gets the speed of an end alarm too.
  if (context.alarm.type == alarm_type::EndOf(alarm_type::kSpeed) && context.name.endFlag == 1) {
    // WriteAlarmTexts has set the flag to 1 before this runs. Only the end of kSpeed is left out;
    // ends of the other types served here keep their speed.
    return {};
  }
  // Param 1 is in hundredths: 8050 becomes 80.5.
  return FormatSpeedToString(static_cast<float>(context.alarm.param1 / 100.0));
}

CString CountedKind(const AlarmContext& context) {
  const TextId kind = context.alarm.info != 0 ? text::kCountedKind1 : text::kCountedKind0;
  return Formatted(_T("%s, %s: %d"), Text(kind), Text(text::kCount), context.alarm.param1);
}

CString DrivingKind(const AlarmContext& context) { return Text(kDrivingKinds[context.alarm.info]); }

CString Parking(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  // Param 2 is the preferred parking time, and the info is used when it is 0. The second duration
  // appears only when param 1 is set.
  return Formatted(_T("%s %s"),
                   Duration(text::kParkedFor, alarm.param2 != 0 ? alarm.param2 : alarm.info),
                   alarm.param1 != 0 ? Duration(text::kSecondDuration, alarm.param1) : CString());
}

CString StateChange(const AlarmContext& context) {
  return Text(context.IsEnd() ? text::kStateEnded : text::kStateBegan);
}

CString Fatigue(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  // Info 1 takes the first of the four texts.
  CString description = Text(kFatigueKinds[alarm.info - 1]);
  if (alarm.param1 > 0) {
    AddStringStatus(description, Formatted(_T("%s:%d"), Text(text::kFatigueValue), alarm.param1),
                    _T(", "));
  }
  return description;
}

CString ValueOverLimit(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  if (alarm.param1 == 0) return {};
  CString description =
      Formatted(_T("%s(%d%s)"), Text(text::kMeasuredTime), alarm.param1, Text(text::kSeconds));
  // Only a start alarm shows the limit from param 2; its end shows just the measured time.
  if (!context.IsEnd()) description.AppendFormat(_T(",%s"), Labelled(text::kLimit, alarm.param2));
  return description;
}

CString AbnormalDriving(const AlarmContext& context) {
  return CMgrJTT::GetInstance()->GetAbnormalDrive(context.alarm.param1, context.alarm.param2);
}

CString AbnormalDrivingFatigue(const AlarmContext& context) {
  // Passes 0 where AbnormalDriving passes param 1, so only param 2 affects the text.
  return CMgrJTT::GetInstance()->GetAbnormalDrive(0, context.alarm.param2);
}

CString FirstCounter(const AlarmContext& context) {
  return Counter(text::kFirstCounter, context.alarm.param1);
}

CString SecondCounter(const AlarmContext& context) {
  return Counter(text::kSecondCounter, context.alarm.param1);
}

}  // namespace sirelle::describe
