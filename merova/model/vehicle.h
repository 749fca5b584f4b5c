// One vehicle of the fleet: the platform's record of it, its devices, its newest running state and
// what the host stores with it. Made by CFactory and usually reached through a CVehicleFunc.
//
// Every operation that returns a value is safe from any thread, also during a merge. A pointer or
// reference that one returns carries no reference and no lock: what it points at changes with the
// next state or record, and a device goes with the next merge unless a CDevFunc holds it. The
// vehicle's lock is taken after the registry's, and the registry is never called under it.
//
// An operation that asks a device which the vehicle lacks gives 0 or an empty text. Indexes count
// from 0, and any index is safe. The order of the virtual operations is part of the interface.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/mutex_lock.h"
#include "merova/model/device_handle.h"
#include "merova/model/device_status.h"
#include "merova/model/property_ids.h"
#include "merova/model/ref_count.h"
#include "platform/mfc/object.h"
#include "platform/mfc/string.h"
#include "records/device_idno.h"

class MEROVA_API CVehicleBase : public CObject, public CRefCount {
 public:
  using DeviceList = std::vector<CDevBase*>;

  DECLARE_DYNAMIC(CVehicleBase);

  virtual const _tagGPSDevInfo* GetDeviceInfo() const { return &record_; }
  // Copies the record, works out the validity anew and drops the long texts. Null is ignored.
  virtual void SetDevInfo(const _tagGPSDevInfo* record);
  // The same from the older record; what that lacks stays as it was. A video server's record has
  // no place for the numbers of inputs and sensors, so these mean nothing for one.
  virtual void UpdateDevInfo(const _tagGPSDEVDevInfo* older);

  // Of any of its devices.
  virtual int IsOnline() const;
  virtual int IsOnlineToday() const;
  // Of its main device.
  virtual void SetOnline(int online);
  // "Online" when any device is, but it names both of exactly two devices that differ.
  virtual CString GetOnlineText() const;
  // The same, but it says "alarm" for a vehicle that has one.
  virtual CString GetStateText() const;

  virtual CString GetVehiName() const;
  // Of its main device.
  virtual CString GetDevIDNO() const;
  // The key under which the registry files it. Always terminated.
  virtual const char* GetVehicleIDNOForChar() const { return key_; }
  virtual int GetID() const;
  virtual int GetChnCount() const;
  // Names and information texts are the long text, else the record's, else a numbered stand-in.
  virtual CString GetChnName(int index) const;
  virtual CString GetSim() const;
  virtual int GetDevType() const;
  virtual int GetVehiAttr() const;
  virtual int GetVehiAttrByte() const;
  // The main device's login type.
  virtual int GetDevAttr() const;
  virtual int GetGroup() const;
  // The registry goes on listing the vehicle under its old group until the next merge.
  virtual void SetGroup(int groupId);
  virtual CString GetVehiExtText() const;
  virtual CString GetIOInName(int index) const;
  virtual int GetIOInCount() const;
  virtual CString GetTempSensorName(int index) const;
  virtual CString GetVehiInfoText1() const;
  virtual CString GetVehiInfoText2() const;

  // Of its main device.
  virtual int GetProtocol() const;
  virtual int GetFactoryType() const;
  virtual int IsFactoryType1() const;
  virtual int IsFactoryType2() const;
  virtual int IsFactoryType3() const;
  virtual int IsFactoryType4() const;
  virtual int IsFactoryType5() const;
  virtual int IsFactoryType6() const;
  virtual int IsFactoryType7() const;
  virtual int IsFactoryType8() const;
  virtual int IsFactoryType9() const;
  virtual int IsFactoryType10() const;
  virtual int IsFactoryType11() const;
  virtual int IsFactoryType12() const;
  virtual int IsFactoryType13() const;
  virtual int IsFactoryType14() const;
  virtual int IsProtocol6FactoryGroup() const;
  // Only kept in the vehicle's record.
  virtual void SetProtocol(int protocol);

  // Offers the state to the vehicle's own status, and to the device with its IDNO, in any case of
  // letters. 1 when there is such a device, whether or not the state was new.
  virtual int UpdateVehiRunning(const _GPSVehicleState* state, int checkTime);
  // The state to show: its own, but with several devices the better one of the video device's and
  // the next device's, by being online, having a position, and time.
  virtual const _GPSVehicleState* GetVehiRunning() const;
  virtual const _tagGPSVehicleGps& GetVehiGps() const;
  virtual const _tagGPSVehicleGpsNew& GetVehiGpsNew() const { return GetVehiGps(); }
  // A copy with the coordinates of the current map. 0 for a null buffer.
  virtual int GetVehiMapRunning(_GPSVehicleState* state) const;
  virtual _tagGPSTime GetVehiTime() const;
  virtual CString GetVehiTimeText() const;
  // The time has a year or a day.
  virtual int HasValidGpsTime() const;
  // Of its own status; see CDevStatus.
  virtual int GetUpdateVehiRunning() const;
  virtual void SetUpdateVehiRunning(int unused);
  virtual int IsRunningValid() const;
  virtual const _GPSVehicleState* GetVehiInitialStatus() const { return &status_.state(); }
  virtual void SetVehiFixGPS(int value1, int value2, int value3, int value4);
  virtual void SetAlarm(int alarm) { alarm_ = alarm; }
  virtual int GetAlarm() const { return alarm_; }

