// How a CLocalDatabaseMgr opens and closes its databases.

#include "common/paths.h"
#include "merova/settings/client_folders.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"
#include "merova/storage/gps_convert.h"
#include "merova/storage/local_tables.h"
#include "records/alarm_types.h"
#include "records/field_text.h"

using merova::Database;
using merova::Settings;

namespace {

// A failed write ends the loop over these, so after a partial run the earlier types have a linkage
// and the later ones do not.
constexpr int kDefaultLinkedAlarms[] = {alarm_type::kSpeed, alarm_type::kFatigueDriving,
                                        alarm_type::kSpeedLimit, alarm_type::kGnssAntennaOpen};
constexpr char kDefaultSoundFile[] = "Alarm1.wav";
constexpr int kDefaultSoundValue = 3;
// 23:59:59, as 24 * 3600 - 1; with a begin of 0 the span covers the whole day.
constexpr int kLastSecondOfDay = 86'399;

}  // namespace

CLocalDatabaseMgr::CLocalDatabaseMgr() : tables_(std::make_unique<Tables>()) {}

CLocalDatabaseMgr::~CLocalDatabaseMgr() {
  // Settings holds a plain pointer to *tables_ and must let go before that member is destroyed. It
  // got the pointer only if user.db opened.
  if (tables_->userDatabase) Settings().SetDatabase(nullptr);
}

// A part that is already open is skipped, so a repeated call retries just what failed before.
void CLocalDatabaseMgr::InitLocalDatabase(int open) {
  if (open == 0) return;
  const CAutoLock guard(&tables_->openLock);
  if (!tables_->userDatabase) OpenUserDatabase();
  if (tables_->userDatabase) {
    if (!tables_->appDatabase) OpenRegionCatalogue();
    WriteDefaultAlarmLinkage();
  }
  if (!tables_->addresses.Get()) OpenAddressCache();
}

int CLocalDatabaseMgr::MA_ChangeMapType() {
  // InitLocalDatabase takes this lock again on the same thread, so it has to stay re-entrant.
  const CAutoLock guard(&tables_->openLock);
  // Before the login there is no folder for user.db, and a wrong file would be kept for good.
  if (tables_->userDatabase || tables_->addressDatabase) {
    // Called directly because InitLocalDatabase leaves a filled address slot alone and would keep
    // the table of the former map.
    OpenAddressCache();
    InitLocalDatabase(1);
  }
  return 1;
}

void CLocalDatabaseMgr::OpenUserDatabase() {
  Tables& tables = *tables_;
  tables.userDatabase =
      Database::Open(CMgrConfig::GetInstance()->GetUserAppDataPath() + _T("\\user.db"));
  if (!tables.userDatabase) return;

  Database& user = *tables.userDatabase;
  tables.captures.Open(user);
  tables.serverFiles.Open(user);
  tables.alarmLinkage.Open(user);
  tables.settings.Open(user);
  // Otherwise both slots stay empty and calls through them give kNoTable.
  if (merova::HasVariant(variant::kPersonnel)) {
    tables.commonTexts.Open(user);
    tables.textHistory.Open(user);
  }
  // Comes last, so that the settings slot has been filled before Settings can use it.
  Settings().SetDatabase(&tables);
}

void CLocalDatabaseMgr::OpenRegionCatalogue() {
  const CString path = CMgrConfig::GetInstance()->GetAppPath() + _T("app.db");
  if (IsFileExist(path)) tables_->appDatabase = Database::OpenReadOnly(path);
  if (!tables_->appDatabase) return;
  // The table keeps a reference to the catalogue, so app.db must stay open for as long as the
  // table is used.
  tables_->regions.Open(*tables_->userDatabase, *tables_->appDatabase,
                        CLangMgr::GetInstance()->GetCurrentLangFile());
}

void CLocalDatabaseMgr::OpenAddressCache() {
  std::unique_ptr<Database>& database = tables_->addressDatabase;
  if (!database) {
    database =
        Database::Open(CMgrConfig::GetInstance()->GetAppDataPath() + _T("\\quarlAddress.db"));
  }
  if (!database) return;
  // Only the standard map has its addresses in several languages.
  const int mapType = merova::GeocoderMapType();
  const int language =
      mapType == map_type::kStandard ? Settings().ReadIniInt(setting::kCurrentLanguage) : 0;
  tables_->addresses.Open(*database, mapType, language);
}

// Once for each login folder; what could not be written is tried again at the next login.
void CLocalDatabaseMgr::WriteDefaultAlarmLinkage() {
  if (Settings().ReadIniInt(setting::kOrvikCustom) == 0 ||
      Settings().ReadIniInt(setting::kOrvikAlarmLinkDone) != 0) {
    return;
  }
  for (const int alarmType : kDefaultLinkedAlarms) {
    _tagAlarmBaseAction action{};
    action.vehicleId = _tagAlarmBaseAction::kEveryVehicle;
    action.alarmType = alarmType;
    action.valid = 1;
    // Both 0 and kNotFound go on to the insert. Another result ends the run with the done flag
    // unset, so a later call starts over.
    const int found = LAL_FindData(action);
    if (found != 0 && found != CLocalDatabaseBase::kNotFound) return;

    // Flags and a sound file that the action already has are kept, while the sound value and the
    // time span are overwritten.
    action.flags |= action_flag::kSound | action_flag::kOther1;
    if (FieldText(action.soundFile).empty()) SetFieldText(action.soundFile, kDefaultSoundFile);
    action.soundValue = kDefaultSoundValue;
    action.beginSecond = 0;
    action.endSecond = kLastSecondOfDay;
    if (LAL_InsertData(action) != 0) return;
  }
  Settings().WriteIniInt(setting::kOrvikAlarmLinkDone, 1);
}
