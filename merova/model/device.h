// One terminal of a vehicle: the platform's record of it, its newest running state, and a few
// values that the host sets. Made by CFactory and usually reached through a CDevFunc.
//
// A device has no lock. Its online value, its validity and the host's plain numbers are safe from
// any thread; the record and the running state must not be read while another thread changes them.
//
// "Its vehicle" is the one that the registry has for the device's IDNO; without one the result is
// empty or 0. Indexes count from 0, and any index is safe. The order of the virtual operations is
// part of the interface.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "merova/model/device_status.h"
#include "merova/model/ref_count.h"
#include "platform/mfc/object.h"
#include "platform/mfc/string.h"
#include "records/device_relation.h"

class CVehicleBase;

namespace device_type {
inline constexpr int kMobile = 2;
inline constexpr int kVideoServer = 3;
inline constexpr int kType4 = 4;
inline constexpr int kType9 = 9;
inline constexpr int kDispatchTerminal = 10;
inline constexpr int kDispatchClient = 11;  // every device of a dispatch login
}  // namespace device_type

// The commands of SetPTZStatus.
namespace ptz_command {
inline constexpr int kSetFirstMask = 14;
inline constexpr int kClearFirstMask = 15;
inline constexpr int kSetSecondMask = 16;
inline constexpr int kClearSecondMask = 17;
}  // namespace ptz_command

// Why IsEnableOpenVedio says no.
namespace video_refusal {
inline constexpr int kNoVideoDevice = 1;
inline constexpr int kDataAllowanceUsed = 2;
}  // namespace video_refusal

class MEROVA_API CDevBase : public CObject, public CRefCount {
 public:
  DECLARE_DYNAMIC(CDevBase);

  // The display name of its vehicle.
  virtual CString GetVehiName() const;
  virtual CString GetDevIDNO() const;
  // Always terminated; lives as long as the device.
  virtual const char* GetDevIDNOForChar() const { return idno_; }
  virtual int GetID() const { return relation_.id; }
  virtual int GetChnCount() const { return static_cast<int>(channels_.size()); }
  // Its vehicle names the channels and inputs, those of the main device first.
  virtual CString GetChnName(int index) const;
  virtual CString GetSim() const;
  virtual int GetDevType() const;
  virtual int GetDevAttr() const { return relation_.attribute; }
  virtual CString GetIOInName(int index) const;
  virtual int GetIOInCount() const { return static_cast<int>(inputs_.size()); }
  virtual int GetIOCount() const { return GetIOInCount(); }

  // From the device's own record, as its kind lays it out (device_kinds.h).
  virtual CString GetIOName(int /*index*/) const { return {}; }
  virtual CString GetTempSensorName(int /*index*/) const { return {}; }
  virtual CString GetExtStatusText1() const { return {}; }
  virtual CString GetExtStatusText2() const { return {}; }
  virtual CString GetExtStatusText3() const { return {}; }
  virtual CString GetExtStatusText4() const { return {}; }
  virtual CString GetExtStatusText5() const { return {}; }
  virtual CString GetDevInfoText() const;

  // See CDevStatus.
  virtual int UpdateVehiRunning(const _GPSVehicleState* state, int checkTime);
  virtual const _GPSVehicleState* GetVehiRunning() const { return &status_.state(); }
  virtual int GetUpdateVehiRunning() const { return status_.updated(); }
  // Clears the flag, whatever the argument.
  virtual void SetUpdateVehiRunning(int unused) { status_.ClearUpdated(unused); }
  virtual int HasValidGpsTime() const { return status_.HasValidGpsTime(); }
  virtual const _GPSVehicleState* GetVehiInitialStatus() const { return &status_.state(); }
  // Only kept in the record, for the host.
  virtual void SetVehiFixGPS(int value1, int value2, int value3, int value4);
  // The address when it is known. Otherwise the coordinates, and a lookup is queued.
  virtual CString GetGPSAddress() const;

  // The value last set; non-zero means online.
  virtual int IsOnline() const;
  virtual CString GetOnlineText() const;
  // Online, or its last report is of this day or this month.
  virtual int IsOnlineToday() const;
  virtual int IsOnlineThisMonth() const;
  virtual void SetOnline(int online);
  // Only vehicles report disk alarms.
  virtual int IsDiskAlarm(CString& /*text*/) const { return 0; }
  // Offline, and silent for longer than setting::kDeviceLostHours.
  virtual int IsLongOffline() const;
  // GetLostInfoEx with that setting as the limit.
  virtual int GetLostInfo(_tagGPSTime& time, int& seconds) const;
  // For an offline device that has ever reported: when, and how long ago. 1 when that is more than
  // `minutes`, of which 0 means never.
  virtual int GetLostInfoEx(_tagGPSTime& time, int& seconds, int minutes) const;

