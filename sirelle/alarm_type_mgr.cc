#include "sirelle/alarm_type_mgr.h"

#include "common/language.h"
#include "common/paths.h"
#include "merova/model/alarm_shield.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/vocabulary.h"
#include "records/alarm_types.h"

namespace sirelle {
namespace {

bool IsWanted(const CatalogueRow& row) {
  if (row.setting != CatalogueRow::kAlways && merova::Settings().ReadIniInt(row.setting) == 0) {
    return false;
  }
  if (IsOnlySupportSvrPeople() && (row.marks & mark::kPeople) == 0) return false;
  return CVMgrDeviceUserAlarmShield::GetInstance()->IsShowAlarm(row.start) != 0;
}

}  // namespace

CString AlarmTypeInfo::GetName() const { return text != kNoText ? Text(text) : storedName; }

CAlarmTypeMgr& CAlarmTypeMgr::Instance() {
  static CAlarmTypeMgr instance;
  return instance;
}

void CAlarmTypeMgr::Init() {
  Clear();
  for (const CatalogueRow& row : Catalogue()) {
    if (IsWanted(row)) AddAlarmType(row);
  }
}

void CAlarmTypeMgr::Clear() {
  byType_.clear();
  rows_.clear();
}

void CAlarmTypeMgr::AddAlarmType(const CatalogueRow& row) {
  AlarmTypeInfo& info = rows_[row.start] = {.start = row.start, .end = row.end, .marks = row.marks};
  if (const auto* text = std::get_if<TextId>(&row.name)) {
    info.text = *text;
  } else if (const auto* word = std::get_if<VocabularyWord>(&row.name)) {
    info.storedName = GetLanguageStr(static_cast<int>(*word));
  } else {
    info.storedName = std::get<LPCWSTR>(row.name);
  }
  byType_.emplace(row.start, &info);
  if (row.end != alarm_type::kNone) byType_.emplace(row.end, &info);
}

const AlarmTypeInfo* CAlarmTypeMgr::Find(int type) const {
  const auto found = byType_.find(type);
  return found != byType_.end() ? found->second : nullptr;
}

int CAlarmTypeMgr::GetBaseAlarmType(int type) const {
  const AlarmTypeInfo* row = Find(type);
  return row != nullptr ? row->start : type;
}

CString CAlarmTypeMgr::GetAlarmTypeName(int type) const {
  const AlarmTypeInfo* row = Find(type);
  return row != nullptr ? row->GetName() : CString();
}

bool CAlarmTypeMgr::SetLanguagePath(TextArg name) const {
  if (module_ == nullptr) return false;
  const CString home = GetModuleDirectory(module_);
  if (home.IsEmpty()) return false;
  const CString folder = home + _T("language\\");
  const CString path = folder + name;
  GetLanguage()->SetLangFile(IsFileExist(path) ? path : folder + _T("english"));
  return true;
}

}  // namespace sirelle
