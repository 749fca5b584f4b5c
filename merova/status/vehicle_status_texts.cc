// The operations of vehicles and devices that need the status parser.

#include "common/language.h"
#include "merova/model/device.h"
#include "merova/model/text_ids.h"
#include "merova/model/vehicle.h"
#include "merova/settings/settings_store.h"
#include "merova/status/gps_status_parse.h"

int CDevBase::IsEnableOpenVedio(int& reason) const {
  if (!IsVideoDev()) {
    reason = video_refusal::kNoVideoDevice;
    return 0;
  }
  if (IsFlowAlarm() && CGPSStatusParse(GetVehiGps()).IsTollNetwork() &&
      merova::Settings().ReadIniInt(setting::kJudge3gNetwork) != 0) {
    reason = video_refusal::kDataAllowanceUsed;
    return 0;
  }
  return 1;
}

CString CVehicleBase::GetStateText() const {
  if (!IsOnline()) return Text(text::kOffline);
  const _tagGPSVehicleGps gps = CopyRunning().gps;
  const CDevFunc main = Hold(&CVehicleBase::GetMainDev);
  if (!CGPSStatusParse(gps).IsAlarmStatus(main.GetData())) return GetOnlineText();
  return DescribeDevices(Text(text::kInAlarm));
}

std::optional<_tagGPSVehicleGps> CVehicleBase::LiveVideoGps() const {
  const CAutoLock guard(&lock_);
  const CDevBase* video = IsOnline() ? GetVideoDev() : nullptr;
  return video ? std::optional(video->GetVehiGps()) : std::nullopt;
}

int CVehicleBase::IsDiskAlarm(CString& text) {
  text.Empty();
  const auto gps = LiveVideoGps();
  return gps && CGPSStatusParse(*gps).ParseIsDiskAlarm(this, text) && !text.IsEmpty();
}

int CVehicleBase::IsNoRecord(CString& text) {
  text.Empty();
  const auto gps = LiveVideoGps();
  return gps && CGPSStatusParse(*gps).ParseIsNoRecord(this, text);
}

CString CVehicleBase::GetSpeedDirectionText() const {
  if (!HasValidGpsTime()) return {};
  const _tagGPSVehicleGps gps = CopyRunning().gps;
  return CGPSStatusParse(gps).FormatGpsSpeedAndDirection();
}
