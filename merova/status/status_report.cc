/*
 * Sends each typed alarm text to the alarm string or, when the user has shielded its type, to
 * AddAsShielded, and escapes outside texts when the report is for a tooltip.
 */
#include "merova/status/status_report.h"

#include "merova/model/alarm_shield.h"
#include "merova/settings/host_callbacks.h"
#include "merova/settings/settings_store.h"
#include "merova/status/text_lists.h"
#include "merova/status/tooltip_page.h"

namespace merova {

CString StatusReport::Foreign(CString text) const {
  if (html) return EscapeHtml(std::move(text));
  return text;
}

CString StatusReport::AlarmName(int type) const { return Foreign(FormatAlarmString(0, type, 0)); }

void StatusReport::AddAlarmStatus(int type, TextArg detail) const {
  // Only the name is escaped here. The detail is added as it comes, so foreign text in it has to
  // pass through Foreign first.
  InsertAlarmStatus(type, AlarmName(type) + detail);
}

void StatusReport::InsertAlarmStatus(int type, TextArg text) const {
  if (IsShielded(type)) {
    AddAsShielded(text);
  } else {
    AddStringStatus(alarm, text, kCommaBlank);
  }
}

void StatusReport::AddAsShielded(TextArg text) const {
  if (Settings().ReadIniInt(setting::kDropShieldedAlarms)) return;
  AddStringStatus(status, text, kCommaBlank);
}

bool IsShielded(int alarmType) {
  return CVMgrDeviceUserAlarmShield::GetInstance()->FindAlarmType(alarmType) != 0;
}

}  // namespace merova
