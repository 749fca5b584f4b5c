// The codes of the platform's records as words of the current language. Safe from any thread.
//
// Those that need the vehicle registry are in merova/model/fleet_texts.h.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

class CComboBox;

// The result code of a login, a request or a command. Unknown codes share one text.
MEROVA_API CString GETErrorString(int code);
// The same after the words that say that the login failed.
MEROVA_API CString IDIRErrorString(int code);

// The fields of a warning that one platform sends to another.
MEROVA_API CString GetWarnSrc(int source);
MEROVA_API CString GetWarnType(int type);
MEROVA_API CString GetWarnClass(int warningClass);

// A control command to a device; empty for an unknown type.
MEROVA_API CString GetDevCtrlTypeStr(int type, int parameter);
// The colour of a number plate.
MEROVA_API CString GetColorByIndex(int color);

namespace merova {
inline constexpr int kLastMarkerType = 12;
}  // namespace merova

// Empty outside the types 1 to 12. The names are fixed by the first call, for the whole run.
MEROVA_API CString GetMarkerTypeName(int type);
// Appends an empty item with the data -1, then the types 2 to 12, each with its type as data.
MEROVA_API void FullComboBoxMarkerType(CComboBox& box);

namespace recording_type {
inline constexpr int kNormal = 0;
inline constexpr int kAlarm = 1;
}  // namespace recording_type

// A recording's type. For an unknown one the first is empty, the second says "normal".
MEROVA_API CString GetFileType(int type);
MEROVA_API CString GetRecTypeStr(int type);
// 1 for an alarm recording. With `onlySelected` it also needs one of the alarms that the user
// selected, if any are.
MEROVA_API int IsRecFileAlarmStatus(int type, int alarmBits, int onlySelected);
// The type of a file on the server.
MEROVA_API CString GetGpsFileTypeStr(int type);

// The kind of network that a device is on.
MEROVA_API CString GetNetWorkStatus(int type);
// The direction in which a bus runs its line.
MEROVA_API CString GetRunDir(int flag);
// How a bus announced its stop.
MEROVA_API CString GetAutoStation(int flag);
// Why a device's video is enabled; empty for an unknown reason.
MEROVA_API CString GetEnableVideoReason(int reason);
