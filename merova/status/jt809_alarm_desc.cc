/*
 * Turns a platform message that is stored in an alarm record into display text. GetJT809AlarmDesc
 * checks the record and builds a short-lived CJT809AlarmDesc, which chooses the layout by `info`:
 * kinds that carry a single code come from a table, the others from a switch. The layouts draw on
 * the same fields: the parameters for numbers and codes, `text1` for the object and platform,
 * `text2` for the content, and the device number for the vehicle's name and plate colour. What a
 * parameter means depends on the kind, so each layout reads them in its own way.
 */
#include "merova/status/jt809_alarm_desc.h"

#include "common/encoding.h"
#include "common/split.h"
#include "merova/model/fleet_texts.h"
#include "merova/settings/code_texts.h"
#include "merova/settings/name_lookup.h"
#include "merova/settings/time_texts.h"
#include "merova/settings/vocabulary.h"
#include "merova/status/text_lists.h"
#include "records/alarm_types.h"
#include "records/field_text.h"

using namespace merova;

namespace {

// The `info` of the alarm.
enum MessageKind {
  // The kinds below count on from this value, ending with kPositionCount at 33. One inserted in
  // the middle would shift all that follow.
  kCheckPost = 21,
  kExchangeStarted,
  kExchangeEnded,
  kExchangeRequestAnswer,
  kExchangeCancelAnswer,
  kResendAnswer,
  kVehicleData,
  kPlatformText,
  kSupervision,
  kEarlyWarning,
  kExchangedAlarm,
  kPlainText,
  kPositionCount,
};

constexpr TextId kVehicleDataTitle{33205};
constexpr TextId kPlatformTextTitle{33206};
constexpr TextId kSupervisionTitle{33232};
constexpr TextId kEarlyWarningTitle{33240};
constexpr TextId kExchangedAlarmTitle{33241};
constexpr TextId kPositionCountTitle{33259};

constexpr TextId kPlatform{10094};
constexpr TextId kColour{10088};
constexpr TextId kPlateColour{33225};
constexpr TextId kOtherCode{33211};
constexpr TextId kVehicleDataLabel{33227};
constexpr TextId kObjectType{33228};
constexpr TextId kMessageId{33229};
constexpr TextId kObjectId{33230};
constexpr TextId kContent{33231};
constexpr TextId kWarningSource{33233};
constexpr TextId kWarningClass{33234};
constexpr TextId kWarningType{27097};
constexpr TextId kWarningTime{31083};
constexpr TextId kWarningContent{33239};
constexpr TextId kDeadline{33235};
constexpr TextRange kSupervisorFields{33236, 3};
constexpr TextId kPositionTotal{33260};
constexpr TextId kStartTime{84000};
constexpr TextId kEndTime{84001};
constexpr TextId kCheckedType{11101};
constexpr TextId kCheckedId{11102};
constexpr TextId kCheckId{11103};
constexpr TextId kQuestion{84216};

// The object type of a check-post message that addresses one company.
constexpr int kCompanyObject = 2;

// The messages that carry one code about one vehicle.
struct CodeMessage {
  MessageKind kind;
  TextId title;
  TextId label;
  // Indexed from 0 by `param3`. A value outside the range is shown as kOtherCode.
  TextRange codes;
};

// A kind that needs only a title, a label and a code text is added here and takes no case in the
// switch. For kExchangeStarted, `param3` 1 picks text 33209, while 3 is past the three codes.
constexpr CodeMessage kCodeMessages[] = {
    {kExchangeStarted, TextId{33200}, TextId{33207}, TextRange{33208, 3}},
    {kExchangeEnded, TextId{33201}, TextId{33212}, TextRange{33213, 3}},
    {kExchangeRequestAnswer, TextId{33202}, TextId{33226}, TextRange{33216, 3}},
    {kExchangeCancelAnswer, TextId{33203}, TextId{33226}, TextRange{33219, 2}},
    {kResendAnswer, TextId{33204}, TextId{33226}, TextRange{33221, 4}},
};

// Empty when there is no such piece.
CString Piece(TextArg text, WCHAR separator, size_t index) {
  std::vector<WString> pieces;
  SplitStringW(text, separator, pieces);
  return index < pieces.size() ? CString(pieces[index]) : CString();
}

// With the year as it is packed, and also when it is not set.
CString ShortTime(const _tagGPSTime& time) {
  return Formatted(_T("%d-%02d-%02d %02d:%02d:%02d"), time.year, time.month, time.day, time.hour,
                   time.minute, time.second);
}

CString Line(TextId label, TextArg value) { return Text(label) + _T(": ") + value + _T("\r\n"); }
CString Line(TextId label, int value) { return Line(label, Formatted(_T("%d"), value)); }

// A warning's source and type share one parameter.
CString SourceOf(int32_t warning) { return GetWarnSrc(warning & 0xFFFF); }
// The type is the upper half and the source the lower one: 0x00020001 is type 2 from source 1. The
// shift keeps the sign, so a parameter with its top bit set gives a negative type.
CString TypeOf(int32_t warning) { return GetWarnType(warning >> 16); }

// The text of one message. The record must outlive the object.
class CJT809AlarmDesc {
 public:
  explicit CJT809AlarmDesc(const _GPSVehicleAlarm& alarm)
      : body_(alarm.body), idno_(FieldText(alarm.devIdno)) {}

