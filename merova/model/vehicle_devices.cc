// A vehicle's device list, and all that it answers by picking or asking a device.

#include <algorithm>

#include "common/language.h"
#include "merova/model/device.h"
#include "merova/model/text_ids.h"
#include "merova/model/vehicle.h"
#include "merova/settings/exported_array.h"
#include "merova/settings/text_tools.h"
#include "records/field_text.h"

void CVehicleBase::AddDevice(CDevBase* device) {
  if (device == nullptr) return;
  const CAutoLock guard(&lock_);
  device->UpdateValidity(&record_);
  devices_.push_back(device);
  firstDevice_ = devices_.front();
  Retain(device);
}

void CVehicleBase::ClearDevice() { CVehicleBase::SetDevList({}); }

void CVehicleBase::SetDevList(const DeviceList& devices) {
  const CAutoLock guard(&lock_);
  // The old ones go last, since some of them may be among the new ones.
  DeviceList previous = std::exchange(devices_, {});
  for (CDevBase* device : devices) AddDevice(device);
  for (CDevBase*& device : previous) {
    const bool leaves = std::ranges::find(devices_, device) == devices_.end();
    if (leaves && device->GetDevVehicleHandle() == this) device->SetDevVehicleHandle(nullptr);
    Release(device);
  }
}

CVehicleBase::DeviceList CVehicleBase::GetDevList() const { return Read(devices_); }

CVehicleBase::DeviceList CVehicleBase::GetDevTTS() const {
  const CAutoLock guard(&lock_);
  DeviceList devices = devices_;
  std::erase_if(devices, [](const CDevBase* device) { return !device->IsSupportTTS(); });
  return devices;
}

std::vector<CDevFunc> CVehicleBase::HoldDevices() const {
  const CAutoLock guard(&lock_);
  return {devices_.begin(), devices_.end()};
}

int CVehicleBase::GetDevCount() const {
  const CAutoLock guard(&lock_);
  return static_cast<int>(devices_.size());
}

void CVehicleBase::GetAllDevIDNO(_tagGPSDeviceIDNO** idnos, int& count) const {
  std::vector<_tagGPSDeviceIDNO> all;
  for (const CDevFunc& device : HoldDevices()) {
    SetFieldText(all.emplace_back().devIdno, device.GetIDNOForChar());
  }
  merova::ExportArray(all, idnos, count);
}

CString CVehicleBase::GetDevIDNOText() const {
  const CAutoLock guard(&lock_);
  CString text;
  for (const CDevBase* device : devices_) AddStringStatus(text, device->GetDevIDNO(), _T(","));
  return text;
}

CString CVehicleBase::GetOnlineText() const {
  const CAutoLock guard(&lock_);
  return IsOnline() ? DescribeDevices(Text(text::kOnline)) : Text(text::kOffline);
}

CString CVehicleBase::DescribeDevices(const CString& online) const {
  const CAutoLock guard(&lock_);
  const CDevBase* up = FindDevice(&CDevBase::IsOnline);
  const CDevBase* down = FindDevice(std::not_fn(&CDevBase::IsOnline));
  if (devices_.size() != 2 || up == nullptr || down == nullptr) return online;
  return Formatted(_T("%s(%s),%s(%s)"), online, up->GetDevIDNO(), Text(text::kOffline),
                   down->GetDevIDNO());
}

// Picking a device.

CDevBase* CVehicleBase::GetDevByIndex(int position) const {
  const CAutoLock guard(&lock_);
  return position >= 1 && position <= std::ssize(devices_) ? devices_[position - 1] : nullptr;
}

CDevBase* CVehicleBase::GetMainDev() const {
  CDevBase* flagged = FindDevice(&CDevBase::IsMainDev);
  return flagged ? flagged : GetDevByIndex(1);
}

CDevBase* CVehicleBase::GetNonVideoOrFirstDev() const {
  CDevBase* nonVideo = GetNonVideoDev();
  return nonVideo ? nonVideo : GetDevByIndex(1);
}

CDevBase* CVehicleBase::GetDevice(const char* idno) const {
  if (idno == nullptr) return nullptr;
  return FindDevice([wanted = std::string_view(idno)](const CDevBase& device) {
    return device.GetIDNOForChar() == wanted;
  });
}