  // One of `validity`.
  virtual int GetConstsStatus() const { return status_.validity(); }
  virtual void GetValidity(int& state, int& days) const { status_.GetValidity(state, days); }
  virtual int IsExpired() const { return status_.IsExpired(); }
  virtual void SetAlarm(int alarm) { alarm_ = alarm; }
  virtual int GetAlarm() const { return alarm_; }

  virtual int GetProtocol() const { return relation_.protocol; }
  virtual int IsProtocol1() const { return relation_.protocol == 1; }
  virtual int IsProtocol6() const { return relation_.protocol == 6; }
  virtual int GetFactoryType() const { return relation_.factoryType; }
  virtual void SetFactoryType(char type) { relation_.factoryType = type; }
  virtual int GetFactoryDevType() const { return relation_.factoryDevType; }
  virtual void SetFactoryDevType(char type) { relation_.factoryDevType = type; }
  virtual int IsFactoryType1() const { return IsProtocol1Factory(1); }
  virtual int IsFactoryType2() const { return IsProtocol1Factory(2); }
  virtual int IsFactoryType3() const { return IsProtocol1Factory(3); }
  virtual int IsFactoryType4() const { return IsProtocol1Factory(4); }
  virtual int IsFactoryType5() const { return IsProtocol1Factory(5); }
  virtual int IsFactoryType6() const { return IsProtocol1Factory(6); }
  virtual int IsFactoryType7() const { return IsProtocol1Factory(7); }
  virtual int IsFactoryType8() const { return IsProtocol1Factory(8); }
  virtual int IsFactoryType9() const { return IsProtocol1Factory(9); }
  virtual int IsFactoryType10() const { return IsProtocol1Factory(10); }
  virtual int IsFactoryType11() const { return IsProtocol1Factory(11); }
  virtual int IsFactoryType12() const { return IsProtocol1Factory(12); }
  virtual int IsFactoryType13() const { return IsProtocol1Factory(13); }
  virtual int IsFactoryType14() const { return IsProtocol1Factory(14); }
  virtual int IsFactoryType16() const { return IsProtocol1Factory(16); }
  virtual int IsFactoryType17() const { return IsProtocol1Factory(17); }
  virtual int IsFactoryType18() const { return IsProtocol1Factory(18); }
  virtual int IsFactoryType20() const { return IsProtocol1Factory(20); }
  virtual int IsFactoryType21() const { return IsProtocol1Factory(21); }
  virtual int IsFactoryType22() const { return IsProtocol1Factory(22); }
  virtual int IsFactoryType24() const { return IsProtocol1Factory(24); }
  virtual int IsProtocol6FactoryGroup() const;
  virtual int IsProtocol6FactoryDevType3() const;
  virtual int IsProtocol6FactoryType23() const;
  virtual int IsProtocol6OrFactoryGroup() const;
  // CVehicleBase::IsPeopleType5 of its vehicle.
  virtual int IsOwnerVehicleFlag() const;
  virtual int IsVideoProtocolDev() const;
  virtual void SetProtocol(int protocol) { relation_.protocol = static_cast<int8_t>(protocol); }
  virtual const char* GetIDNOForChar() const { return idno_; }
  virtual const char* GetSimForChar() const { return sim_; }

  virtual bool IsMainDev() const { return relation_.isMain != 0; }
  // Only V7 servers report these four modules; on the others every device has them.
  virtual bool IsVideoDev() const { return HasV7Module(device_module::kVideo); }
  virtual bool IsModuleBit5() const { return HasV7Module(1u << 5); }
  virtual bool IsModuleBit6() const { return HasV7Module(1u << 6); }
  virtual bool IsModuleBit8() const { return HasV7Module(1u << 8); }
  virtual bool IsSupportTTS() const { return HasModule(device_module::kTextToSpeech); }
  virtual bool IsModuleBit1() const { return HasModule(1u << 1); }
  virtual bool IsModuleBit2() const { return HasModule(1u << 2); }
  virtual bool IsModuleBit4() const { return HasModule(1u << 4); }
  // The fuel module, which servers before V7 report in bit 0.
  virtual bool IsModuleBit7() const;
  // The number is in the record's list. An empty list holds the number 0.
  virtual bool IsExistMoudleChn(unsigned number) const;
  virtual bool IsExistMoudleIOIn(unsigned number) const;
  virtual bool IsExistMoudleIOOut(unsigned number) const;
  virtual bool IsModuleBit9() const { return HasModule(device_module::kObd); }
  virtual bool IsModuleBit10() const { return HasModule(device_module::kPassengerCounter); }
  virtual bool IsExistMoudleOilExpand100() const {
    return HasModule(device_module::kFuelExpansion);
  }

  // Copies the record. Null is ignored.
  void SetDevRelationInfo(const _tagGPSVehiDevRelation* relation);
  const _tagGPSVehiDevRelation* GetDevRelationInfo() const { return &relation_; }
  const _tagGPSVehicleGps& GetVehiGps() const { return status_.state().gps; }
  CString GetGpsTimeText() const;
  void UpdateValidity(const _tagGPSDevInfo* vehicle) { status_.UpdateValidity(vehicle); }