  CString FormatAlarmDesc() const {
    // The table is searched before the switch, so a kind listed in it would never reach a case of
    // its own.
    for (const CodeMessage& message : kCodeMessages) {
      if (message.kind != body_.info) continue;
      const TextId code =
          message.codes.Contains(body_.param3) ? message.codes[body_.param3] : kOtherCode;
      return VehicleMessage(message.title, message.label, Text(code));
    }
    switch (body_.info) {
      case kCheckPost:
        return CheckPost();
      case kVehicleData:
        return VehicleMessage(kVehicleDataTitle, kVehicleDataLabel, Content());
      case kPlatformText:
        return PlatformText();
      case kSupervision:
        return Supervision();
      case kEarlyWarning:
        // The two warnings share a layout and differ in the title and in how the time is written:
        // ShortTime here, FormatGpsTime for the exchanged alarm.
        return Warning(kEarlyWarningTitle, ShortTime(body_.startTime));
      case kExchangedAlarm:
        return Warning(kExchangedAlarmTitle, FormatGpsTime(body_.startTime));
      case kPlainText:
        // The content alone, without a title or the vehicle.
        return Content();
      case kPositionCount:
        return PositionCount();
      default:
        return {};
    }
  }

 private:
  // `text1` is "object|platform;...". It is decoded before it is split, because the second byte of
  // a Chinese character can be that of '|'.
  CString Section(size_t index) const {
    return Piece(AnsiStringToWString(FieldText(body_.text1)), _T('|'), index);
  }
  CString Object() const { return Section(0); }
  // From "A;B|P;Q", Section(1) is "P;Q" and the platform is "P".
  CString Platform() const { return Piece(Section(1), _T(';'), 0); }

  std::string_view ContentBytes() const {
    // The field is cut to its platform part before FieldText sees it, so bytes of `text2` behind
    // that part never show up as content.
    return FieldText(std::span(body_.text2).first(GPSVehicleAlarmBody::kPlatformText2Size));
  }
  CString Content() const { return AnsiStringToWString(ContentBytes()); }

  CString VehicleHeading(TextId title) const {
    // The common start of VehicleMessage and Warning. It ends without a separator, so what follows
    // has to bring its own comma.
    return Formatted(_T("%s: %s=%s, %s=%s"), Text(title), GetLanguageStr(vocabulary::kUnitName),
                     GetShowNameByDevIDNO(idno_.c_str()), Text(kPlateColour),
                     GetColorByDevIDNO(idno_.c_str()));
  }

  CString VehicleMessage(TextId title, TextId label, const CString& value) const {
    return VehicleHeading(title) + Formatted(_T(", %s: %s"), Text(label), value);
  }

