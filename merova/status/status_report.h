// StatusReport: where the texts of one call go, and the routing that every typed alarm passes.
//
// It refers to the caller's strings, which may be one and the same, and lives for that call only.
#pragma once

#include "platform/mfc/string.h"

namespace merova {

struct StatusReport {
  CString& status;
  CString& alarm;
  bool stop = false;  // the caller only asks whether there is an alarm
  bool html = false;  // the texts are for a tooltip

  // The caller has its answer.
  bool Done() const { return stop && !alarm.IsEmpty(); }

  // The same report, with what is no alarm going to `other`.
  StatusReport Into(CString& other) const { return {other, alarm, stop, html}; }

  // Every text that is not from the language file or the code passes through here.
  CString Foreign(CString text) const;

  // The host's name for the type.
  CString AlarmName(int type) const;
  // Routes that name, with the detail directly behind it.
  void AddAlarmStatus(int type, TextArg detail = nullptr) const;
  // To `alarm`, unless the user has shielded the type.
  void InsertAlarmStatus(int type, TextArg text) const;
  // What becomes of a shielded alarm: it goes to `status`, or nowhere if the settings say so.
  void AddAsShielded(TextArg text) const;
};

bool IsShielded(int alarmType);

}  // namespace merova