  virtual void SetGPSAddress(TextArg address);
  virtual void SetGPSCity(TextArg city);
  // While lookups fail, the last address stands for a minute; then it is the coordinates.
  virtual CString GetGPSAddress();
  virtual CString GetGPSCity();
  virtual int GetParseAddressState() const { return parseState_; }
  virtual void SetParseAddressState(int state) { parseState_ = state; }
  // Counts the host's own lookups. The third failure in a row drops the address.
  virtual void SetParseAddressSuc(int succeeded);

  // Of the video device of a vehicle that is online. Replaces `text`, as IsNoRecord does.
  virtual int IsDiskAlarm(CString& text);
  // Of any of its devices.
  virtual int IsLongOffline() const;
  // 1, with when it last reported and how long ago, when it is offline and that is longer than
  // setting::kDeviceLostHours.
  virtual int GetLostInfo(_tagGPSTime& time, int& seconds) const;
  // One of `validity`.
  virtual int GetStatusFlags() const;
  virtual void GetConstsStatus(int& state, int& days) const;
  virtual int IsExpired() const;
  // Some channels of the video device should record and do not; `text` names them.
  virtual int IsNoRecord(CString& text);

  virtual CString GetVehiInfoText3() const;
  virtual CString GetVehiInfoText4() const;
  virtual CString GetVehiInfoText5() const;
  virtual CString GetVehiInfoText6() const;
  virtual CString GetVehiInfoText7() const;

  // What the host stores.
  virtual CString GetEleDeclaration() const;
  virtual void SetEleDeclaration(TextArg text);
  virtual CString GetDriverNameEx() const;
  virtual void SetDriverNameEx(TextArg text);
  virtual CString GetDriverID() const;
  virtual void SetDriverID(TextArg text);
  virtual CString GetLicense() const;
  virtual void SetLicense(TextArg text);
  virtual CString GetOrgName() const;
  virtual void SetOrgName(TextArg text);
  virtual _tagGPSVehicleStateExDataAlarm GetGPSVehicleStateExData() const;
  virtual void SetGPSVehicleStateExData(const _tagGPSVehicleStateExDataAlarm& data);

  virtual CString GetColorName() const;
  // "name(colour)" where the installation shows plate colours, else the name.
  virtual CString GetNameWithColor() const;
  // "name(IDNO,IDNO)".
  virtual CString GetNameWithDevices() const;
  // "name(IDNO)" of that device, or for null of the main device.
  virtual CString GetNameWithDevText(const CDevBase* device) const;

  // ClearDevice and AddDevice for each, in one step.
  virtual void SetDevList(const DeviceList& devices);
  virtual int HasVideoDev() const { return GetVideoDev() != nullptr; }
  virtual int HasChannel() const { return GetChnCount() > 0; }
  virtual int HasModuleBit6Dev() const { return GetModuleBit6Dev() != nullptr; }
  virtual int HasModuleBit8Dev() const { return GetModuleBit8Dev() != nullptr; }
  virtual int HasTTSDev() const { return GetTTSDev() != nullptr; }
  virtual int HasModuleBit1Dev() const { return GetModuleBit1Dev() != nullptr; }
  virtual int HasModuleBit2Dev() const { return GetModuleBit2Dev() != nullptr; }
  virtual int HasModuleBit4Dev() const { return GetModuleBit4Dev() != nullptr; }
  virtual int HasModuleBit7Dev() const { return GetModuleBit7Dev() != nullptr; }
  // Despite its name: the vehicle has at least that many devices, and the number is not 0.
  virtual int IsExistMoudleChn(unsigned position) const;
  virtual int IsExistMoudleIOIn(unsigned number) const { return FindDevByIOIn(number) != nullptr; }
  virtual int IsExistMoudleIOOut(unsigned number) const {
    return FindDevByIOOut(number) != nullptr;
  }
  virtual int HasModuleBit9Dev() const { return GetModuleBit9Dev() != nullptr; }
  virtual int HasModuleBit10Dev() const { return GetModuleBit10Dev() != nullptr; }
  virtual int HasOilExpandDev() const { return GetOilExpandDev() != nullptr; }

