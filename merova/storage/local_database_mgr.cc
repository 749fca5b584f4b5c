// The methods of CLocalDatabaseMgr that hand a call on to its table.

#include "merova/storage/local_tables.h"

namespace {

using Regions = CLocalDatabaseAdminRegion;

CString WindowKey(LPCWSTR window, int a, int b) {
  return Formatted(_T("%s_%d_%d"), CString(window), a, b);
}

CString NumberKey(int number) { return Formatted(_T("%d"), number); }

int ReadAreaText(merova::TableSlot<Regions>& slot, void (Regions::*read)(int, CString&), int areaId,
                 CString& text) {
  const auto table = slot.Get();
  if (table) (*table.*read)(areaId, text);
  return table != nullptr;
}

template <class Map, class... Ids>
int ReadRegions(merova::TableSlot<Regions>& slot, Map (Regions::*read)(Ids...), Map& map,
                Ids... ids) {
  const auto table = slot.Get();
  map = table ? (*table.*read)(ids...) : Map();
  return table != nullptr;
}

}  // namespace

// Captures

int CLocalDatabaseMgr::CI_InsertData(const _tagCaptureImage_S& capture) {
  return tables_->captures.Call(&CLocalDatabaseClientImage::Insert, capture);
}

int CLocalDatabaseMgr::CI_UpdateData(LPCWSTR path, LPCWSTR note) {
  return tables_->captures.Call(&CLocalDatabaseClientImage::SetNote, path, note);
}

int CLocalDatabaseMgr::CI_DeleteData(LPCWSTR path) {
  return tables_->captures.Call(&CLocalDatabaseClientImage::DeletePath, TextArg(path));
}

// Alarm linkage

int CLocalDatabaseMgr::LAL_InsertData(const _tagAlarmBaseAction& action) {
  return tables_->alarmLinkage.Call(&CLocalDatabaseAlarmLinkage::Insert, action);
}

int CLocalDatabaseMgr::LAL_DeleteData(const _tagAlarmBaseAction& action) {
  return tables_->alarmLinkage.Call(&CLocalDatabaseAlarmLinkage::Delete, action);
}

int CLocalDatabaseMgr::LAL_FindData(_tagAlarmBaseAction& action) {
  return tables_->alarmLinkage.Call(&CLocalDatabaseAlarmLinkage::Find, action);
}

int CLocalDatabaseMgr::LAL_Begin() {
  return tables_->alarmLinkage.Call(&CLocalDatabaseAlarmLinkage::Begin);
}

int CLocalDatabaseMgr::LAL_Commit() {
  return tables_->alarmLinkage.Call(&CLocalDatabaseAlarmLinkage::Commit);
}

// Settings

std::optional<CString> CLocalDatabaseMgr::Tables::ReadSetting(const CString& key,
                                                              const CString& fallback) {
  const auto table = settings.Get();
  if (!table) return std::nullopt;
  CString value = fallback;
  const int result = table->Get(key, value);
  // The store would keep the fallback for good, although the file was only locked for a moment.
  if (result != 0 && result != CLocalDatabaseBase::kNotFound) return std::nullopt;
  return value;
}

bool CLocalDatabaseMgr::Tables::WriteSetting(const CString& key, LPCTSTR value) {
  return settings.Call(&CLocalDatabaseSetting::Set, key, value) == 0;
}

CString CLocalDatabaseMgr::US_GetSetting(LPCWSTR key, LPCWSTR defaultValue) {
  return tables_->ReadSetting(key, defaultValue).value_or(defaultValue);
}

int CLocalDatabaseMgr::US_SetSetting(LPCWSTR key, LPCWSTR value) {
  return tables_->WriteSetting(key, value);
}

CString CLocalDatabaseMgr::US_GetWndCtrlData(LPCWSTR window, int a, int b) {
  return US_GetSetting(WindowKey(window, a, b));
}

int CLocalDatabaseMgr::US_SetWndCtrlData(LPCWSTR window, int a, int b, LPCWSTR value) {
  return US_SetSetting(WindowKey(window, a, b), value);
}

// Common texts and the history of text messages

int CLocalDatabaseMgr::CT_GetCount() {
  const auto table = tables_->commonTexts.Get();
  if (!table) return merova::kNoTable;
  int count = 0;
  table->GetCount(count);
  return count;
}

int CLocalDatabaseMgr::CT_GetText(int number, CString& text) {
  return tables_->commonTexts.Call(&CLocalDatabaseCommonText::Get, NumberKey(number), text);
}

