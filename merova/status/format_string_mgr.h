// Texts for the numeric details of active-safety alarms: mostly a label, a colon, the value and
// its unit. No state; safe from any thread.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

namespace FormatStringMgr {

// Driver assistance. A code without a word is shown as "Unknown[code]".
MEROVA_API CString FormatSBRoadFlagData(int value);
MEROVA_API CString FormatSBFrontVehiSpeed(int kmPerHour);
MEROVA_API CString FormatSBFrontVehiDistince(int tenthsOfSecond);
MEROVA_API CString FormatSBDeviationType(int side);
MEROVA_API CString FormatSBRoadFlagType(int kind);

// Tyres.
MEROVA_API CString FormatSBTirePos(int position);
// The words of bits 0 to 7, without a label.
MEROVA_API CString FormatSBTireAlarmType(int flags);
MEROVA_API CString FormatSBTirePressure(int kilopascal);
MEROVA_API CString FormatSBTireTemperature(int celsius);
MEROVA_API CString FormatSBBatteryPower(int percent);

// Driver monitoring.
MEROVA_API CString FormatSBFatigueDegree(int degree);
// The word alone; empty for an unknown result.
MEROVA_API CString FormatSBDriverIdentificationType(int result);
MEROVA_API CString FormatSBSimilscore(int hundredthsOfPercent);
MEROVA_API CString FormatCloseEyeTime(int time);
MEROVA_API CString FormatYawnNum(int count);
MEROVA_API CString FormatConsecutiveNum(int count);
// These two are empty for 0, which means not measured.
MEROVA_API CString FormatDriverBlood(int percent);
MEROVA_API CString FormatDriverHeart(int rate);

// The word alone: 0 closed, 1 open; empty for anything else.
MEROVA_API CString FormatTlCoverStatus(int state);

// The extension of recorded files: "mp4" for format 1, else "grec".
MEROVA_API CString FormatRecFormat(int format);
// The same for the format that the user has chosen.
MEROVA_API CString GetCurrRecFormat();

}  // namespace FormatStringMgr
