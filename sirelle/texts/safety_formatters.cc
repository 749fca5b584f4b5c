#include "merova/settings/app_info.h"
#include "merova/status/format_string_mgr.h"
#include "records/alarm_types.h"
#include "records/field_text.h"
#include "sirelle/texts/formatters.h"
#include "sirelle/texts/words.h"

namespace sirelle::describe {
namespace {

using namespace FormatStringMgr;

// Text 1 is the alarm's identification. Only behind this prefix do the params hold details.
constexpr std::string_view kHasDetails = "SBAC=";
// "Alarm identification [shown for a test address]", for the developers only.
constexpr WCHAR kIdentificationLabel[] = _T("报警标识号[测试IP显示]:");

// The results of a driver identification that come without a score.
constexpr int kUnscored = 3;
constexpr int kAlsoUnscored = -2;

constexpr int LowHalf(uint32_t param) { return param & 0xFFFF; }
constexpr int HighHalf(uint32_t param) { return param >> 16; }
constexpr int Byte(uint32_t param, int index) { return param >> 8 * index & 0xFF; }

CString FatigueDetails(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  CString degree = FormatSBFatigueDegree(alarm.param1);
  const bool hasSummary = context.IsEnd() && HasBit(Byte(alarm.param2, 3), 0);
  if (!hasSummary) return degree;
  return Listed({degree, FormatCloseEyeTime(Byte(alarm.param2, 0)),
                 FormatYawnNum(Byte(alarm.param2, 1)), FormatConsecutiveNum(Byte(alarm.param2, 2)),
                 FormatDriverBlood(Byte(alarm.param3, 0)),
                 FormatDriverHeart(Byte(alarm.param3, 1))});
}

CString Details(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  if (context.baseType == alarm_type::kTyrePressure) {
    return Listed({FormatSBTirePos(alarm.param3), FormatSBTireAlarmType(alarm.info),
                   FormatSBTirePressure(alarm.param1),
                   FormatSBTireTemperature(LowHalf(alarm.param2)),
                   FormatSBBatteryPower(HighHalf(alarm.param2))});
  }

  // The others come in two levels with the same details; level 1 has the even type.
  switch (context.baseType & ~1) {
    case alarm_type::kForwardCollision:
      return Listed({FormatSBRoadFlagData(alarm.param1), FormatSBFrontVehiSpeed(alarm.param2),
                     FormatSBFrontVehiDistince(alarm.param3)});
    case alarm_type::kLaneDeparture:
      return Listed(
          {FormatSBRoadFlagData(alarm.param1), FormatSBFrontVehiSpeed(LowHalf(alarm.param2)),
           FormatSBFrontVehiDistince(HighHalf(alarm.param2)), FormatSBDeviationType(alarm.param3)});
    case alarm_type::kHeadwayTooShort:
    case alarm_type::kFrequentLaneChange:
    case alarm_type::kObstacle:
    case alarm_type::kAssistanceSnapshot:
      return FormatSBRoadFlagData(alarm.param1);
    case alarm_type::kPedestrianCollision:
      return Listed({FormatSBRoadFlagData(alarm.param1), FormatSBFrontVehiDistince(alarm.param2)});
    case alarm_type::kRoadSignExceeded:
    case alarm_type::kRoadSignRecognised:
      return Listed({FormatSBRoadFlagData(alarm.param1), FormatSBRoadFlagType(alarm.param2)});
    case alarm_type::kDriverFatigue:
      return FatigueDetails(context);
    default:
      return {};
  }
}

}  // namespace

CString FormatActiveSafetyDescription(const AlarmContext& context) {
  CString description;
  if (FieldText(context.alarm.text1).starts_with(kHasDetails)) description = Details(context);
  if (CMgrAppInfo::GetInstance()->IsTestIP()) {
    AddListed(description, CString(kIdentificationLabel) + context.Text1());
  }
  return description;
}

CString DriverIdentification(const AlarmContext& context) {
  const int result = context.alarm.info;
  CString description = FormatSBDriverIdentificationType(result);
  if (result != kUnscored && result != kAlsoUnscored) {
    AddListed(description, FormatSBSimilscore(context.alarm.param1));
  }
  return description;
}

}  // namespace sirelle::describe
