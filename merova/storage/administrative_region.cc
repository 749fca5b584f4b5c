#include "merova/storage/administrative_region.h"

#include "common/log_file.h"
#include "common/split.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/settings_store.h"
#include "merova/storage/local_database_mgr.h"

namespace {

using Ids = std::map<int, int>;

constexpr int kEverything = 0;
constexpr int kFirstProvince = 100'001;

CLocalDatabaseMgr& Databases() { return *CLocalDatabaseMgr::GetInstance(); }

bool IsOneCity(int id) { return id != kEverything && id < kFirstProvince; }

Ids AreasOf(int id) {
  Ids areas;
  if (IsOneCity(id)) {
    Databases().AR_GetDistrictIDFromCityID(id, areas);
  } else {
    Databases().AR_GetDistrictIDFromProvinceID(id, areas);
  }
  return areas;
}

Ids CitiesOf(int id) {
  if (IsOneCity(id)) return {{id, id}};
  Ids cities;
  Databases().AR_GetCityIDData(id, cities);
  return cities;
}

void Add(std::set<int>& chosen, int id, Ids (*membersOf)(int)) {
  if (id == kEverything) chosen.clear();
  for (const auto& member : membersOf(id)) chosen.insert(member.first);
}

void Remove(std::set<int>& chosen, int id, Ids (*membersOf)(int)) {
  if (id == kEverything) return chosen.clear();
  for (const auto& member : membersOf(id)) chosen.erase(member.first);
}

bool LanguageHasRegions() {
  const CString language = CLangMgr::GetInstance()->GetCurrentLangFile().MakeLower();
  if (language == _T("english")) return merova::Settings().ReadIniInt(setting::kShowRegions) != 0;
  return language == _T("chinese") || language == _T("chinese traditional");
}

}  // namespace

void CAdministrativeRegion::Init() {
  if (!enabled_) enabled_ = LanguageHasRegions() && ReadSelCityID();
}

void CAdministrativeRegion::UnInit() {}

int CAdministrativeRegion::IsEnable() { return enabled_; }

int CAdministrativeRegion::AddSelID(int id) {
  Add(areas_, id, AreasOf);
  return RebuildRows();
}

int CAdministrativeRegion::DelSelID(int id) {
  Remove(areas_, id, AreasOf);
  return RebuildRows();
}

int CAdministrativeRegion::GetSelIDCount() { return static_cast<int>(rows_.size()); }

int CAdministrativeRegion::GetAreaIDFromSelID(int row) {
  return row >= 0 && row < GetSelIDCount() ? rows_[row] : -1;
}

void CAdministrativeRegion::AddSelCityID(int id) {
  Add(cities_, id, CitiesOf);
  WriteSelCityID();
}

void CAdministrativeRegion::DelSelCityID(int id) {
  Remove(cities_, id, CitiesOf);
  WriteSelCityID();
}

int CAdministrativeRegion::IsSelCity(int cityId) { return cities_.contains(cityId); }

CString CAdministrativeRegion::GetName(int areaId) {
  CString name;
  Databases().AR_GetName(areaId, name);
  return name;
}

CString CAdministrativeRegion::GetAreaName(int areaId) {
  CString name;
  Databases().AR_GetAreaName(areaId, name);
  return name;
}

int CAdministrativeRegion::GetJingDu(int areaId, CString& longitude) {
  return Databases().AR_GetJingDu(areaId, longitude);
}

int CAdministrativeRegion::GetWeiDu(int areaId, CString& latitude) {
  return Databases().AR_GetWeiDu(areaId, latitude);
}

bool CAdministrativeRegion::ReadSelCityID() {
  CString stored;
  if (!Databases().AR_GetSelCityID(stored)) {
    WriteLog(GetGlobalLog(), kLogNotable, _T("%s Fail!"),
             _T("CAdministrativeRegion::ReadSelCityID"));
    return false;
  }
  std::vector<int> cityIds;
  SplitStringToIntVector(stored, ',', cityIds);
  cities_.insert(cityIds.begin(), cityIds.end());
  for (const int cityId : cities_) Add(areas_, cityId, AreasOf);
  RebuildRows();
  return true;
}

void CAdministrativeRegion::WriteSelCityID() {
  CString stored;
  for (const int cityId : cities_) stored.AppendFormat(_T("%d,"), cityId);
  Databases().AR_SetSelCityID(stored);
}

int CAdministrativeRegion::RebuildRows() {
  rows_.assign(areas_.begin(), areas_.end());
  return GetSelIDCount();
}
