#include "merova/settings/layout_switches.h"

#include <cstring>

#include "merova/settings/app_info.h"
#include "merova/settings/privileges.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"

using merova::HasVariant;
using merova::Settings;

namespace {

bool MayUse(int id) { return CUserPrivilegeManger::GetInstance()->IsPrivilege(id) != 0; }

bool IsShielded(int id) { return CUserPrivilegeManger::GetInstance()->IsPrivilegeShield(id) != 0; }

int UnlessVariant(int bit, int answer) { return HasVariant(bit) ? 0 : answer; }

}  // namespace

CLayoutMgr::CLayoutMgr() {
  std::memset(&functions_, 1, sizeof functions_);
  functions_.report = 0;
  functions_.reserved = 0;
}

CLayoutMgr::CLayoutMgr(const CLayoutMgr& other)
    : CStaticObject(), view_(other.view_), functions_(other.functions_) {}

CLayoutMgr& CLayoutMgr::operator=(const CLayoutMgr& other) {
  view_ = other.view_;
  functions_ = other.functions_;
  return *this;
}

CLayoutMgr::~CLayoutMgr() = default;

void CLayoutMgr::SetClientFunction(const _tagClientFunction* functions) {
  if (functions == nullptr) return;
  functions_ = *functions;
  Init();
}

void CLayoutMgr::GetClientFunction(_tagClientFunction** functions) {
  if (functions != nullptr) *functions = &functions_;
}

void CLayoutMgr::Init() {
  using namespace layout_type;
  const int stored = view_.layout = Settings().ReadIniInt(setting::kLayout);
  if (HasVariant(variant::kPersonnel) && (stored == kNoVideo || stored == kDefault)) return;

  const bool hasBoth = stored == kCombined || stored == kDefault;
  if (!IsShowMapButton() && (hasBoth || stored == kNoVideo)) {
    view_.layout = kNoMap;
  } else if (!IsShowRealVideo() && (hasBoth || stored == kNoMap)) {
    view_.layout = kNoVideo;
  }

  if (HasVariant(variant::kMobileTerminals)) {
    view_.layout = kNoVideo;
    functions_.deviceStatus = functions_.ptz = functions_.colorControl = 0;
    functions_.talkback = functions_.audioMonitor = functions_.broadcast = 0;
  }
}

void CLayoutMgr::SetCurLayoutType(int type, int subType) {
  view_.layout = type;
  view_.subLayout = subType;
}

int CLayoutMgr::IsMDVRDevValid() const { return functions_.mdvrDevices; }

int CLayoutMgr::IsDVSDevValid() const {
  return UnlessVariant(variant::kRecordersOnly, functions_.dvsDevices);
}

int CLayoutMgr::IsMoblieDevValid() const {
  return UnlessVariant(variant::kRecordersOnly, functions_.mobileDevices);
}

int CLayoutMgr::IsWifiSvrValid() const {
  return UnlessVariant(variant::kRecordersOnly, functions_.wifiServer);
}

int CLayoutMgr::IsShowBroadcast() const {
  return HasVariant(variant::kMultiPicture) || HasVariant(variant::kPersonnel)
             ? 0
             : functions_.broadcast;
}

int CLayoutMgr::IsShowReport() const {
  return UnlessVariant(variant::kPersonnel, functions_.report);
}

int CLayoutMgr::IsShowTrack() const {
  return !HasVariant(variant::kMultiPicture) && functions_.track && MayUse(privilege::kTrack);
}

int CLayoutMgr::IsShowRealMap() const {
  return !HasVariant(variant::kMultiPicture) && IsShowPlaybackMap();
}

int CLayoutMgr::IsShowPlaybackMap() const { return functions_.map && MayUse(privilege::kMap); }

int CLayoutMgr::IsShowTrackMap() const { return IsShowPlaybackMap(); }

int CLayoutMgr::IsShowPTZ() const { return functions_.ptz && MayUse(privilege::kPtz); }

int CLayoutMgr::IsShowColor() const {
  return functions_.colorControl && !IsShielded(privilege::kColorControl);
}

int CLayoutMgr::IsShowTalkback() const {
  return functions_.talkback && MayUse(privilege::kTalkback);
}

int CLayoutMgr::IsShowAudioMonitor() const {
  return functions_.audioMonitor && MayUse(privilege::kAudioMonitor);
}

int CLayoutMgr::IsShowDevStatus() const {
  return HasVariant(variant::kAlwaysDeviceStatus) ||
         (functions_.deviceStatus && !IsShielded(privilege::kDeviceStatus));
}

int CLayoutMgr::IsShowRealVideo() const {
  return !HasVariant(variant::kMobileTerminals) && MayUse(privilege::kRealVideo);
}

int CLayoutMgr::IsShowPlayback() const {
  return !HasVariant(variant::kMobileTerminals) && !HasVariant(variant::kNoPlayback) &&
         MayUse(privilege::kPlayback);
}

int CLayoutMgr::IsShowCallStatus() const { return HasVariant(variant::kMobileTerminals); }

int CLayoutMgr::IsShowAlarmShield() const {
  return !HasVariant(variant::kNoAlarmShield) && MayUse(privilege::kAlarmShield);
}

int CLayoutMgr::IsShowMultiPicture() const {
  return HasVariant(variant::kMultiPicture) && !IsShielded(privilege::kMultiPicture);
}

int CLayoutMgr::IsShowMapButton() const {
  return !HasVariant(variant::kPersonnel) && (IsShowRealMap() || IsShowMultiPicture());
}

int CLayoutMgr::IsShowVoipDlg() const {
  return !HasVariant(variant::kRecordersOnly) && !HasVariant(variant::kMultiPicture) &&
         (IsShowTalkback() || IsShowAudioMonitor() || IsShowBroadcast() || IsShowCallStatus());
}

int CLayoutMgr::IsEnableChildUser() const {
  return (functions_.flags & _tagClientFunction::kChildUsers) != 0;
}

int CLayoutMgr::IsEnableCheckPost() const {
  return (functions_.flags & _tagClientFunction::kCheckPosts) != 0;
}

int CLayoutMgr::IsEnableGSensor() const {
  return CMgrAppInfo::GetInstance()->IsTestIP() ||
         (functions_.flags & _tagClientFunction::kGSensor) != 0;
}

int CLayoutMgr::IsShowPaneNav() const {
  return !HasVariant(variant::kRecordersOnly) &&
         Settings().ReadIniInt(setting::kShowPaneNavigator) != 0 &&
         (IsShowPTZ() || IsShowColor() || IsShowVoipDlg() || IsShowDevStatus());
}

void CLayoutMgr::SetShowPaneNav() {
  Settings().WriteIniInt(setting::kShowPaneNavigator,
                         Settings().ReadIniInt(setting::kShowPaneNavigator) == 0);
}