CDevBase* CVehicleBase::FindDevByID(int id) const {
  return FindDevice([id](const CDevBase& device) { return device.GetID() == id; });
}

CDevBase* CVehicleBase::FindDevByChannel(int index) const {
  const unsigned number = static_cast<unsigned>(index) + 1;
  return FindDevice([number](const CDevBase& device) { return device.IsExistMoudleChn(number); });
}

CDevBase* CVehicleBase::FindDevByIOIn(unsigned number) const {
  return FindDevice([number](const CDevBase& device) { return device.IsExistMoudleIOIn(number); });
}

CDevBase* CVehicleBase::FindDevByIOOut(unsigned number) const {
  return FindDevice([number](const CDevBase& device) { return device.IsExistMoudleIOOut(number); });
}

CDevBase* CVehicleBase::GetOtherInTwoDev(const CDevBase* device) const {
  return FindDevice([device](const CDevBase& other) { return &other != device; });
}

CDevBase* CVehicleBase::GetNonVideoDev() const {
  return FindDevice(std::not_fn(&CDevBase::IsVideoDev));
}
CDevBase* CVehicleBase::GetNonProtocol6Dev() const {
  return FindDevice(std::not_fn(&CDevBase::CheckProtocol6));
}
CDevBase* CVehicleBase::GetVideoDev() const { return FindDevice(&CDevBase::IsVideoDev); }
CDevBase* CVehicleBase::GetTTSDev() const { return FindDevice(&CDevBase::IsSupportTTS); }
CDevBase* CVehicleBase::GetOilExpandDev() const {
  return FindDevice(&CDevBase::IsExistMoudleOilExpand100);
}
CDevBase* CVehicleBase::GetModuleBit1Dev() const { return FindDevice(&CDevBase::IsModuleBit1); }
CDevBase* CVehicleBase::GetModuleBit2Dev() const { return FindDevice(&CDevBase::IsModuleBit2); }
CDevBase* CVehicleBase::GetModuleBit4Dev() const { return FindDevice(&CDevBase::IsModuleBit4); }
CDevBase* CVehicleBase::GetModuleBit5Dev() const { return FindDevice(&CDevBase::IsModuleBit5); }
CDevBase* CVehicleBase::GetModuleBit6Dev() const { return FindDevice(&CDevBase::IsModuleBit6); }
CDevBase* CVehicleBase::GetModuleBit7Dev() const { return FindDevice(&CDevBase::IsModuleBit7); }
CDevBase* CVehicleBase::GetModuleBit8Dev() const { return FindDevice(&CDevBase::IsModuleBit8); }
CDevBase* CVehicleBase::GetModuleBit9Dev() const { return FindDevice(&CDevBase::IsModuleBit9); }
CDevBase* CVehicleBase::GetModuleBit10Dev() const { return FindDevice(&CDevBase::IsModuleBit10); }
CDevBase* CVehicleBase::GetProtocol6Dev() const { return FindDevice(&CDevBase::CheckProtocol6); }

// Asking all devices.

int CVehicleBase::IsOnline() const { return FindDevice(&CDevBase::IsOnline) != nullptr; }
int CVehicleBase::IsOnlineToday() const { return FindDevice(&CDevBase::IsOnlineToday) != nullptr; }
int CVehicleBase::IsLongOffline() const { return FindDevice(&CDevBase::IsLongOffline) != nullptr; }
int CVehicleBase::HasAnyDev() const { return FindDevice(&CDevBase::IsAnyDevice) != nullptr; }
int CVehicleBase::HasDvsDev() const { return FindDevice(&CDevBase::IsDvsType) != nullptr; }
int CVehicleBase::HasType4Dev() const { return FindDevice(&CDevBase::IsType4) != nullptr; }
int CVehicleBase::HasType2Protocol2Dev() const {
  return FindDevice(&CDevBase::IsType2Protocol2) != nullptr;
}
int CVehicleBase::HasType2OtherProtocolDev() const {
  return FindDevice(&CDevBase::IsType2OtherProtocol) != nullptr;
}
int CVehicleBase::HasProtocol6FactoryDevType3Dev() const {
  return FindDevice(&CDevBase::IsProtocol6FactoryDevType3) != nullptr;
}