  // Its vehicle, without a reference; CVehicleBaseMgr::FindVehicleFromDev gives a handle.
  CVehicleBase* GetOwnerVehicle() const;
  // A pointer that the host keeps here. It holds no reference, and becomes null when that vehicle
  // lets go of the device.
  void SetDevVehicleHandle(CVehicleBase* vehicle) { owner_ = vehicle; }
  CVehicleBase* GetDevVehicleHandle() const { return owner_; }

  // `ip` is in network byte order.
  void SetIPPort(int ip, int port);
  CString GetIPAddress() const { return address_; }
  int GetPort() const { return port_; }

  // Bit numbers are taken modulo 32. `mask` is 0 for the first and 1 for the second.
  void SetPTZStatus(int command, int bit);
  int GetPTZStatus(int mask, int bit) const;
  // 0 when a V7 server has marked the channel as not usable, which it can for the first 16.
  int IsChannelStatus(int index) const;
  int IsChannelPTZStatus(int index) const;
  // The number itself when the device has that channel, else -1.
  int GetRealChn(int number) const { return IsExistMoudleChn(number) ? number : -1; }

  void SetDiskType(char type) { relation_.diskType = type; }
  int GetDiskType() const { return relation_.diskType; }
  void SetLoginType(int type) { relation_.loginType = static_cast<int8_t>(type); }
  int GetLoginType() const { return relation_.loginType; }
  void SetExtendedProtocol(int value) { relation_.extendedProtocol = static_cast<int8_t>(value); }
  int GetExtendedProtocol() const { return relation_.extendedProtocol; }
  int IsExtProtocol1() const { return GetExtendedProtocol() == 1; }
  int IsExtProtocol2() const { return GetExtendedProtocol() == 2; }
  int IsExtProtocol3() const { return GetExtendedProtocol() == 3; }
  int IsExtProtocolAny() const { return IsExtProtocol1() || IsExtProtocol2() || IsExtProtocol3(); }
  int GetAttributeByte() const { return relation_.attributeByte; }
  int HasCostFlag() const { return relation_.costFlag == 1; }

  void SetFlowStatus(int status) { flowStatus_.store(status, std::memory_order_relaxed); }
  int GetFlowStatus() const { return flowStatus_; }
  int IsFlowAlarm() const { return GetVehiGps().HasFlowAlarm(); }
  // When it is 0, `reason` is one of `video_refusal`.
  int IsEnableOpenVedio(int& reason) const;

  int IsAnyDevice() const { return 1; }
  int IsDvsType() const { return GetDevType() == device_type::kVideoServer; }
  int IsType4() const { return GetDevType() == device_type::kType4; }
  int IsSupportDispatchOper() const;
  int CheckProtocol6() const { return IsProtocol6() != 0; }
  // A mobile terminal; in the variant for mobile terminals, every device.
  int IsType2Protocol2() const;
  // Every device, but none in that variant.
  int IsType2OtherProtocol() const;
  // "(type)name".
  CString GetDevTypeText() const;

  // See fleet_filter.h.
  int IsMatchFilter(int onlineFlags, int any, int validityFlags) const;
  int IsMatchOnline(int flags) const;
  int IsMatchAny(int /*any*/) const { return 1; }
  int IsMatchValidity(int flags) const { return (GetConstsStatus() & flags) != 0; }

  // The record read as that of a video server, or of a mobile terminal.
  CString GetDvrStatusText1() const;
  CString GetDvrStatusText2() const;
  CString GetMobileNetText() const;
  CString GetMobileStatusText1() const;
  CString GetMobileStatusText2() const;
  CString GetMobileStatusText3() const;
  CString GetMobileModeText() const;
  CString GetMobileStatusText4() const { return {}; }

 protected:
  CDevBase() = default;
  ~CDevBase() override = default;

  const DeviceDetails& details() const { return relation_.details; }

 private:
  friend class CRefCount;

  void ParseModuleLists();
  bool HasModule(uint32_t module) const { return (relation_.modules & module) != 0; }
  bool HasV7Module(uint32_t module) const;
  bool IsProtocol1Factory(int type) const { return IsProtocol1() && GetFactoryType() == type; }

  // What every pushed state touches comes first, so that it shares few cache lines.
  char idno_[sizeof(_tagGPSVehiDevRelation::devIdno) + 1] = {};
  CDevStatus status_;

  _tagGPSVehiDevRelation relation_{};
  std::atomic<int> flowStatus_ = 0;  // beside the cost flag: every status text touches both
  char sim_[sizeof(_tagGPSVehiDevRelation::sim) + 1] = {};
  std::vector<int> channels_;  // ascending and distinct, like the next two
  std::vector<int> inputs_;
  std::vector<int> outputs_;

  std::atomic<int> alarm_ = 0;
  std::atomic<uint32_t> ptzMasks_[2] = {};
  std::atomic<CVehicleBase*> owner_ = nullptr;
  CString address_;
  int port_ = 0;
};