  CString Warning(TextId title, const CString& time) const {
    CString text = VehicleHeading(title);
    // Source and type both come out of `param2`, the first from its lower and the second from its
    // upper half.
    text.AppendFormat(_T(", %s=%s, %s=%s, %s=%s"), Text(kWarningSource), SourceOf(body_.param2),
                      Text(kWarningType), TypeOf(body_.param2), Text(kWarningTime), time);
    // A warning without content ends after its time, with no empty label behind it.
    if (const CString content = Content(); !content.IsEmpty()) {
      text.AppendFormat(_T(" ,%s=%s"), Text(kWarningContent), content);
    }
    return text;
  }

  CString PlatformText() const {
    return Formatted(_T("%s\r\n%s=%s\r\n%s=%d\r\n%s=%d\r\n%s=%s\r\n%s=%s\r\n"),
                     Text(kPlatformTextTitle), Text(kPlatform), Platform(), Text(kObjectType),
                     body_.param1, Text(kMessageId), body_.param2, Text(kObjectId), Object(),
                     Text(kContent), Content());
  }

  CString Supervision() const {
    CString text = Text(kSupervisionTitle) + _T("\r\n");
    text += Line(kPlatform, Platform());
    text.AppendFormat(_T("%s: %s\r\n"), GetLanguageStr(vocabulary::kUnitName),
                      GetShowNameByDevIDNO(idno_.c_str()));
    text += Line(kColour, GetColorByDevIDNO(idno_.c_str()));
    text += Line(kMessageId, body_.param2);
    // `param2` holds the message id in this kind, so source and type come from `param3`, unlike in
    // Warning.
    text += Line(kWarningSource, SourceOf(body_.param3));
    text += Line(kWarningClass, GetWarnClass(body_.param4));
    text += Line(kWarningType, TypeOf(body_.param3));
    text += Line(kWarningTime, FormatGpsTime(body_.startTime));
    // `startTime` is taken by the warning time, so the deadline is read from the time of the
    // embedded position.
    text += Line(kDeadline, FormatGpsTime(body_.gps.time));
    // In this kind the object part holds the supervisor's details, separated by ";" in the order
    // of kSupervisorFields. With "A;B" the third line keeps its label and has no value.
    const CString supervisor = Object();
    for (int field = 0; field < kSupervisorFields.count; ++field) {
      text += Line(kSupervisorFields[field], Piece(supervisor, _T(';'), field));
    }
    return text;
  }

  CString PositionCount() const {
    // The period runs from `startTime` to the body's own `time`.
    return Formatted(_T("%s: %s=%d, %s=%d, %s=%s, %s=%s"), Text(kPositionCountTitle),
                     Text(kMessageId), body_.param1, Text(kPositionTotal), body_.param2,
                     Text(kStartTime), FormatGpsTime(body_.startTime), Text(kEndTime),
                     FormatGpsTime(body_.time));
  }

  CString CheckPost() const {
    CString text = Line(kPlatform, Platform());
    text += Line(kCheckedType, body_.param1);
    text += Line(kCheckId, body_.param2);
    if (body_.param1 == kCompanyObject) {
      CString company = GetGroupNameByID(body_.param4);
      // A company without a known name is shown by its number, as in "(id)42", so the line still
      // tells which one is meant.
      if (company.IsEmpty()) company.Format(_T("(id)%d"), body_.param4);
      text.AppendFormat(_T("%s:%s\r\n"), GetLanguageStr(vocabulary::kCompany), company);
    }
    text += Line(kCheckedId, Object());

    // Joined as bytes: a character may straddle the two fields.
    std::string question(ContentBytes());
    // `text1` serves twice here: the object and platform are read from its start, the rest of the
    // question from kContinuationStart on.
    question += FieldText(std::span(body_.text1).subspan(GPSVehicleAlarmBody::kContinuationStart));
    return text + Labelled(kQuestion, AnsiStringToWString(question));
  }

  const GPSVehicleAlarmBody& body_;
  // A string of its own, because the lookups take a C string and need the terminator that c_str()
  // adds.
  const std::string idno_;
};

}  // namespace

CString GetJT809AlarmDesc(const _GPSVehicleAlarm* alarm) {
  // The null test has to come first, as the type is read from the record. The type is tested
  // because `info` is read as a MessageKind only for platform messages.
  if (alarm == nullptr || alarm->body.type != alarm_type::kPlatformMessage) return {};
  return CJT809AlarmDesc(*alarm).FormatAlarmDesc();
}
