// How CMgrDevImg chooses states and indexes. The lists are filled in device_image_lists.cc.

#include "merova/ui/device_images.h"

#include "merova/model/device.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"
#include "merova/status/gps_status_parse.h"
#include "merova/ui/image_layout.h"

using namespace merova::image_layout;

namespace {

constexpr int kChuanUser = 2;
constexpr int kChuanUserOnline = 3;

bool IsSet(int settingId) { return merova::Settings().ReadIniInt(settingId) != 0; }

bool IsImageState(int state) { return state >= 0 && state < std::ssize(kStateImages); }

// What a device or a vehicle last reported.
class Report {
 public:
  explicit Report(CDevBase& device) : gps_(device.GetVehiGps()), device_(&device) {}
  explicit Report(const CVehicleBase& vehicle)
      : gps_(vehicle.CopyRunning().gps),
        mainDevice_(vehicle.Hold(&CVehicleBase::GetMainDev)),
        device_(mainDevice_.GetData()),
        inputAlarm_(vehicle.GetIOStatusAlarm() != 0) {}

  // The state that matters most, for one that is online.
  int State() const {
    if (ShowsInput()) return image_state::kInputActive;
    if (!HasPosition()) return image_state::kNoPosition;
    return HasAlarm() ? image_state::kAlarm : MotionState();
  }

  void WriteStates(bool online, int* states) const {
    *states++ = online ? image_state::kOnline : image_state::kOffline;
    if (ShowsInput()) *states++ = image_state::kInputActive;
    if (!HasPosition()) {
      *states = image_state::kNoPosition;
      return;
    }
    if (HasAlarm()) *states++ = image_state::kAlarm;
    if (const int motion = MotionState(); motion != image_state::kOnline) *states = motion;
  }

 private:
  bool ShowsInput() const {
    return (gps_.ActiveInputs() != 0 || (gps_.status3 & gps_status3::kFurtherInputs) != 0) &&
           IsSet(setting::kIoNamesEnabled);
  }
  bool HasPosition() const { return CGPSStatusParse(gps_).RegetValidStatus(); }
  bool HasAlarm() const { return inputAlarm_ || CGPSStatusParse(gps_).IsAlarmStatus(device_); }
  int MotionState() const {
    if (!gps_.IsStopped()) return image_state::kOnline;
    if (!gps_.IsAccOn() || IsOnlySupportSvrPeople() || IsSet(setting::kFennickMode)) {
      return image_state::kStoppedAccOff;
    }
    return gps_.hasParkingTime ? image_state::kOnline : image_state::kStoppedAccOn;
  }

  const _tagGPSVehicleGps gps_;
  const CDevFunc mainDevice_;  // keeps a vehicle's device alive
  CDevBase* const device_;
  const bool inputAlarm_ = false;
};

}  // namespace

int CMgrDevImg::UpdateDeviceTypeCount() {
  if (typeCount_ == 0) typeCount_ = merova::Settings().ReadIniInt(setting::kDeviceImageTypeCount);
  return typeCount_;
}

int CMgrDevImg::GetDevCurState(CDevBase* device) {
  return device && device->IsOnline() ? Report(*device).State() : image_state::kOffline;
}

int CMgrDevImg::GetVehiCurState(CVehicleBase* vehicle) {
  if (vehicle == nullptr) return image_state::kOffline;
  int state = vehicle->IsOnline() ? Report(*vehicle).State() : image_state::kOffline;
  if (state == image_state::kNoPosition && merova::HasVariant(variant::kNoPlayback) &&
      IsSet(setting::kNoGpsKeepsState)) {
    state = vehicle->GetVehiState();
  }
  vehicle->SetVehiState(state);
  return state;
}

void CMgrDevImg::GetDevCurState(CDevBase* device, int* states) {
  if (device && states) Report(*device).WriteStates(device->IsOnline(), states);
}

void CMgrDevImg::GetVehiCurState(CVehicleBase* vehicle, int* states) {
  if (vehicle && states) Report(*vehicle).WriteStates(vehicle->IsOnline(), states);
}

int CMgrDevImg::ConvertState2MapImg(int state) {
  return IsImageState(state) ? kStateImages[state].mapImage : -1;
}

int CMgrDevImg::GetDevMapImg(CDevBase* device) {
  return ConvertState2MapImg(GetDevCurState(device));
}

int CMgrDevImg::GetVehiMapImg(CVehicleBase* vehicle) {
  return ConvertState2MapImg(GetVehiCurState(vehicle));
}

int CMgrDevImg::TreeIcon(const CVehicleBase* vehicle, int state) {
  int block = vehicle ? vehicle->GetVehiAttrByte() - 1 : 0;
  if (vehicle && vehicle->IsPeopleType5()) {
    // Login types count from 1; a terminal without one is shown as the first kind.
    const int loginType = vehicle->GetDevAttr();
    if (loginType >= 0 && loginType <= kTerminalKindCount) {
      block = UpdateDeviceTypeCount() + std::max(loginType - 1, 0);
    }
  }
  return kFirstTreeBlock + block * kTreeBlockSize + state;
}

int CMgrDevImg::GetVehiIcon(CVehicleBase* vehicle) {
  return TreeIcon(vehicle, GetVehiCurState(vehicle));
}

int CMgrDevImg::GetDevIcon(CDevBase* device) {
  if (device == nullptr) return 0;
  const CVehicleFunc vehicle = merova::Registry().FindVechicleFromDevID(device->GetID());
  return vehicle.IsValid() ? TreeIcon(vehicle.GetData(), GetDevCurState(device)) : 0;
}

int CMgrDevImg::GetChnIcon(int shouldRecord, int recording, int viewed) {
  using namespace tree_image;
  if (shouldRecord) return recording ? kChannelRecording : kChannelRecordingFailed;
  return viewed ? kChannelViewed : kChannel;
}

int CMgrDevImg::GetChuanUserImg(int online) { return online ? kChuanUserOnline : kChuanUser; }

int CMgrDevImg::FirstDispatchChannel() {
  return kFirstDeviceBlock + kDeviceBlockSize * UpdateDeviceTypeCount();
}

int CMgrDevImg::GetDispatchImg(int kind, int state, int devType) {
  using namespace dispatch_image;
  switch (kind) {
    case kPc:
      return GetDispatchImg2(kPcBlock, state);
    case kWeb:
      return GetDispatchImg2(kWebBlock, state);
    case kAndroid:
      return GetDispatchImg2(kAndroidBlock, state);
    case kIos:
      return GetDispatchImg2(kIosBlock, state);
    case kDevice:
      return GetDispatchImg2(kFirstDeviceBlock + kDeviceBlockSize * (devType - 1), state);
  }
  if (kind >= kChannel && kind <= kLastChannel) return FirstDispatchChannel() + kind - kChannel;
  return IsDispatchGroupImg(kind) ? kind : kRoot;
}

int CMgrDevImg::GetDispatchImg2(int base, int state) {
  if (IsImageState(state)) return base + kStateImages[state].dispatchOffset;
  const bool isMemberState = state >= member_state::kOnline && state <= member_state::kTalking;
  return isMemberState ? base + state - member_state::kOnline : base;
}

int CMgrDevImg::IsDispatchGroupImg(int index) {
  return index >= dispatch_image::kGroup && index <= dispatch_image::kLastGroup;
}

int CMgrDevImg::IsDispatchMemberImg(int index) {
  return index > dispatch_image::kLastGroup && index < FirstDispatchChannel();
}
