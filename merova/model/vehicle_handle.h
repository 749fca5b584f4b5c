// A value that holds one reference on a vehicle, so that the vehicle outlives its place in the
// registry. A merge updates vehicles in place, so a handle sees each new list.
//
// Copies may be made and dropped on any thread; one handle is not shared between threads while it
// is changed. On an empty handle setters do nothing, outputs stay as they are, and getters give 0,
// null, an empty text or an empty handle. The operations are those of CVehicleBase (vehicle.h).
#pragma once

#include "merova/model/device_handle.h"
#include "merova/model/property_ids.h"
#include "records/device_idno.h"

class MEROVA_API CVehicleFunc final {
 public:
  CVehicleFunc(CVehicleBase* vehicle = nullptr);
  CVehicleFunc(const CVehicleFunc& other);
  CVehicleFunc(CVehicleFunc&& other) noexcept;
  CVehicleFunc& operator=(CVehicleBase* vehicle);
  CVehicleFunc& operator=(const CVehicleFunc& other);
  CVehicleFunc& operator=(CVehicleFunc&& other) noexcept;
  ~CVehicleFunc();

  virtual void GetConstsStatus(int& state, int& days) const;

  // Empties the handle.
  void ReleaseData();
  // Valid while the handle holds it.
  CVehicleBase* GetData() const;
  int IsValid() const;

  // By the ids of `vehicle_text`, `vehicle_int` and `vehicle_device`.
  CString GetDevStr(int id, LONG_PTR index = 0) const;
  int GetDevInt(int id) const;
  CDevFunc GetDevInfo(int kind, LONG_PTR argument = 0) const;

  // The pattern is empty, or is part of that text: as it is, in lower case, or in upper case. The
  // pattern itself is taken as it is.
  int IsExistStr(TextArg pattern, int id, LONG_PTR index) const;
  int IsExistLowerStr(TextArg pattern, int id, LONG_PTR index) const;
  int IsExistUpperStr(TextArg pattern, int id, LONG_PTR index) const;
  // GetDevInt is 0, or is not, for one of the ids. An id of 0 is skipped.
  int CheckMutliParamExistZero(const int* ids, int count) const;
  int CheckMutliParamExistNonZero(const int* ids, int count) const;

  int GetID() const;
  const char* GetVehicleIDNOForChar() const;
  const char* GetVehiIDNO() const;
  const _tagGPSDevInfo* GetDeviceInfo() const;
  void SetDevInfo(const _tagGPSDevInfo* record);
  void UpdateDevInfo(const _tagGPSDEVDevInfo* older);
  void SetOnline(int online);
  void SetGroup(int groupId);
  void SetProtocol(int protocol);

  int UpdateVehiRunning(const _GPSVehicleState* state, int checkTime);
  const _GPSVehicleState* GetVehiRunning() const;
  const _GPSVehicleState* GetVehiInitialStatus() const;
  // A record of zeros for an empty handle.
  const _tagGPSVehicleGps& GetVehiGps() const;
  const _tagGPSVehicleGpsNew& GetVehiGpsNew() const;
  int GetVehiMapRunning(_GPSVehicleState* state) const;
  _tagGPSTime GetVehiTime() const;
  void SetUpdateVehiRunning(int unused);
  void SetVehiFixGPS(int value1, int value2, int value3, int value4);
  int IsEnableGPS(const _GPSVehicleState& state) const;

  void SetGPSAddress(TextArg address);
  void SetGPSCity(TextArg city);
  void SetParseAddressState(int state);
  void SetParseAddressSuc(int succeeded);
  void SetParseAddressGps(int longitude, int latitude);
  int IsParseAddressGpsSame(int longitude, int latitude) const;

  int IsDiskAlarm(CString& text) const;
  int IsNoRecord(CString& text) const;
  int GetLostInfo(_tagGPSTime& time, int& seconds) const;
  void FormatCostsStatus(CString& text) const;

  void SetAlarm(int alarm);
  void SetEleDeclaration(TextArg text);
  void SetDriverNameEx(TextArg text);
  void SetDriverID(TextArg text);
  void SetLicense(TextArg text);
  void SetOrgName(TextArg text);
  _tagGPSVehicleStateExDataAlarm GetGPSVehicleStateExData() const;
  void SetGPSVehicleStateExData(const _tagGPSVehicleStateExDataAlarm& data);
  void SetVehiState(int state);
  void SetIOStatusAlarm(int alarm);
  void SetMonthOnlineStatus(int status);
  void SetVehicleLongStr(int key, const char* text);
  CString GetLinesOperation() const;
  int GetInstallFlag() const;
  void SetInstallFlag(int flags);

  void AddDevice(CDevBase* device);
  void ClearDevice();
  // Arrays to be freed with LIBCOMMON_Release. The pointers in them carry no reference.
  void GetDevList(CDevBase*** devices, int& count) const;
  void GetDevTTS(CDevBase*** devices, int& count) const;
  void GetAllDevIDNO(_tagGPSDeviceIDNO** idnos, int& count) const;
  CDevFunc GetDevice(const char* idno) const;
  CDevFunc GetOtherInTwoDev(const CDevBase* device) const;
  const char* GetMainDevIDNO() const;
  int IsExistMoudleChn(unsigned position) const;
  int IsExistMoudleIOIn(unsigned number) const;
  int IsExistMoudleIOOut(unsigned number) const;
  int IsEnableOpenVedio(int& reason) const;
  int IsChannelStatus(int index) const;
  int IsChannelPTZStatus(int index) const;

 private:
  CVehicleBase* vehicle_;
};
