// sirelle, loaded as a plug-in from the folder plugin/alarm below the host. One thread at a time.
#pragma once

#include "platform/mfc/string.h"
#include "sirelle/sirelle.h"

class AlarmPlugin {
 public:
  // Only after merova is set up for the login. Throws when the library is missing.
  AlarmPlugin();
  ~AlarmPlugin();
  AlarmPlugin(const AlarmPlugin&) = delete;
  AlarmPlugin& operator=(const AlarmPlugin&) = delete;

  struct Texts {
    CString name;
    CString description;
  };
  Texts Describe(const GPSVehicleAlarmBody& alarm, int deviceId) const;
  bool IsShown(const _GPSVehicleAlarm& alarm) const;

 private:
  HMODULE module_;
  decltype(&PA_FormatAlarmString) format_;
  decltype(&PA_GetAlarmHandle) classify_;
};
