/*
 * Turns single numbers from alarm records into display text. Most formatters put a label before
 * the value and add a unit, while coded values are looked up in word lists: through LabelledCode,
 * which shows an unknown code with its number, through TextAt on a table, or bit by bit with
 * ListOfBits. GetCurrRecFormat takes its number from the settings instead of the caller.
 */
#include "merova/status/format_string_mgr.h"

#include "merova/settings/settings_store.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"

using namespace merova;

namespace FormatStringMgr {
namespace {

// The result that belongs to row 0 of the table below, so the two must change together. Result -1
// lands in row -1 - (-2) = 1.
constexpr int kFirstIdentificationResult = -2;
constexpr TextId kIdentificationResults[] = {
    TextId{32428},  // -2
    TextId{32425},  // -1
    TextId{32426},  //  0
    TextId{32427},  //  1
    TextId{32425},  //  2
    TextId{32428},  //  3
};

// Indexed by the raw state, so the order must stay as it is.
constexpr TextId kCoverStates[] = {text::kCoverClosed, text::kCoverOpen};

constexpr int kMp4Format = 1;

// Codes count from 1.
CString LabelledCode(TextId label, TextRange words, int code) {
  // Both ends are checked because code 0 would read words[-1]. With three words, code 3 takes
  // words[2] and code 4 gives "Unknown[4]".
  if (code < 1 || code > words.count) return Labelled(label, Formatted(_T("Unknown[%d]"), code));
  return Labelled(label, Text(words[code - 1]));
}

}  // namespace

CString FormatSBRoadFlagData(int value) { return Labelled(text::kRoadSignValue, value); }

CString FormatSBFrontVehiSpeed(int kmPerHour) {
  return Labelled(text::kFrontSpeed, kmPerHour) + _T(" (km/h)");
}

CString FormatSBFrontVehiDistince(int tenthsOfSecond) {
  // Tenths of a second times 100 are milliseconds: 15 gives 1500. The 64-bit factor widens the
  // product, so no int overflows it.
  return Formatted(_T("%s:%d (ms)"), Text(text::kHeadway), tenthsOfSecond * int64_t{100});
}

CString FormatSBDeviationType(int side) {
  return LabelledCode(text::kDepartureSide, text::kDepartureSides, side);
}

CString FormatSBRoadFlagType(int kind) {
  return LabelledCode(text::kRoadSignKind, text::kRoadSignKinds, kind);
}

CString FormatSBTirePos(int position) { return Labelled(text::kTyrePosition, position); }

// Several alarms can be set at once: flags 5 has bits 0 and 2 and lists two words.
CString FormatSBTireAlarmType(int flags) { return ListOfBits(flags, text::kTyreAlarms); }

CString FormatSBTirePressure(int kilopascal) {
  return Labelled(text::kTyrePressure, kilopascal) + _T(" (Kpa)");
}

CString FormatSBTireTemperature(int celsius) {
  return Labelled(text::kTyreTemperature, celsius) + _T(" (℃)");
}

CString FormatSBBatteryPower(int percent) { return Labelled(text::kBattery, percent) + _T('%'); }

CString FormatSBFatigueDegree(int degree) { return Labelled(text::kFatigueDegree, degree); }

CString FormatSBDriverIdentificationType(int result) {
  // Unsigned, so that no result overflows.
  const unsigned row = static_cast<unsigned>(result) - kFirstIdentificationResult;
  // Back in int, a result below the table turns negative: -3 becomes row -1. TextAt is relied on
  // to give the empty text there.
  return Text(TextAt(kIdentificationResults, static_cast<int>(row)));
}

CString FormatSBSimilscore(int hundredthsOfPercent) {
  // Divided by 100.0 and not 100, to keep the decimals: 9875 gives 98.75%.
  return Formatted(_T("%s:%.2lf%%"), Text(text::kSimilarity), hundredthsOfPercent / 100.0);
}

CString FormatCloseEyeTime(int time) { return Labelled(text::kEyesClosedTime, time); }

CString FormatYawnNum(int count) { return Labelled(text::kYawns, count); }

CString FormatConsecutiveNum(int count) { return Labelled(text::kConsecutiveCount, count); }

CString FormatDriverBlood(int percent) {
  return percent == 0 ? CString() : Labelled(text::kBloodOxygen, percent) + _T('%');
}

CString FormatDriverHeart(int rate) {
  return rate == 0 ? CString() : Labelled(text::kHeartRate, rate);
}

CString FormatTlCoverStatus(int state) { return Text(TextAt(kCoverStates, state)); }

CString FormatRecFormat(int format) { return format == kMp4Format ? _T("mp4") : _T("grec"); }

CString GetCurrRecFormat() {
  return FormatRecFormat(Settings().ReadIniInt(setting::kRecordFileFormat));
}

}  // namespace FormatStringMgr