  // Each finder gives the first device that fits, or null.
  virtual CDevBase* GetVideoDev() const;
  virtual CDevBase* GetModuleBit5Dev() const;
  virtual CDevBase* GetModuleBit6Dev() const;
  virtual CDevBase* GetModuleBit8Dev() const;
  virtual CDevBase* GetTTSDev() const;
  virtual CDevBase* GetModuleBit1Dev() const;
  virtual CDevBase* GetModuleBit2Dev() const;
  virtual CDevBase* GetModuleBit4Dev() const;
  virtual CDevBase* GetModuleBit7Dev() const;
  virtual CDevBase* GetModuleBit9Dev() const;
  virtual CDevBase* GetModuleBit10Dev() const;
  virtual CDevBase* GetOilExpandDev() const;
  // CDevBase::IsEnableOpenVedio of the video device.
  virtual int IsEnableOpenVedio(int& reason) const;

  // The device list holds one reference on each device; the caller keeps its own. Null is ignored.
  void AddDevice(CDevBase* device);
  void ClearDevice();
  DeviceList GetDevList() const;
  // Those with text-to-speech.
  DeviceList GetDevTTS() const;
  // The list with a reference on each device.
  std::vector<CDevFunc> HoldDevices() const;
  int GetDevCount() const;
  // To be freed with LIBCOMMON_Release.
  void GetAllDevIDNO(_tagGPSDeviceIDNO** idnos, int& count) const;
  // "IDNO,IDNO".
  CString GetDevIDNOText() const;

  // The one that is flagged as such, else the first.
  CDevBase* GetMainDev() const;
  CDevBase* GetNonVideoDev() const;
  CDevBase* GetNonVideoOrFirstDev() const;
  CDevBase* GetDevice(const char* idno) const;
  CDevBase* FindDevByID(int id) const;
  CDevBase* FindDevByChannel(int index) const;
  CDevBase* FindDevByIOIn(unsigned number) const;
  CDevBase* FindDevByIOOut(unsigned number) const;
  // Positions count from 1.
  CDevBase* GetDevByIndex(int position) const;
  CDevBase* GetOtherInTwoDev(const CDevBase* device) const;
  CDevBase* GetProtocol6Dev() const;
  CDevBase* GetNonProtocol6Dev() const;
  // What a finder finds, with a reference that is taken before any merge can drop the device:
  // vehicle.Hold(&CVehicleBase::GetMainDev).
  template <class Finder, class... Args>
  CDevFunc Hold(Finder finder, Args... args) const {
    const CAutoLock guard(&lock_);
    return std::invoke(finder, *this, args...);
  }

  int GetMainDevID() const;
  const char* GetMainDevIDNO() const;
  int HasAnyDev() const;
  int HasDvsDev() const;
  int HasType2Protocol2Dev() const;
  int HasType2OtherProtocolDev() const;
  int HasType4Dev() const;
  int HasProtocol6Dev() const { return GetProtocol6Dev() != nullptr; }
  int HasProtocol6FactoryDevType3Dev() const;
  // All of its devices are video devices, or none is.
  int IsSameVideoKind() const;
  int IsVideoDevCostFlag() const;
  // Of the device that has the channel; 1 when none has.
  int IsChannelStatus(int index) const;
  int IsChannelPTZStatus(int index) const;

  // UTF-8 texts by the keys of `long_text`. A null or empty text removes the key.
  void SetVehicleLongStr(int key, const char* text);
  CString GetVehicleLongStr(int key) const;
  void ClearVehicleLongStr();
  CString GetLinesOperation() const { return GetVehicleLongStr(long_text::kLine); }
  // Bit k shows entry k of both lists of install texts.
  int GetInstallFlag() const { return installFlags_; }
  void SetInstallFlag(int flags) { installFlags_ = flags; }
  // `list` is the key of its first entry.
  CString GetInstallText(int list, int entry) const;
  // The entries that are shown, separated by commas.
  CString GetInstallTexts1() const;
  CString GetInstallTexts2() const;

  int GetTempSensorCount() const;
  // A reading in tenths, with the unit of that sensor's kind.
  CString FormatTemperatureValue(int index, int tenths) const;

  // Copies of what GetVehiRunning and GetVehicleIDNOForChar point at.
  _GPSVehicleState CopyRunning() const;
  std::string CopyKey() const;
  // 0 while the video device has reported no disk only for a short time, which it does while it
  // starts up: for less than setting::kDiskAlarmSeconds, or in fewer states than that has minutes.
  int CheckStatusTimeout() const;
  CString GetSpeedDirectionText() const;
  int IsEnableGPS(const _GPSVehicleState& /*state*/) const { return 0; }

