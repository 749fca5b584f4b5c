// The settings of the client, read and written by id (setting_ids.h). A setting is kept in an INI
// file, in the host's profile store or in the login's database, and in memory once it was read.
//
// Safe from any thread. A slow storage never holds up the reading of a cached setting.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "common/mutex_lock.h"
#include "merova/settings/config_info.h"
#include "merova/settings/setting_ids.h"
#include "merova/settings/settings_database.h"
#include "merova/settings/static_object.h"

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
  int WriteIniInt(int id, int value);
  int WriteIniStr(int id, LPCTSTR text);
  int WriteIniStrEx(int id, int index, LPCTSTR text);

  // Change a setting in memory only, also a read-only one. 0 when there is no such setting.
  int UpdateIniInt(int id, int value);
  int UpdateIniStr(int id, LPCTSTR text);

  // Writes the current values to their files and to the database; with a target, writes those of
  // all files into that one. Leaves out families, read-only settings and the profile store.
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
  void SetTreeAttentionCfg(const CString& treeFolder);

 private:
  friend class CStaticObject<CConfigHaldenINI>;
  friend class CMgrConfig;
  CConfigHaldenINI();
  virtual ~CConfigHaldenINI();
};

namespace merova {

inline CConfigHaldenINI& Settings() { return CStaticObject<CConfigHaldenINI>::m_Instance; }

}  // namespace merova
