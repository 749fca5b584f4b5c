#include "sirelle/handling.h"

#include "merova/model/alarm_shield.h"
#include "merova/settings/setting_ids.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"
#include "records/alarm_types.h"
#include "sirelle/alarm_type_mgr.h"
#include "sirelle/sirelle.h"

namespace sirelle {

int GetAlarmHandle(int type) {
  using namespace alarm_type;
  if (type == kTerminalNotice1 || type == kTerminalNotice2) return SIRELLE_HANDLE_TERMINAL;
  if (type == kHostNotice1) return SIRELLE_HANDLE_NOTICE_1;
  if (type == kHostNotice2) return SIRELLE_HANDLE_NOTICE_2;

  if (merova::HasVariant(variant::kRestricted)) {
    if (type == kVariantHandled || type == EndOf(kVariantHandled)) return SIRELLE_HANDLE_RESTRICTED;
  } else if (merova::HasVariant(variant::kMapForEveryone)) {
    return SIRELLE_HANDLE_UNIFORM;
  }

  if (CVMgrDeviceUserAlarmShield::GetInstance()->FindAlarmType(type)) {
    return SIRELLE_HANDLE_SHIELDED;
  }
  if (type == kFileReport || type == kDriverIdentification) return SIRELLE_HANDLE_REPORT;
  if (CAlarmTypeMgr::Instance().HasAlarmType(type)) return SIRELLE_HANDLE_CATALOGUED;

  // These two are rows of the catalogue, and get here when they were left out of it.
  if (type == kMediaUpload && merova::Settings().ReadIniInt(setting::kAutoShowPictureDialog)) {
    return SIRELLE_HANDLE_SHOW_PICTURE;
  }
  return type == kDiskSpace ? SIRELLE_HANDLE_STORAGE_SPACE : SIRELLE_HANDLE_OTHER;
}

const _GPSVehicleAlarm* ChooseAlarm(const _GPSVehicleAlarm* first, const _GPSVehicleAlarm* second) {
  if (first == nullptr) return second;
  if (second == nullptr) return first;
  const int type = first->body.type;
  const bool givesWay = type == alarm_type::kParkingOvertime || type == alarm_type::kStateChange ||
                        type == alarm_type::kRouteDrivingTime;
  return givesWay ? second : first;
}

}  // namespace sirelle
