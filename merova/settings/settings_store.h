// The settings of the client, read and written by id (setting_ids.h). A setting is kept in an INI
// file, in the host's profile store or in the login's database, and in memory once it was read.
//
// Safe from any thread. A slow storage never holds up the reading of a cached setting.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <map>

#include "common/mutex_lock.h"
#include "merova/settings/config_info.h"
#include "merova/settings/setting_ids.h"
#include "merova/settings/settings_database.h"
#include "merova/settings/static_object.h"

namespace merova::catalogue {
struct Place;
struct Row;
}  // namespace merova::catalogue

DECLARE_SINGLETON(MEROVA_API, CConfigHaldenINI);

class MEROVA_API CConfigHaldenINI : public CStaticObject<CConfigHaldenINI> {
 public:
  // Registers the catalogue and forgets every cached or updated value. Call CMgrConfig::Init(0)
  // first. Until then, and for an id that names no setting, reads give 0 or an empty text and
  // writes are refused.
  void Init();

  // While its storage is not there (no database yet, no host callback) a setting reads as its
  // default, and the next read tries again.
  int ReadIniInt(int id);
  CString ReadIniStr(int id);
  // One of a numbered family; never cached. The index of any other setting is ignored.
  CString ReadIniStrEx(int id, int index);

  // Non-zero on success. Writing the default deletes the key; in a family, an empty text does.
  // Outside a family a read then gives the text written until the next Init, also where the key
  // was deleted; a file keeps a line break as a blank, and so does memory.
  int WriteIniInt(int id, int value);
  int WriteIniStr(int id, LPCTSTR text);
  int WriteIniStrEx(int id, int index, LPCTSTR text);

  // Change a setting in memory only, also a read-only one. 0 when there is no such setting. The
  // value stands until the next Init, or the next read of a setting that always reads its storage;
  // a save does not change it.
  int UpdateIniInt(int id, int value);
  int UpdateIniStr(int id, LPCTSTR text);

  // Writes the current values to their files and to the database; with a target, writes those of
  // all files into that one. Leaves out families, read-only settings and the profile store. A
  // setting that was neither read nor changed keeps its stored value.
  void SaveINIToFile(LPCTSTR target = nullptr);

  // The descriptor lives until the next Init. Reading or changing the setting changes the
  // descriptor's flags and value, so look at those only while no other thread uses the setting.
  int GetConfigInfo(int id, const CConfigInfo*& info);
  // All three give 0 unless the setting is an integer with a range.
  int IsCheckNumRange(int id);
  int ReadMaxInt(int id);
  int ReadMinInt(int id);

  // Tells the store that a database was opened, or with null that it is gone. What was read from
  // an earlier one is forgotten. The object must outlive every call that may still be using it.
  void SetDatabase(merova::SettingsDatabase* database);

 protected:
  // Sets the paths of the files, and makes a missing config.ini from the installation's backup.
  void CheckQuarlClientIni(const CString& configFolder, const CString& programFolder);
  // The attention lists follow every login; setting::kTreeInfoIniPath names the first one's file.
  void SetTreeAttentionCfg(const CString& treeFolder);
  // Replaces a download or capture folder that does not exist by one on the program's drive,
  // creates that, and answers 1.
  int CheckPathExist(int id, CString& folder);

  // The first descriptor of an id stays. The second call is for families.
  void InsertNewConfig(int id, const CConfigInfo& info);
  void InsertNewConfigEx(int id, const CConfigInfo& info);

  // The catalogue, in the catalogue_*.cc files.
  void InitConfig();
  void InitConfigAutoClose();
  void InitConfigRec();
  void InitMapInfo();
  void InitOtherInfo();
  void InitCustomSetMenu();
  void InitAccountInfo();
  void InitAlarm();
  void InitSubtitle();
  void InitAttention();
  void InitLoginText();
  void InitOtherSer();
  void InitCustomOCX();
  void InitCheckPost();
  void InitLayout();
  void InitEx();

 private:
  struct Entry {
    CConfigInfo info;
    CString defaultText;
    uint64_t revision;     // tells a slow read that what it fetched is out of date
    bool touched = false;  // the value came from the storage or a caller, not from the catalogue
  };
  using Entries = std::map<int, Entry>;

  // Above the id of every integer setting.
  static constexpr unsigned kNumberSlots = 1100;

  friend class CStaticObject<CConfigHaldenINI>;
  friend class CMgrConfig;
  CConfigHaldenINI();
  virtual ~CConfigHaldenINI();

  void InitClientSettings();
  void InitSwitches();
  void InitVideoPlatforms();
  void Register(const merova::catalogue::Place& place,
                std::initializer_list<merova::catalogue::Row> rows);
  void RegisterPath(int id, const CString& path);

  int LoadInt(int id);
  void Load(int id, int maxLength);
  void Save(int id, LPCTSTR target);

  // These need `lock_`.
  static Entry* Find(Entries& entries, int id);
  const CConfigInfo* FindEither(int id);
  void SetValue(int id, Entry& entry, const CString& value);

  // Held while a storage is written, so that storage and memory agree. Taken before `lock_`.
  CMutexLock writeLock_;
  // The answers of ReadIniInt, changed under `lock_` and read without it. 0 is "not known".
  std::array<std::atomic<uint64_t>, kNumberSlots> numbers_{};

  CMutexLock lock_;  // guards all below
  CString m_strAppIni;
  CString m_strConfigIni;
  CString m_strLangIni;
  CString m_strVerIni;
  CString m_strUIStyleIni;
  CString m_strMapTypeIni;
  CString m_strMapMarkerIni;
  CString m_strTreeInfoIni;
  CString m_strPlatformIni;
  CString m_strMapIni;
  CString m_strWinPosIni;
  CString m_strCustomSetMenuIni;
  CString m_strCommImgIni;
  CString m_strAlarmIni;
  Entries m_mapConfig;
  Entries m_mapConfigEx;
  merova::SettingsDatabase* database_ = nullptr;
  uint64_t lastRevision_ = 0;
};

namespace merova {

inline CConfigHaldenINI& Settings() { return CStaticObject<CConfigHaldenINI>::m_Instance; }

}  // namespace merova
