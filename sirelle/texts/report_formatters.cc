/*
 * Describes reports and notices: media files, stops, drivers, channel states, counts and lasting
 * states. Numbers come from the info and the params, and words from the two texts of the alarm;
 * DriverInfo and FieldReport split the first text into fields at its semicolons. MediaFile and
 * MediaUpload hold the same facts in different places, so each fills a File and leaves the wording
 * to DescribeFile.
 */
#include <cstdlib>
#include <vector>

#include "common/calendar.h"
#include "common/split.h"
#include "merova/settings/code_texts.h"
#include "merova/settings/time_texts.h"
#include "merova/settings/unit_texts.h"
#include "sirelle/texts/formatters.h"
#include "sirelle/texts/text_ids.h"
#include "sirelle/texts/words.h"

namespace sirelle::describe {
namespace {

constexpr CodeText kDriverEvents[] = {{1, TextId{84219}}, {2, TextId{84220}}};
constexpr CodeText kFieldReportKinds[] = {{1, TextId{84225}}, {2, TextId{84226}}};

// The reports that carry several values in text 1 have this many.
constexpr size_t kFieldCount = 4;

// The number of fields depends on the text, so a caller must settle it before indexing: DriverInfo
// resizes the list to four, and FieldReport stops when there are fewer.
std::vector<WString> Fields(const AlarmContext& context) {
  std::vector<WString> fields;
  SplitStringW(context.Text1(), _T(';'), fields);
  return fields;
}

// The facts of a recorded file, whichever alarm they came from. The channel is an index for
// ChannelName.
struct File {
  int type;
  int recordingType;
  int bytes;
  int channel;
  CString name;
};

CString DescribeFile(const AlarmContext& context, const File& file) {
  return Formatted(_T("%s:%s(%s),%s:%s,%s:%s,%s:%s"), Text(text::kFileType),
                   GetGpsFileTypeStr(file.type), GetRecTypeStr(file.recordingType),
                   Text(text::kFileSize), GetFileSize(file.bytes), Text(text::kChannel),
                   context.ChannelName(file.channel), Text(text::kFileName), file.name);
}

// Counts whole hours and drops the rest: 93600 seconds are 26 hours, shown as 1 day and 2 hours.
// Expects a value that is not negative; LastingState removes the sign first.
CString DaysAndHours(int64_t seconds) {
  const int64_t days = seconds / 3600 / 24;
  const int64_t hours = seconds / 3600 % 24;
  // Tested before the hours, so that a time under one hour reads as 0 hours and not as 0 days.
  if (days == 0) return Formatted(_T("%d(h)"), hours);
  if (hours == 0) return Formatted(_T("%d(d)"), days);
  return Formatted(_T("%d(d) %d(h)"), days, hours);
}

// A param 1 of 3 or 4 decides the kind by itself, while 1 needs param 2 as well: 1 with 2 gives
// the second kind. Other pairs have no kind.
TextId LastingKind(const GPSVehicleAlarmBody& alarm) {
  if (alarm.param1 == 3 || (alarm.param1 == 1 && alarm.param2 == 1)) return text::kLastingKind1;
  if (alarm.param1 == 4 || (alarm.param1 == 1 && alarm.param2 == 2)) return text::kLastingKind2;
  return kNoText;
}

}  // namespace

CString MediaFile(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  return DescribeFile(context, {.type = alarm.info,
                                .recordingType = alarm.param2,
                                .bytes = alarm.param1,
                                .channel = alarm.param4,
                                .name = context.Text1()});
}

CString MediaUpload(const AlarmContext& context) {
  // Compared with MediaFile, the type is in secondType, the recording type in param 3, the size in
  // param 2, the channel in param 1 and the name in text 2.
  const GPSVehicleAlarmBody& alarm = context.alarm;
  return DescribeFile(context, {.type = alarm.secondType,
                                .recordingType = alarm.param3,
                                .bytes = alarm.param2,
                                .channel = alarm.param1,
                                .name = context.Text2()});
}

CString StopReport(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  return Formatted(_T("%s(%s), %s(%s), BSM(%d), %s, %s(%s), %s(%d)"), Text(text::kStopSecondText),
                   context.Text2(), Text(text::kStopFirstText), context.Text1(), alarm.param2,
                   GetRunDir(alarm.param3), Text(text::kStopAnnouncement),
                   GetAutoStation(alarm.param4), Text(text::kStopNumber), alarm.info);
}

CString DriverInfo(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  CString event;
  // Param 4 is read as a driver event only for this pair of values; otherwise the event has no
  // word.
  if (alarm.param1 == 6 && alarm.param2 == 2) event = WordFor(alarm.param4, kDriverEvents);
  AddSeparator(event, _T(";"));

  std::vector<WString> fields = Fields(context);
  // Adds empty fields or cuts extra ones, so that the four indexes below exist for any text.
  fields.resize(kFieldCount);
  // The third field is shown before the second, so a label has to move together with its field.
  return Formatted(_T("%s%s(%s);%s(%s);%s(%s);%s(%s)"), event, Text(text::kDriverName), fields[0],
                   Text(text::kDriverField3), fields[2], Text(text::kDriverField2), fields[1],
                   Text(text::kDriverField4), fields[3]);
}

CString ChannelState(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  // Takes the channel name from the vehicle, while DescribeFile takes it from the device.
  return Formatted(_T("%s: %s, %s: %s"), Text(text::kChannel),
                   context.Vehicle().GetDevStr(vehicle_text::kChannelName, alarm.param1),
                   Text(text::kState), Text(alarm.param2 == 1 ? text::kOn : text::kOff));
}

CString Switch(const AlarmContext& context) {
  // Here a param 2 other than 0 means off, whereas in ChannelState a param 2 of 1 means on.
  return Text(context.alarm.param2 != 0 ? text::kOff : text::kOn);
}

CString CountsInPeriod(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  // The period runs from the start time of the alarm to its own time.
  return Formatted(_T("%s:%d %s:%d %s:%s - %s"), Text(text::kFirstCount), alarm.param1,
                   Text(text::kSecondCount), alarm.param2, Text(text::kPeriod),
                   FormatGpsTime(alarm.startTime), FormatGpsTime(alarm.time));
}

CString DurationAndDistance(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  return Formatted(_T("%s:%s,%s:%d m"), Text(text::kDuration),
                   FormatSecondEx(alarm.param1, nullptr), Text(text::kDistance), alarm.param2);
}

CString FileReport(const AlarmContext& context) {
  return Formatted(_T("%s:%d,%s:%s,%s:%d (MB)"), Text(text::kReportNumber), context.alarm.info,
                   Text(text::kReportName), context.Text1(), Text(text::kReportSize),
                   context.alarm.param1);
}

CString LastingState(const AlarmContext& context) {
  const SYSTEMTIME start = Vonvert2SystemTime(context.alarm.startTime);
  // The sign is dropped when the length is written, so the order of the two times does not affect
  // it.
  const int64_t seconds = DiffSystemTimeSecond(Vonvert2SystemTime(context.alarm.time), start);
  CString description = Text(LastingKind(context.alarm));
  // The comma belongs to the kind, so without one the text begins with the start time.
  if (!description.IsEmpty()) description += _T(',');
  description.AppendFormat(_T("%s:%s,%s:%s"), Text(text::kSince), FormatSystemTime(start),
                           Text(text::kLasted), DaysAndHours(std::abs(seconds)));
  return description;
}

CString FieldReport(const AlarmContext& context) {
  CString description = WordFor(context.alarm.info, kFieldReportKinds);
  if (!description.IsEmpty()) description += _T(' ');

  const std::vector<WString> fields = Fields(context);
  // Protects the indexes below, which go up to 3. With fewer than four fields, only the word for
  // the kind is given.
  if (fields.size() < kFieldCount) return description;
  const auto append = [&](TextId label, const WString& field, LPCWSTR after) {
    // An empty field is left out together with its label and the comma after it.
    if (!field.empty()) description.AppendFormat(_T("%s:%s%s"), Text(label), field, after);
  };
  // Shows the first, second and fourth field; the third is not part of the text but still counts
  // towards the four.
  append(text::kReportField1, fields[0], _T(","));
  append(text::kReportField2, fields[1], _T(","));
  append(text::kReportField4, fields[3], _T(""));
  return description;
}

}  // namespace sirelle::describe
