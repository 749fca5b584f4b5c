// What the library asks of its host. A callback runs on the thread that needs it, and may be
// replaced at any time; null brings back the fallback.
#pragma once

#include <atomic>
#include <optional>

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

using ProfileGetCallback = CString(PLATFORM_STDCALL*)(LPCTSTR section, LPCTSTR key,
                                                      LPCTSTR fallback);
// A null value asks for the key to be removed.
using ProfileWriteCallback = int(PLATFORM_STDCALL*)(LPCTSTR section, LPCTSTR key, LPCTSTR value);
// Flags and result are those of a system message box.
using MsgTipCallback = int(PLATFORM_STDCALL*)(LPCTSTR text, LPCTSTR caption, UINT flags);
using MsgTipByIdCallback = int(PLATFORM_STDCALL*)(int textId, LPCTSTR text, UINT flags);
// The device id is 0 when there is none; the library always passes 0 last.
using AlarmNameCallback = CString(PLATFORM_STDCALL*)(int deviceId, int alarmType, int reserved);

MEROVA_API void SetRegistryCB(ProfileGetCallback get, ProfileWriteCallback write);
MEROVA_API void SetShowMsgTipCB(MsgTipCallback show, MsgTipByIdCallback showById);
MEROVA_API void SetFormatAlarmString(AlarmNameCallback name);

// Empty without a callback.
MEROVA_API CString GetProfileStringEx(LPCTSTR section, LPCTSTR key, LPCTSTR fallback);
// 0 without a callback.
MEROVA_API int WriteProfileStringEx(LPCTSTR section, LPCTSTR key, LPCTSTR value);
// 2, a message box's Cancel, without a callback.
MEROVA_API int ShowMsgTipEx(LPCTSTR text, LPCTSTR caption, UINT flags);
MEROVA_API int ShowMsgTipEx(int textId, LPCTSTR text, UINT flags);
// The host's name for an alarm type; empty without a callback.
MEROVA_API CString FormatAlarmString(int deviceId, int alarmType, int reserved);

// Holds the callbacks. The one instance needs neither construction nor destruction, so every
// singleton may use it at load and unload.
class CHostCallbackTable {
 public:
  static CHostCallbackTable& Instance();

  void SetRegistryCB(ProfileGetCallback get, ProfileWriteCallback write);
  void SetShowMsgTipCB(MsgTipCallback show, MsgTipByIdCallback showById);
  void SetFormatAlarmString(AlarmNameCallback name);

  // Nothing without a callback.
  std::optional<CString> GetProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR fallback) const;
  int WriteProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value) const;
  int ShowMsgTip(LPCTSTR text, LPCTSTR caption, UINT flags) const;
  int ShowMsgTipById(int textId, LPCTSTR text, UINT flags) const;
  CString FormatAlarmString(int deviceId, int alarmType, int reserved) const;

 private:
  std::atomic<ProfileGetCallback> profileGet_ = nullptr;
  std::atomic<ProfileWriteCallback> profileWrite_ = nullptr;
  std::atomic<MsgTipCallback> msgTip_ = nullptr;
  std::atomic<MsgTipByIdCallback> msgTipById_ = nullptr;
  std::atomic<AlarmNameCallback> alarmName_ = nullptr;
};
