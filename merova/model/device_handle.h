// A value that holds one reference on a device, so that the device outlives any merge. After a
// merge it still holds the device it was made for, not the one that has taken its place.
//
// Copies may be made and dropped on any thread; one handle is not shared between threads while it
// is changed. On an empty handle setters do nothing, and getters give 0, null or an empty text.
// The operations are those of CDevBase (device.h).
#pragma once

#include "merova/model/property_ids.h"
#include "merova/settings/api.h"
#include "platform/mfc/string.h"
#include "records/device_relation.h"
#include "records/vehicle_gps.h"
#include "records/vehicle_info.h"

class CDevBase;
class CVehicleBase;

class MEROVA_API CDevFunc final {
 public:
  CDevFunc(CDevBase* device = nullptr);
  CDevFunc(const CDevFunc& other);
  CDevFunc(CDevFunc&& other) noexcept;
  CDevFunc& operator=(CDevBase* device);
  CDevFunc& operator=(const CDevFunc& other);
  CDevFunc& operator=(CDevFunc&& other) noexcept;
  ~CDevFunc();

  // The order of these four is part of the interface.
  virtual bool IsExistMoudleChn(unsigned number) const;
  virtual bool IsExistMoudleIOIn(unsigned number) const;
  virtual bool IsExistMoudleIOOut(unsigned number) const;
  virtual bool IsExistMoudleOilExpand100() const;

  // Empties the handle.
  void ReleaseData();
  // Valid while the handle holds it.
  CDevBase* GetData() const;
  int IsValid() const;

  // By the ids of `device_text` and `device_int`.
  CString GetDevStr(int id, LONG_PTR index = 0) const;
  int GetDevInt(int id) const;

  int GetID() const;
  const char* GetDevIDNOForChar() const;
  const char* GetIDNOForChar() const;
  const char* GetSimForChar() const;
  void SetDevRelationInfo(const _tagGPSVehiDevRelation* relation);
  const _tagGPSVehiDevRelation* GetDevRelationInfo() const;
  // The older record has nothing for a device.
  void UpdateDevInfo(const _tagGPSDEVDevInfo* older);
  void SetDevVehicleHandle(CVehicleBase* vehicle);
  CVehicleBase* GetDevVehicleHandle() const;

  int UpdateVehiRunning(const _GPSVehicleState* state, int checkTime);
  const _GPSVehicleState* GetVehiRunning() const;
  const _GPSVehicleState* GetVehiInitialStatus() const;
  // A record of zeros for an empty handle.
  const _tagGPSVehicleGps& GetVehiGps() const;
  const _tagGPSVehicleGpsNew& GetVehiGpsNew() const;
  void SetUpdateVehiRunning(int unused);
  void SetVehiFixGPS(int value1, int value2, int value3, int value4);

  void SetOnline(int online);
  int IsDiskAlarm(CString& text) const;
  int GetLostInfo(_tagGPSTime& time, int& seconds) const;
  int GetLostInfoEx(_tagGPSTime& time, int& seconds, int minutes) const;
  int GetConstsStatus() const;

  void SetIPPort(int ip, int port);
  void SetAlarm(int alarm);
  void SetFactoryType(char type);
  void SetFactoryDevType(char type);
  void SetProtocol(int protocol);
  void SetExtendedProtocol(int protocol);
  void SetLoginType(int type);
  void SetDiskType(char type);
  void SetFlowStatus(int status);

  void SetPTZStatus(int command, int bit);
  int GetPTZStatus(int mask, int bit) const;
  int IsEnableOpenVedio(int& reason) const;
  int GetRealChn(int number) const;
  int IsChannelStatus(int index) const;
  int IsChannelPTZStatus(int index) const;

 private:
  CDevBase* device_;
};
