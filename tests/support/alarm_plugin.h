// The built alarm plug-in library, loaded the way a host does it and unloaded with the object. For
// tests, benchmarks and fuzzers; a failure throws. Header only.
#pragma once

#include <stdexcept>

#include "platform/library.h"
#include "sirelle/sirelle.h"
#include "tests/support/files.h"
#include "tests/support/wide.h"

class AlarmPlugin {
 public:
  // `installation` is the folder that holds plugin\alarm.
  explicit AlarmPlugin(const WString& installation = test_files::BinFolder())
      : module(LoadLibraryW(
            (installation + Wide("plugin\\alarm\\libsirelle" PLATFORM_LIBRARY_SUFFIX)).c_str())) {}
  ~AlarmPlugin() { FreeLibrary(module); }
  AlarmPlugin(const AlarmPlugin&) = delete;
  AlarmPlugin& operator=(const AlarmPlugin&) = delete;

  void Start(LPCWSTR language = _T("english")) const {
    if (SetModule(module) != 0 || SetLangPath(language) != 0 || Initialize() != 0) {
      throw std::runtime_error("the alarm plug-in does not start");
    }
  }

  const HMODULE module;

#define PLUGIN_FUNCTION(name) \
  decltype(PA_##name)* const name = Find<decltype(PA_##name)>("PA_" #name)
  PLUGIN_FUNCTION(SetModule);
  PLUGIN_FUNCTION(SetLangPath);
  PLUGIN_FUNCTION(Initialize);
  PLUGIN_FUNCTION(UnInitialize);
  PLUGIN_FUNCTION(SendMsg);
  PLUGIN_FUNCTION(IsShowAlarm);
  PLUGIN_FUNCTION(FormatAlarmString);
  PLUGIN_FUNCTION(GetAlarmHandle);
  PLUGIN_FUNCTION(AnalyMultiAlarm);
  PLUGIN_FUNCTION(GetAlarmShield);
  PLUGIN_FUNCTION(FindAlarmShield);
  PLUGIN_FUNCTION(GetAlarmLinkInfo);
  PLUGIN_FUNCTION(GetDevAction);
  PLUGIN_FUNCTION(GetDefultAction);
  PLUGIN_FUNCTION(SetDevAction);
  PLUGIN_FUNCTION(SetDefultAction);
  PLUGIN_FUNCTION(UpdateAction);
  PLUGIN_FUNCTION(SetAlarmActionFilePath);
#undef PLUGIN_FUNCTION

 private:
  template <class Function>
  Function* Find(const char* name) const {
    if (Function* found = platform::FindExport<Function>(module, name)) return found;
    throw std::runtime_error(std::string("the alarm plug-in is missing, or lacks ") + name);
  }
};
