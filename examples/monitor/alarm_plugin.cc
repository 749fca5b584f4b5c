#include "alarm_plugin.h"

#include <iterator>
#include <stdexcept>

#include "merova/settings/client_folders.h"
#include "merova/settings/host_callbacks.h"
#include "merova/settings/language_manager.h"
#include "platform/library.h"

#define FIND(name) platform::FindExport<decltype(name)>(module_, #name)

namespace {

const AlarmPlugin* loaded = nullptr;

// merova's status texts name some alarms through the host.
CString PLATFORM_STDCALL AlarmName(int deviceId, int type, int) {
  GPSVehicleAlarmBody alarm{};
  alarm.type = static_cast<int16_t>(type);
  return loaded->Describe(alarm, deviceId).name;
}

}  // namespace

AlarmPlugin::AlarmPlugin()
    : module_(LoadLibraryW(CMgrConfig::GetInstance()->GetAppPath() +
                           CString("plugin\\alarm\\libsirelle" PLATFORM_LIBRARY_SUFFIX))) {
  if (module_ == nullptr) throw std::runtime_error("cannot load the alarm plug-in");
  format_ = FIND(PA_FormatAlarmString);
  classify_ = FIND(PA_GetAlarmHandle);
  FIND(PA_SetModule)(module_);
  FIND(PA_SetLangPath)(CLangMgr::GetInstance()->GetCurrentLangFile());
  FIND(PA_Initialize)();
  loaded = this;
  SetFormatAlarmString(AlarmName);
}

AlarmPlugin::~AlarmPlugin() {
  SetFormatAlarmString(nullptr);
  FIND(PA_UnInitialize)();
  FreeLibrary(module_);
}

AlarmPlugin::Texts AlarmPlugin::Describe(const GPSVehicleAlarmBody& alarm, int deviceId) const {
  AlarmTypeText name{};
  WCHAR description[1024] = {};
  format_(&alarm, deviceId, &name, description, std::size(description));
  return {name.name, description};
}

bool AlarmPlugin::IsShown(const _GPSVehicleAlarm& alarm) const {
  return classify_(&alarm) == SIRELLE_HANDLE_CATALOGUED;
}