int CVehicleBase::IsExistMoudleChn(unsigned position) const {
  return GetDevByIndex(static_cast<int>(position)) != nullptr;
}

int CVehicleBase::IsSameVideoKind() const {
  return GetVideoDev() == nullptr || GetNonVideoDev() == nullptr;
}

// Asking one device.

int CVehicleBase::IsChannelStatus(int index) const {
  const CDevFunc device = Hold(&CVehicleBase::FindDevByChannel, index);
  return !device.IsValid() || device.IsChannelStatus(index);
}

int CVehicleBase::IsChannelPTZStatus(int index) const {
  const CDevFunc device = Hold(&CVehicleBase::FindDevByChannel, index);
  return !device.IsValid() || device.IsChannelPTZStatus(index);
}

int CVehicleBase::IsVideoDevCostFlag() const {
  const CAutoLock guard(&lock_);
  const CDevBase* video = GetVideoDev();
  return video != nullptr && video->HasCostFlag();
}

int CVehicleBase::IsEnableOpenVedio(int& reason) const {
  const CAutoLock guard(&lock_);
  if (const CDevBase* video = GetVideoDev()) return video->IsEnableOpenVedio(reason);
  reason = video_refusal::kNoVideoDevice;
  return 0;
}

void CVehicleBase::SetOnline(int online) { Hold(&CVehicleBase::GetMainDev).SetOnline(online); }

template <class Result>
Result CVehicleBase::AskMainDev(Result (CDevBase::*question)() const) const {
  const CAutoLock guard(&lock_);
  const CDevBase* main = GetMainDev();
  return main ? (main->*question)() : Result{};
}

int CVehicleBase::GetMainDevID() const { return AskMainDev(&CDevBase::GetID); }
const char* CVehicleBase::GetMainDevIDNO() const { return AskMainDev(&CDevBase::GetIDNOForChar); }
CString CVehicleBase::GetDevIDNO() const { return AskMainDev(&CDevBase::GetDevIDNO); }
CString CVehicleBase::GetSim() const { return AskMainDev(&CDevBase::GetSim); }
int CVehicleBase::GetDevType() const { return AskMainDev(&CDevBase::GetDevType); }
int CVehicleBase::GetDevAttr() const { return AskMainDev(&CDevBase::GetLoginType); }
int CVehicleBase::GetProtocol() const { return AskMainDev(&CDevBase::GetProtocol); }
int CVehicleBase::GetFactoryType() const { return AskMainDev(&CDevBase::GetFactoryType); }
int CVehicleBase::IsFactoryType1() const { return AskMainDev(&CDevBase::IsFactoryType1); }
int CVehicleBase::IsFactoryType2() const { return AskMainDev(&CDevBase::IsFactoryType2); }
int CVehicleBase::IsFactoryType3() const { return AskMainDev(&CDevBase::IsFactoryType3); }
int CVehicleBase::IsFactoryType4() const { return AskMainDev(&CDevBase::IsFactoryType4); }
int CVehicleBase::IsFactoryType5() const { return AskMainDev(&CDevBase::IsFactoryType5); }
int CVehicleBase::IsFactoryType6() const { return AskMainDev(&CDevBase::IsFactoryType6); }
int CVehicleBase::IsFactoryType7() const { return AskMainDev(&CDevBase::IsFactoryType7); }
int CVehicleBase::IsFactoryType8() const { return AskMainDev(&CDevBase::IsFactoryType8); }
int CVehicleBase::IsFactoryType9() const { return AskMainDev(&CDevBase::IsFactoryType9); }
int CVehicleBase::IsFactoryType10() const { return AskMainDev(&CDevBase::IsFactoryType10); }
int CVehicleBase::IsFactoryType11() const { return AskMainDev(&CDevBase::IsFactoryType11); }
int CVehicleBase::IsFactoryType12() const { return AskMainDev(&CDevBase::IsFactoryType12); }
int CVehicleBase::IsFactoryType13() const { return AskMainDev(&CDevBase::IsFactoryType13); }
int CVehicleBase::IsFactoryType14() const { return AskMainDev(&CDevBase::IsFactoryType14); }
int CVehicleBase::IsProtocol6FactoryGroup() const {
  return AskMainDev(&CDevBase::IsProtocol6FactoryGroup);
}
