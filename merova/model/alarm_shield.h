// Which alarm types are shielded for the user, which are shown at all on this installation, and the
// classes that the installation sorts them into.
//
// The shields are safe from any thread. The lists and classes are read without a lock, so
// InitLocalShield must be over before anything asks about them.
#pragma once

#include <map>
#include <set>

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"

DECLARE_SINGLETON(MEROVA_API, CVMgrDeviceUserAlarmShield);

class MEROVA_API CVMgrDeviceUserAlarmShield : public CStaticObject<CVMgrDeviceUserAlarmShield> {
 public:
  // 1 when the type is shielded.
  int FindAlarmType(int type) const;
  // Replaces the types that the platform shields.
  void SetListAlarmShield(const int* types, int count);
  // Shields two more for the rest of the run; -1 stands for none.
  void AddAlarmType(int first, int second);
  // Does nothing.
  void SetPluginAlarmType(const int* types, int count);

  // Adds the black list, the white list and the classes of the settings to what is loaded. In both
  // lists, -1 stands for every type.
  void InitLocalShield();
  // 1 unless the type is on the black list and not on the white one.
  int IsShowAlarm(int type) const;
  // The first class that lists the type, from 1; 0 when none does.
  int GetAlarmClassifyType(int type) const;
  CString GetAlarmClassifyStr(int index) const;

 private:
  friend class CStaticObject<CVMgrDeviceUserAlarmShield>;
  CVMgrDeviceUserAlarmShield();
  virtual ~CVMgrDeviceUserAlarmShield();

  void LoadBlackList();
  void LoadWhiteList();
  void LoadClasses();

  mutable CMutexLock lock_;  // guards the next two
  std::set<int> platformShields_;
  std::set<int> addedShields_;

  std::set<int> black_;
  std::set<int> white_;
  std::map<int, int> classOfType_;
  std::map<int, CString> classNames_;
};
