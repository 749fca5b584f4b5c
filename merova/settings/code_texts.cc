#include "merova/settings/code_texts.h"

#include <array>
#include <span>

#include "common/language.h"
#include "merova/settings/settings_store.h"

using merova::kLastMarkerType;
using merova::Settings;

namespace {

constexpr TextId kLoginFailed{10525};
constexpr TextId kUnknownError{10534};
constexpr TextId kOther{84263};
constexpr TextId kNormalRecording{27001};
constexpr TextId kAlarmRecording{27002};

// One code and its text, or the first of a run of codes whose texts follow each other.
struct CodeRow {
  constexpr CodeRow(int code, TextId text) : first(code), texts{static_cast<int>(text), 1} {}
  constexpr CodeRow(int code, TextRange run) : first(code), texts(run) {}

  int first;
  TextRange texts;
};

constexpr CodeRow kErrors[] = {
    {1, TextRange{10526, 4}},  {5, TextId{10531}},   {7, TextId{10530}},
    {21, TextId{10542}},       {22, TextId{10545}},  {23, TextId{10544}},
    {24, TextRange{10554, 3}}, {28, TextId{39925}},  {29, TextRange{40002, 6}},
    {35, TextRange{39926, 5}}, {40, TextId{10573}},  {41, TextId{10572}},
    {61, TextRange{10561, 4}}, {81, TextId{10541}},  {82, TextId{10114}},
    {84, TextId{10577}},       {101, TextId{50007}}, {102, TextRange{40008, 3}},
    {105, TextId{40013}},      {106, TextId{10536}}, {107, TextId{40009}},
    {108, TextId{40009}},      {109, TextId{10537}}, {110, TextId{31061}},
};

constexpr CodeRow kWarningSources[] = {{1, TextRange{33242, 3}}};
constexpr CodeRow kWarningTypes[] = {{1, TextId{31013}}, {2, TextRange{33245, 12}}};
constexpr CodeRow kWarningClasses[] = {{0, TextRange{33257, 2}}};

constexpr CodeRow kControlCommands[] = {
    {1, TextRange{16070, 6}},  {7, TextRange{64100, 4}}, {15, TextId{64109}},
    {16, TextRange{39079, 2}}, {18, TextId{20036}},      {23, TextId{16082}},
};
// The two commands whose text depends on their parameter.
constexpr int kSwitchCommand = 13;
constexpr TextId kSwitchOn{64104};
constexpr TextId kSwitchOff{64105};
constexpr int kNumberedCommand = 14;
constexpr TextId kNumberedCommandName{64108};

constexpr CodeRow kPlateColors[] = {
    {1, TextId{84265}}, {2, TextId{84264}},        {3, TextId{84266}},  {4, TextRange{84268, 3}},
    {8, TextId{84271}}, {91, TextRange{84271, 2}}, {93, TextId{84270}}, {94, TextId{84273}},
};

constexpr CodeRow kMarkerTypes[] = {
    {1, TextRange{69419, 9}}, {10, TextRange{69434, 2}}, {12, TextId{69428}}};

constexpr CodeRow kRecordingTypes[] = {{recording_type::kNormal, kNormalRecording},
                                       {recording_type::kAlarm, kAlarmRecording}};
constexpr CodeRow kServerFileTypes[] = {
    {1, TextRange{27065, 2}}, {4, TextId{33023}}, {5, TextId{84257}}};
constexpr CodeRow kNetworkTypes[] = {
    {0, TextId{84505}}, {1, TextId{84507}}, {2, TextId{27113}}, {3, TextId{84506}}};
constexpr CodeRow kVideoReasons[] = {{1, TextId{82052}}, {2, TextId{82051}}};

// For a flag that is off, and on.
constexpr TextRange kRunDirections{31092, 2};
constexpr TextRange kStopAnnouncements{31094, 2};

// kNoText when the table lacks the code.
TextId Find(std::span<const CodeRow> table, int code) {
  for (const CodeRow& row : table) {
    if (code >= row.first && row.texts.Contains(code - row.first))
      return row.texts[code - row.first];
  }
  return kNoText;
}

CString TextOf(std::span<const CodeRow> table, int code, TextId fallback = kNoText) {
  TextId id = Find(table, code);
  if (id == kNoText) id = fallback;
  return id != kNoText ? Text(id) : CString();
}

// By type; the first is not used.
std::array<CString, kLastMarkerType + 1> ReadMarkerTypeNames() {
  std::array<CString, kLastMarkerType + 1> names;
  for (int type = 1; type <= kLastMarkerType; ++type) names[type] = TextOf(kMarkerTypes, type);
  if (Settings().ReadIniInt(setting::kBrindlow) != 0) {
    names[2] = _T("一级区域");
    names[3] = _T("二级区域");
    names[4] = _T("三级区域");
    names[5] = _T("绿色围栏");
  }
  return names;
}

}  // namespace

CString GETErrorString(int code) { return TextOf(kErrors, code, kUnknownError); }

CString IDIRErrorString(int code) { return Text(kLoginFailed) + GETErrorString(code); }

CString GetWarnSrc(int source) { return TextOf(kWarningSources, source, kOther); }

CString GetWarnType(int type) { return TextOf(kWarningTypes, type, kOther); }

CString GetWarnClass(int warningClass) { return TextOf(kWarningClasses, warningClass); }

CString GetDevCtrlTypeStr(int type, int parameter) {
  if (type == kSwitchCommand) return Text(parameter != 0 ? kSwitchOn : kSwitchOff);
  if (type == kNumberedCommand) {
    return Formatted(_T("%s %d"), Text(kNumberedCommandName), int64_t{parameter} + 1);
  }
  return TextOf(kControlCommands, type);
}

CString GetColorByIndex(int color) { return TextOf(kPlateColors, color, kOther); }

CString GetMarkerTypeName(int type) {
  static const auto names = ReadMarkerTypeNames();
  return type >= 1 && type <= kLastMarkerType ? names[type] : CString();
}

CString GetFileType(int type) { return TextOf(kRecordingTypes, type); }

CString GetRecTypeStr(int type) { return TextOf(kRecordingTypes, type, kNormalRecording); }

int IsRecFileAlarmStatus(int type, int alarmBits, int onlySelected) {
  if (type != recording_type::kAlarm) return 0;
  const int selected = onlySelected != 0 ? Settings().ReadIniInt(setting::kRecordAlarmMask) : 0;
  return selected == 0 || (alarmBits & selected) != 0;
}

CString GetGpsFileTypeStr(int type) {
  const TextId id = Find(kServerFileTypes, type);
  return id != kNoText ? Text(id) : Formatted(_T("Type:%d"), type);
}

CString GetNetWorkStatus(int type) {
  const TextId id = Find(kNetworkTypes, type);
  return id != kNoText ? Text(id) : CString(_T("unknow net type"));
}

CString GetRunDir(int flag) { return Text(kRunDirections[flag != 0]); }

CString GetAutoStation(int flag) { return Text(kStopAnnouncements[flag != 0]); }

CString GetEnableVideoReason(int reason) { return TextOf(kVideoReasons, reason); }