int CLocalDatabaseMgr::CT_SetText(int number, LPCWSTR text) {
  return tables_->commonTexts.Call(&CLocalDatabaseCommonText::Set, NumberKey(number), text);
}

int CLocalDatabaseMgr::JTST_InsertData(const _tagQueryJTSendTextTask_S& task) {
  return tables_->textHistory.Call(&CLocalDatabaseJTSendTextResult::Insert, task);
}

int CLocalDatabaseMgr::JTST_GetAllData(_tagQueryJTSendTextTask_S** tasks, int& count) {
  if (const auto table = tables_->textHistory.Get()) table->ReadOldest(tasks, count);
  return 1;
}

// Regions

int CLocalDatabaseMgr::AR_GetName(int areaId, CString& name) {
  return ReadAreaText(tables_->regions, &Regions::GetName, areaId, name);
}

int CLocalDatabaseMgr::AR_GetAreaName(int areaId, CString& mapName) {
  return ReadAreaText(tables_->regions, &Regions::GetMapName, areaId, mapName);
}

int CLocalDatabaseMgr::AR_GetJingDu(int areaId, CString& longitude) {
  return ReadAreaText(tables_->regions, &Regions::GetLongitude, areaId, longitude);
}

int CLocalDatabaseMgr::AR_GetWeiDu(int areaId, CString& latitude) {
  return ReadAreaText(tables_->regions, &Regions::GetLatitude, areaId, latitude);
}

int CLocalDatabaseMgr::AR_GetProvinceData(std::map<int, CString>& provinces) {
  return ReadRegions(tables_->regions, &Regions::Provinces, provinces);
}

int CLocalDatabaseMgr::AR_GetProvinceIDData(std::map<int, int>& provinces) {
  return ReadRegions(tables_->regions, &Regions::ProvinceIds, provinces);
}

int CLocalDatabaseMgr::AR_GetCityData(int provinceId, std::map<int, CString>& cities) {
  return ReadRegions(tables_->regions, &Regions::Cities, cities, provinceId);
}

int CLocalDatabaseMgr::AR_GetCityIDData(int provinceId, std::map<int, int>& cities) {
  return ReadRegions(tables_->regions, &Regions::CityIds, cities, provinceId);
}

int CLocalDatabaseMgr::AR_GetDistrictIDFromCityID(int id, std::map<int, int>& areas) {
  return ReadRegions(tables_->regions, &Regions::AreasOfCity, areas, id);
}

int CLocalDatabaseMgr::AR_GetDistrictIDFromProvinceID(int id, std::map<int, int>& areas) {
  return ReadRegions(tables_->regions, &Regions::AreasOfProvince, areas, id);
}

int CLocalDatabaseMgr::AR_SetSelCityID(LPCWSTR cityIds) {
  const auto table = tables_->regions.Get();
  if (table) table->SetPickedCities(cityIds);
  return table != nullptr;
}

int CLocalDatabaseMgr::AR_GetSelCityID(CString& cityIds) {
  const auto table = tables_->regions.Get();
  if (table) cityIds = table->PickedCities();
  return table != nullptr;
}

// Addresses

int CLocalDatabaseMgr::MA_InsertData(int longitude, int latitude, LPCWSTR address, LPCWSTR city) {
  _tagGPSAddressInfoEx_S record{longitude, latitude, address, city};
  _tagGPSAddressInfoEx_S* records[] = {&record};
  return MA_BetchInsert(records, 1);
}

int CLocalDatabaseMgr::MA_BetchInsert(_tagGPSAddressInfoEx_S** records, int count) {
  if (records == nullptr || count < 1) return 1;
  return tables_->addresses.Call(&CLocalDatabaseMapAddress::Insert, std::span(records, count));
}

int CLocalDatabaseMgr::MA_FindAddressCity(int longitude, int latitude, CString& address,
                                          CString& city) {
  return tables_->addresses.Call(&CLocalDatabaseMapAddress::Find, longitude, latitude, address,
                                 city);
}

CString CLocalDatabaseMgr::MA_FindAddress(int longitude, int latitude) {
  CString address, city;
  MA_FindAddressCity(longitude, latitude, address, city);
  return address;
}

CString CLocalDatabaseMgr::MA_FindCity(int longitude, int latitude) {
  CString address, city;
  MA_FindAddressCity(longitude, latitude, address, city);
  return city;
}
