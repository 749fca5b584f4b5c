// CAlarmTypeMgr: the alarms that exist for this login, and the answers that follow from them.
//
// There is one, empty from load until Init. It has no lock: Init must not overlap any other use.
#pragma once

#include <map>
#include <unordered_map>

#include "common/text_id.h"
#include "platform/mfc/string.h"
#include "sirelle/catalogue.h"
#include "sirelle/sirelle.h"

class CVehicleFunc;

namespace sirelle {

struct AlarmTypeInfo {
  // In the current language; may be empty.
  CString GetName() const;
  bool HasMark(unsigned anyOf) const { return (marks & anyOf) != 0; }

  int start;
  int end;
  TextId text = kNoText;
  CString storedName;  // for a row without a text
  unsigned marks = 0;
};

class CAlarmTypeMgr {
 public:
  static CAlarmTypeMgr& Instance();

  // Takes the rows of the catalogue that the server mode, the settings and the shield allow now.
  void Init();

  // Each takes a start or an end type.
  bool HasAlarmType(int type) const { return Find(type) != nullptr; }
  // The start type; an unknown type is its own.
  int GetBaseAlarmType(int type) const;
  // Empty for an unknown type.
  CString GetAlarmTypeName(int type) const;

  // As sirelle.h describes them; in alarm_lists.cc. A callback must not be null.
  void GetAlarmShield(void* user, SIRELLE_SHIELD_CB callback) const;
  bool FindAlarmShield(int type, AlarmShieldItem* item) const;
  void GetAlarmLinkInfo(int vehicleId, void* user, SIRELLE_LINK_CB callback) const;

  void SetModule(HMODULE module) { module_ = module; }
  // False when the library's own folder is not known.
  bool SetLanguagePath(TextArg name) const;
  void SetActionFilePath(TextArg path) { actionFilePath_ = path; }

 private:
  using Names = std::map<int, CString>;  // by start type

  void Clear();
  void AddAlarmType(const CatalogueRow& row);
  const AlarmTypeInfo* Find(int type) const;

  Names GetDefaultLinkTypes() const;
  Names GetVehicleLinkTypes(const CVehicleFunc& vehicle) const;

  std::map<int, AlarmTypeInfo> rows_;                     // by start type
  std::unordered_map<int, const AlarmTypeInfo*> byType_;  // into `rows_`, by either type
  HMODULE module_ = nullptr;
  WString actionFilePath_;
};

}  // namespace sirelle
