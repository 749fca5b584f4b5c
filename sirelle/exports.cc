// The PA_ interface: it checks the arguments and keeps exceptions from the host.

#include "sirelle/alarm_actions.h"
#include "sirelle/alarm_type_mgr.h"
#include "sirelle/handling.h"
#include "sirelle/sirelle.h"
#include "sirelle/texts/alarm_text.h"

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;

sirelle::CAlarmTypeMgr& Types() { return sirelle::CAlarmTypeMgr::Instance(); }

template <class Work>
int Guarded(int onFailure, Work work) noexcept {
  try {
    return work();
  } catch (...) {
    return onFailure;
  }
}

// For work that has no result of its own.
template <class Work>
int Run(Work work) noexcept {
  return Guarded(kRefused, [&] {
    work();
    return kDone;
  });
}

// Nothing is known before PA_Initialize, since the catalogue is empty.
bool IsKnown(const _tagAlarmBaseAction* action) {
  return action != nullptr && Types().HasAlarmType(action->alarmType);
}

int Load(_tagAlarmBaseAction& action) {
  action.alarmType = Types().GetBaseAlarmType(action.alarmType);
  return Run([&] { sirelle::LoadAlarmAction(action); });
}

int Store(const _tagAlarmBaseAction* actions, size_t count) {
  return Guarded(kRefused, [&] {
    return sirelle::StoreAlarmActions({actions, count}) ? kDone : kRefused;
  });
}

}  // namespace

SIRELLE_EXPORT PA_SetModule(void* module) {
  Types().SetModule(static_cast<HMODULE>(module));
  return kDone;
}

SIRELLE_EXPORT PA_SetLangPath(const SIRELLE_WCHAR* name) {
  return Guarded(kRefused, [&] { return Types().SetLanguagePath(name) ? kDone : kRefused; });
}

SIRELLE_EXPORT PA_Initialize() {
  return Run([] { Types().Init(); });
}

SIRELLE_EXPORT PA_UnInitialize() { return kDone; }

SIRELLE_EXPORT PA_SendMsg(int, int, int) { return kDone; }

SIRELLE_EXPORT PA_IsShowAlarm(const GPSVehicleAlarmBody* body) {
  return body != nullptr && Types().HasAlarmType(body->type);
}

SIRELLE_EXPORT PA_FormatAlarmString(const GPSVehicleAlarmBody* body, int deviceId,
                                    AlarmTypeText* name, SIRELLE_WCHAR* description, int length) {
  if (body == nullptr || name == nullptr) return kRefused;
  const size_t room = description != nullptr && length > 0 ? length : 0;
  return Run([&] { sirelle::WriteAlarmTexts(*body, deviceId, *name, {description, room}); });
}

SIRELLE_EXPORT PA_GetAlarmHandle(const _GPSVehicleAlarm* alarm) {
  if (alarm == nullptr) return SIRELLE_HANDLE_OTHER;
  return Guarded(SIRELLE_HANDLE_OTHER, [&] { return sirelle::GetAlarmHandle(alarm->body.type); });
}

SIRELLE_EXPORT PA_AnalyMultiAlarm(const _GPSVehicleAlarm* first, const _GPSVehicleAlarm* second,
                                  const _GPSVehicleAlarm** kept) {
  const _GPSVehicleAlarm* chosen = sirelle::ChooseAlarm(first, second);
  if (chosen == nullptr || kept == nullptr) return kRefused;
  *kept = chosen;
  return kDone;
}

SIRELLE_EXPORT PA_GetAlarmShield(void* user, SIRELLE_SHIELD_CB callback) {
  if (callback == nullptr) return kDone;
  return Run([&] { Types().GetAlarmShield(user, callback); });
}

SIRELLE_EXPORT PA_FindAlarmShield(int type, AlarmShieldItem* item) {
  return Guarded(false, [&] { return Types().FindAlarmShield(type, item); });
}

SIRELLE_EXPORT PA_GetAlarmLinkInfo(int vehicleId, void* user, SIRELLE_LINK_CB callback) {
  if (callback == nullptr) return kRefused;
  return Run([&] { Types().GetAlarmLinkInfo(vehicleId, user, callback); });
}

SIRELLE_EXPORT PA_GetDevAction(_tagAlarmBaseAction* action) {
  return IsKnown(action) ? Load(*action) : kRefused;
}

SIRELLE_EXPORT PA_GetDefultAction(_tagAlarmBaseAction* action) {
  if (!IsKnown(action) || action->alarmType < 0) return kRefused;
  action->vehicleId = _tagAlarmBaseAction::kEveryVehicle;
  return Load(*action);
}

SIRELLE_EXPORT PA_SetDevAction(int count, const _tagAlarmBaseAction* actions) {
  if (actions == nullptr) return kRefused;
  return count > 0 && IsKnown(actions) ? Store(actions, count) : kDone;
}

SIRELLE_EXPORT PA_SetDefultAction(const _tagAlarmBaseAction* action) {
  if (!IsKnown(action)) return kRefused;
  _tagAlarmBaseAction forAll = *action;
  forAll.vehicleId = _tagAlarmBaseAction::kEveryVehicle;
  return Store(&forAll, 1);
}

SIRELLE_EXPORT PA_UpdateAction(const _tagAlarmBaseAction* action) {
  return IsKnown(action) && action->vehicleId >= 0 ? Store(action, 1) : kRefused;
}

SIRELLE_EXPORT PA_SetAlarmActionFilePath(const SIRELLE_WCHAR* path) {
  return Run([&] { Types().SetActionFilePath(path); });
}
