#include "merova/model/alarm_shield.h"

#include <vector>

#include "common/split.h"
#include "merova/settings/settings_store.h"

using merova::Settings;

namespace {

constexpr int kNoType = -1;
constexpr int kEveryType = -1;

std::vector<int> TypesIn(const CString& list) {
  std::vector<int> types;
  SplitStringToIntVector(list, ',', types);
  return types;
}

}  // namespace

CVMgrDeviceUserAlarmShield::CVMgrDeviceUserAlarmShield() = default;
CVMgrDeviceUserAlarmShield::~CVMgrDeviceUserAlarmShield() = default;

int CVMgrDeviceUserAlarmShield::FindAlarmType(int type) const {
  const CAutoLock guard(&lock_);
  return platformShields_.contains(type) || addedShields_.contains(type);
}

void CVMgrDeviceUserAlarmShield::SetListAlarmShield(const int* types, int count) {
  const CAutoLock guard(&lock_);
  platformShields_.clear();
  if (types != nullptr && count > 0) platformShields_.insert(types, types + count);
}

void CVMgrDeviceUserAlarmShield::AddAlarmType(int first, int second) {
  const CAutoLock guard(&lock_);
  for (const int type : {first, second}) {
    if (type != kNoType) addedShields_.insert(type);
  }
}

void CVMgrDeviceUserAlarmShield::SetPluginAlarmType(const int* /*types*/, int /*count*/) {}

void CVMgrDeviceUserAlarmShield::InitLocalShield() {
  LoadBlackList();
  if (!black_.empty()) LoadWhiteList();
  LoadClasses();
}

void CVMgrDeviceUserAlarmShield::LoadBlackList() {
  for (const int type : TypesIn(Settings().ReadIniStr(setting::kAlarmBlacklist))) {
    if (type == kEveryType) {
      black_ = {kEveryType};
      return;
    }
    black_.insert(type);
  }
}

void CVMgrDeviceUserAlarmShield::LoadWhiteList() {
  for (const int type : TypesIn(Settings().ReadIniStr(setting::kAlarmWhitelist))) {
    if (type == kEveryType) {
      black_.clear();
      return;
    }
    black_.erase(type);
    white_.insert(type);
  }
}

// Class 0 has a name but no list: it is that of all other types.
void CVMgrDeviceUserAlarmShield::LoadClasses() {
  const int count = Settings().ReadIniInt(setting::kAlarmClassCount);
  for (int index = 0; index <= count; ++index) {
    classNames_.emplace(index, Settings().ReadIniStrEx(setting::kAlarmClassName, index));
    if (index == 0) continue;
    for (const int type : TypesIn(Settings().ReadIniStrEx(setting::kAlarmClassTypes, index))) {
      classOfType_.emplace(type, index);
    }
  }
}

int CVMgrDeviceUserAlarmShield::IsShowAlarm(int type) const {
  if (white_.contains(type)) return 1;
  const bool hidesEveryType = black_.size() == 1 && black_.contains(kEveryType);
  return !hidesEveryType && !black_.contains(type);
}

int CVMgrDeviceUserAlarmShield::GetAlarmClassifyType(int type) const {
  const auto found = classOfType_.find(type);
  return found != classOfType_.end() ? found->second : 0;
}

CString CVMgrDeviceUserAlarmShield::GetAlarmClassifyStr(int index) const {
  const auto found = classNames_.find(index);
  return found != classNames_.end() ? found->second : CString();
}
