// The owner of the three SQLite databases: user.db of the login, the shipped region catalogue
// app.db, and the address cache. Safe from any thread.
//
// Unless a method says otherwise it returns 0 on success, 1 when its table is not there, and
// SQLite's code when a statement fails. Nothing is retried, and a file that cannot be used is left
// as it is. A null text counts as empty where it has no meaning of its own.
#pragma once

#include <map>
#include <memory>

#include "merova/settings/static_object.h"
#include "merova/storage/stored_records.h"
#include "records/alarm_action.h"
#include "records/server_file.h"

DECLARE_SINGLETON(MEROVA_API, CLocalDatabaseMgr);

class MEROVA_API CLocalDatabaseMgr : public CStaticObject<CLocalDatabaseMgr> {
 public:
  // Captured pictures: the newest 10,000, one for each path.
  int CI_InsertData(const _tagCaptureImage_S& capture);
  int CI_UpdateData(LPCWSTR path, LPCWSTR note);
  int CI_DeleteData(LPCWSTR path);
  // The filter is "group|device IDNO|channel|mode|date|begin second|end second|union type".
  // Always 1; `count` stays as it is without the table or with fewer pieces. The array is for
  // LIBCOMMON_Release.
  int CI_SearchData(LPCWSTR filter, _tagCaptureImage_S** captures, int& count);

  // Files taken from the server: the newest 1,000,000. 1 when no vehicle has the device.
  int SI_InsertData(const _tagGPSFile& file, LPCWSTR localPath);

  // Alarm linkage: one action for each vehicle and alarm type.
  int LAL_InsertData(const _tagAlarmBaseAction& action);
  int LAL_DeleteData(const _tagAlarmBaseAction& action);
  // Loads the row of the action's vehicle and alarm type over it; flags are only ever set. 1, with
  // the action unchanged, when there is no such row.
  int LAL_FindData(_tagAlarmBaseAction& action);
  // A transaction on user.db, which what other threads write meanwhile becomes part of. A commit
  // that fails rolls it back.
  int LAL_Begin();
  int LAL_Commit();

  // Settings. A null value deletes the key. The setters return 1 on success and 0 on failure.
  CString US_GetSetting(LPCWSTR key, LPCWSTR defaultValue = nullptr);
  int US_SetSetting(LPCWSTR key, LPCWSTR value);
  CString US_GetWndCtrlData(LPCWSTR window, int a, int b);
  int US_SetWndCtrlData(LPCWSTR window, int a, int b, LPCWSTR value);

  // Numbered common texts; only some editions have this table and the next. The count is 0 when
  // it cannot be read, and 1 without the table.
  int CT_GetCount();
  // 1, with the text unchanged, when the number has none.
  int CT_GetText(int number, CString& text);
  // A null text deletes the number.
  int CT_SetText(int number, LPCWSTR text);

  // The history of text messages: the newest 200.
  int JTST_InsertData(const _tagQueryJTSendTextTask_S& task);
  // The oldest 100. They stay the library's, and live until the next call from any thread.
  // Always 1; `count` stays as it is without the table.
  int JTST_GetAllData(_tagQueryJTSendTextTask_S** tasks, int& count);

  // The region catalogue. 0 without it, otherwise 1 whatever was found. A text that is not found
  // stays as it is; a map is emptied first, and maps each id to its name or to itself.
  int AR_GetName(int areaId, CString& name);
  int AR_GetAreaName(int areaId, CString& mapName);
  int AR_GetJingDu(int areaId, CString& longitude);
  int AR_GetWeiDu(int areaId, CString& latitude);
  int AR_GetProvinceData(std::map<int, CString>& provinces);
  int AR_GetProvinceIDData(std::map<int, int>& provinces);
  int AR_GetCityData(int provinceId, std::map<int, CString>& cities);
  // Province 0 means all.
  int AR_GetCityIDData(int provinceId, std::map<int, int>& cities);
  // The areas of that city, and the area that has this id itself.
  int AR_GetDistrictIDFromCityID(int id, std::map<int, int>& areas);
  // The areas of that province or city; 0 means all.
  int AR_GetDistrictIDFromProvinceID(int id, std::map<int, int>& areas);
  // The picked cities, each followed by a comma; empty when none were ever stored.
  int AR_SetSelCityID(LPCWSTR cityIds);
  int AR_GetSelCityID(CString& cityIds);

  // The address cache, by device position in millionths of a degree. Positions that differ only
  // within a multiple of 4 share a row.
  int MA_InsertData(int longitude, int latitude, LPCWSTR address, LPCWSTR city);
  // All of them or none; 1 when there are none.
  int MA_BetchInsert(_tagGPSAddressInfoEx_S** records, int count);
  // 1, with the texts unchanged, when the position is not known.
  int MA_FindAddressCity(int longitude, int latitude, CString& address, CString& city);
  CString MA_FindAddress(int longitude, int latitude);
  CString MA_FindCity(int longitude, int latitude);
  // Switches to the cache of the current map type and language; nothing before the login.
  // Always 1.
  int MA_ChangeMapType();

 protected:
  CLocalDatabaseMgr();
  ~CLocalDatabaseMgr();

  // With a non-zero argument, opens what is not open yet. The first login's user.db is kept for
  // the life of the object.
  void InitLocalDatabase(int open);

 private:
  friend class CStaticObject<CLocalDatabaseMgr>;
  friend class CMgrConfig;
  struct Tables;

  void OpenUserDatabase();
  void OpenRegionCatalogue();
  void OpenAddressCache();
  void WriteDefaultAlarmLinkage();

  const std::unique_ptr<Tables> tables_;
};
