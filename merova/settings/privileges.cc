#include "merova/settings/privileges.h"

#include <cstring>
#include <vector>

#include "common/encoding.h"
#include "common/split.h"
#include "merova/settings/exported_array.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"
#include "records/field_text.h"
#include "records/user_config.h"

using merova::HasVariant;
using merova::Settings;

namespace {

bool IsListedWhenDenied(int id) {
  return id == privilege::kAlarmShield || id == privilege::kDeniedHostFunction;
}

std::set<int> ParseIds(TextArg list) {
  std::vector<int> ids;
  SplitStringToIntVector(list, ',', ids);
  return {ids.begin(), ids.end()};
}

void Insert(std::set<int>& list, const int* ids, int count) {
  if (ids != nullptr && count > 0) list.insert(ids, ids + count);
}

bool IsOn(int id) { return Settings().ReadIniInt(id) != 0; }

void SwitchOff(std::initializer_list<int> settings) {
  for (const int id : settings) Settings().UpdateIniInt(id, 0);
}

// Privilege ids that are shielded while a condition holds.
struct ShieldRule {
  bool applies;
  std::vector<int> ids;
};

void Apply(std::set<int>& shielded, std::initializer_list<ShieldRule> rules) {
  for (const ShieldRule& rule : rules) {
    if (rule.applies) shielded.insert(rule.ids.begin(), rule.ids.end());
  }
}

}  // namespace

CUserPrivilegeManger::CUserPrivilegeManger() = default;

CUserPrivilegeManger::~CUserPrivilegeManger() = default;

void CUserPrivilegeManger::SetUserPrivilege(const void* record) {
  if (record == nullptr) return;
  // The host's bytes need not be aligned.
  _tagUserPrivilege user;
  std::memcpy(&user, record, sizeof user);

  const CAutoLock guard(&lock_);
  userType_ = user.userType;
  granted_.clear();
  if (userType_ != kAdministrator) {
    granted_ = ParseIds(AnsiStringToWString(FieldText(user.grantedIds)));
  }
  InitServerShield();
}

int CUserPrivilegeManger::IsPrivilege(int id) const {
  const CAutoLock guard(&lock_);
  if (shielded_.contains(id)) return 0;
  if (userType_ == kAdministrator) return 1;
  if (id == privilege::kMap && HasVariant(variant::kMapForEveryone)) return 1;
  return granted_.contains(id) != IsListedWhenDenied(id);
}

int CUserPrivilegeManger::IsAdmin() const {
  const CAutoLock guard(&lock_);
  return userType_ == kAdministrator;
}

int CUserPrivilegeManger::IsPrivilegeShield(int id) const {
  const CAutoLock guard(&lock_);
  return shielded_.contains(id);
}

void CUserPrivilegeManger::SetPrivilege(const int* ids, int count) {
  const CAutoLock guard(&lock_);
  granted_.clear();
  Insert(granted_, ids, count);
}

void CUserPrivilegeManger::SetShieldPrivilege(const int* ids, int count) {
  const CAutoLock guard(&lock_);
  InitLocalShield();
  Insert(shielded_, ids, count);
}

void CUserPrivilegeManger::GetPrivilege(int** ids, int& count) const {
  const CAutoLock guard(&lock_);
  merova::ExportArray(granted_, ids, count);
}

void CUserPrivilegeManger::GetShieldPrivilege(int** ids, int& count) const {
  const CAutoLock guard(&lock_);
  merova::ExportArray(shielded_, ids, count);
}

void CUserPrivilegeManger::InitLocalShield() {
  const bool restricted = HasVariant(variant::kRestricted);
  const bool alternate = CVersionsMgr::GetInstance()->IsSubVersions(sub_variant::kAlternate);
  const bool multiPicture = HasVariant(variant::kMultiPicture);

  const CAutoLock guard(&lock_);
  shielded_ = ParseIds(Settings().ReadIniStr(setting::kLocalPrivilegeShield));
  Apply(shielded_, {
                       {restricted, {500, 503, 505, 507, 613, 625, 631, 652, 656, 657, 662}},
                       {restricted && !alternate, {623, 624, 651, 653, 654, 655}},
                       {HasVariant(variant::kRecordersOnly),
                        {500, 502, 505, 506, 623, 624, 626, 653, 656, 661, 662}},
                       {HasVariant(variant::kMobileTerminals), {505, 641, 664}},
                       {multiPicture, {500, 623, 624, 626, 641, 654, 657}},
                       {multiPicture && Settings().ReadIniInt(setting::kClientType) != 1, {502}},
                       {HasVariant(variant::kNoPlayback), {504}},
                       {IsOn(setting::kFennickMode), {509, 510, 631}},
                   });
}

void CUserPrivilegeManger::InitServerShield() {
  const bool peopleOnly = IsOnlySupportSvrPeople();
  if (peopleOnly) SwitchOff({setting::kJtt1078, setting::kChuanStandard, setting::kEventMenu});
  if (IsOn(setting::kFennickMode)) SwitchOff({setting::kChuanStandard});
  if (IsOn(setting::kBrindlow)) SwitchOff({setting::kChuanStandard, setting::kScrapyard});

  const bool personnel = HasVariant(variant::kPersonnel);
  const CAutoLock guard(&lock_);
  Apply(shielded_, {
                       {peopleOnly, {505, 509}},
                       {personnel, {500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510}},
                       {personnel, {622, 623, 624, 625, 626, 627, 628, 631, 641}},
                       {personnel, {651, 652, 653, 654, 655, 656, 657, 661, 662, 663, 664, 680}},
                   });
}
