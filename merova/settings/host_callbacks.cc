#include "merova/settings/host_callbacks.h"

namespace {

constexpr int kCancelled = 2;

constinit CHostCallbackTable table;

}  // namespace

CHostCallbackTable& CHostCallbackTable::Instance() { return table; }

void CHostCallbackTable::SetRegistryCB(ProfileGetCallback get, ProfileWriteCallback write) {
  profileGet_ = get;
  profileWrite_ = write;
}

void CHostCallbackTable::SetShowMsgTipCB(MsgTipCallback show, MsgTipByIdCallback showById) {
  msgTip_ = show;
  msgTipById_ = showById;
}

void CHostCallbackTable::SetFormatAlarmString(AlarmNameCallback name) { alarmName_ = name; }

std::optional<CString> CHostCallbackTable::GetProfileString(LPCTSTR section, LPCTSTR key,
                                                            LPCTSTR fallback) const {
  const ProfileGetCallback get = profileGet_;
  if (get == nullptr) return std::nullopt;
  return get(section, key, fallback);
}

int CHostCallbackTable::WriteProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value) const {
  const ProfileWriteCallback write = profileWrite_;
  return write ? write(section, key, value) : 0;
}

int CHostCallbackTable::ShowMsgTip(LPCTSTR text, LPCTSTR caption, UINT flags) const {
  const MsgTipCallback show = msgTip_;
  return show ? show(text, caption, flags) : kCancelled;
}

int CHostCallbackTable::ShowMsgTipById(int textId, LPCTSTR text, UINT flags) const {
  const MsgTipByIdCallback show = msgTipById_;
  return show ? show(textId, text, flags) : kCancelled;
}

CString CHostCallbackTable::FormatAlarmString(int deviceId, int alarmType, int reserved) const {
  const AlarmNameCallback name = alarmName_;
  return name ? name(deviceId, alarmType, reserved) : CString();
}

void SetRegistryCB(ProfileGetCallback get, ProfileWriteCallback write) {
  table.SetRegistryCB(get, write);
}

void SetShowMsgTipCB(MsgTipCallback show, MsgTipByIdCallback showById) {
  table.SetShowMsgTipCB(show, showById);
}

void SetFormatAlarmString(AlarmNameCallback name) { table.SetFormatAlarmString(name); }

CString GetProfileStringEx(LPCTSTR section, LPCTSTR key, LPCTSTR fallback) {
  return table.GetProfileString(section, key, fallback).value_or(CString());
}

int WriteProfileStringEx(LPCTSTR section, LPCTSTR key, LPCTSTR value) {
  return table.WriteProfileString(section, key, value);
}

int ShowMsgTipEx(LPCTSTR text, LPCTSTR caption, UINT flags) {
  return table.ShowMsgTip(text, caption, flags);
}

int ShowMsgTipEx(int textId, LPCTSTR text, UINT flags) {
  return table.ShowMsgTipById(textId, text, flags);
}

CString FormatAlarmString(int deviceId, int alarmType, int reserved) {
  return table.FormatAlarmString(deviceId, alarmType, reserved);
}