  // The position that the host last asked an address for.
  void SetParseAddressGps(int longitude, int latitude);
  int IsParseAddressGpsSame(int longitude, int latitude) const;
  // The host's last lookup did not fail.
  int IsParseAddressSuc() const;

  // The image state last shown.
  void SetVehiState(int state) { imageState_ = state; }
  int GetVehiState() const { return imageState_; }
  // Some input is active.
  void SetIOStatusAlarm(int alarm) { inputAlarm_ = alarm; }
  int GetIOStatusAlarm() const { return inputAlarm_; }
  // 1 says that the vehicle was online this month.
  void SetMonthOnlineStatus(int status) { monthOnline_ = status; }
  int IsMonthOnline() const { return monthOnline_ == 1 || IsOnlineToday(); }

  // As V7 servers report it: 0 in service.
  int GetServiceState() const;
  CString GetServiceStateText() const;
  // The second period of the service term is over.
  int IsPeriodExpired() const;
  // Says what is wrong with the service, if anything: in place of `text` on a V7 server, else after
  // it.
  void FormatCostsStatus(CString& text) const;
  // See fleet_filter.h.
  int IsMatchFilter(int onlineFlags, int any, int validityFlags) const;

  CString GetCompanyName() const;
  // The word for the root group when the registry does not know its group.
  CString GetDvsGroupName() const;

  // The first three are 0 unless the server serves people.
  int IsPeopleType45() const;
  int IsPeopleType5() const;
  int IsPeopleGpsValueSet() const;
  int GetPeopleGpsValue() const;

  // Takes over the record, the online value and the running state; no devices, and nothing that
  // the host has stored.
  void CopyFrom(const CVehicleBase* other);

 protected:
  ~CVehicleBase() override;

 private:
  friend class CFactory;
  friend class CRefCount;
  friend class CVehicleBaseStore;

  static constexpr int kOnlineImageState = 2;

  // The current run of states in which the video device reports no disk.
  struct NoDiskRun {
    uint32_t startTick = 0;  // 0: there is no such run
    int states = 0;
  };

  CVehicleBase() = default;

  template <class T>
  T Read(const T& member) const {
    const CAutoLock guard(&lock_);
    return member;
  }
  template <class T>
  void Write(T& member, std::type_identity_t<T> value) {
    const CAutoLock guard(&lock_);
    member = std::move(value);
  }
  template <class Predicate>
  CDevBase* FindDevice(Predicate predicate) const {
    const CAutoLock guard(&lock_);
    for (size_t i = 0; i < devices_.size(); ++i) {
      CDevBase* device = i == 0 ? firstDevice_ : devices_[i];
      if (std::invoke(predicate, *device)) return device;
    }
    return nullptr;
  }
  template <class Result>
  Result AskMainDev(Result (CDevBase::*question)() const) const;

  void RebuildIDNOName();
  bool HasAlternativeLayout() const;
  CString GetRecordText(std::span<const char> field) const;
  CString LongOrRecordText(std::optional<int> key, std::span<const char> field) const;
  CString GetInstallTexts(int list) const;
  // `online` names the state of a vehicle that is online.
  CString DescribeDevices(const CString& online) const;
  bool IsPersonType(std::string_view type) const;
  // The record of the video device, while the vehicle is online.
  std::optional<_tagGPSVehicleGps> LiveVideoGps() const;

  // What every pushed state touches comes first, so that it shares few cache lines.
  mutable CMutexLock lock_;  // guards all below that is not atomic
  DeviceList devices_;
  CDevBase* firstDevice_ = nullptr;  // of a list that is not empty; saves a cache miss
  NoDiskRun noDiskRun_;
  CDevStatus status_;
  // Then what every status text touches.
  std::unique_ptr<_tagGPSVehicleStateExDataAlarm> alarmDetails_;  // null: never set, all zero
  std::atomic<int> inputAlarm_ = 0;
  std::map<int, std::string> longTexts_;

  _tagGPSDevInfo record_{};
  char key_[sizeof(_tagGPSDevInfo::idno) + sizeof(_tagGPSDevInfo::longName)] = {};

  CString address_;
  CString city_;
  uint32_t addressFailureTick_ = 0;  // 0: the last lookup succeeded
  int parseFailures_ = 0;
  std::pair<int, int> parsePosition_;

  CString declaration_;
  CString driverName_;
  CString driverId_;
  CString license_;
  CString organisation_;

  std::atomic<int> alarm_ = 0;
  std::atomic<int> parseState_ = 0;
  std::atomic<int> imageState_ = kOnlineImageState;
  std::atomic<int> monthOnline_ = -1;
  std::atomic<int> installFlags_ = 0;
};
