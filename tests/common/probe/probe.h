// What a probe library tells about its own copy of the common services.
#pragma once

#include "platform/text.h"

struct Probe {
  WString moduleName;
  WString appPath;
  const void* log;
  const void* language;
  const void* singleton;        // through GetInstance
  const void* singletonMember;  // through m_Instance
};

inline constexpr char kProbeExport[] = "FillProbe";
