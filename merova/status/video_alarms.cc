// The JT/T 1078 video alarms, with the channels and storage units that the extension block names.

#include "merova/status/gps_status_parse.h"
#include "merova/status/mgr_jtt.h"
#include "merova/status/status_sections.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"
#include "records/alarm_types.h"

namespace merova {
namespace {

constexpr int kLongestChannelLine = 40;

// Bits of the storage faults.
constexpr uint32_t kDisk1Unit = 1u << 0;
constexpr uint32_t kDisk2Unit = 1u << 1;

const CMgrJTT& Jtt() { return *CMgrJTT::GetInstance(); }

// Both kinds of block in one form; all zero without such a block.
GpsVideoBlock DetailsOf(const _tagGPSVehicleGps& gps) {
  if (gps.extensionType == gps_extension::kVideo) return gps.extension.video;
  if (gps.extensionType != gps_extension::kActiveSafety) return {};
  const GpsSafetyBlock& safety = gps.extension.safety;
  return {.lostChannels = safety.lostChannels,
          .occludedChannels = safety.occludedChannels,
          .storageFaults = safety.storageFaults};
}

CString InBrackets(const CString& detail) { return WithDetail({}, detail); }

CString ChannelDetail(const CString& list) {
  if (list.GetLength() <= kLongestChannelLine) return InBrackets(list);
  const int half = list.GetLength() / 2;
  return InBrackets(list.Left(half) + _T("</br>") + list.Mid(half));
}

// Those of the faults that the user's disk shields cover.
uint32_t ShieldedFaults(uint32_t faults) {
  return faults & ((IsShielded(alarm_type::kDisk1) ? kDisk1Unit : 0) |
                   (IsShielded(alarm_type::kDisk2) ? kDisk2Unit : 0));
}

// A fault that names no unit cannot be shielded.
bool IsStorageAlarm(uint32_t faults, uint32_t shielded) {
  return faults == 0 || faults != shielded;
}

CString StorageFaultText(uint32_t faults) {
  CString units = Jtt().GetMainStorage(faults);
  AddStringStatus(units, Jtt().GetDisasterRecoveryStorage(faults), kComma);
  return WithDetail(Text(text::kStorageFault), units);
}

void AddStorageFault(uint32_t faults, const StatusReport& report) {
  const uint32_t shielded = ShieldedFaults(faults);
  if (shielded != 0) AddStringStatus(report.status, StorageFaultText(shielded), kComma);
  if (IsStorageAlarm(faults, shielded)) {
    AddStringStatus(report.alarm, StorageFaultText(faults & ~shielded), kComma);
  }
}

void AddVideoAlarm(uint32_t flag, const GpsVideoBlock& details, uint32_t channels,
                   const StatusReport& report) {
  using namespace alarm_type;
  switch (flag) {
    case gps_status2::kVideoLost:
      return report.AddAlarmStatus(
          kVideoLost, ChannelDetail(Jtt().GetVideoLostString(details.lostChannels & channels)));
    case gps_status2::kVideoOccluded:
      return report.AddAlarmStatus(
          kVideoOccluded,
          ChannelDetail(Jtt().GetVideoMaskString(details.occludedChannels & channels)));
    case gps_status2::kStorageFault:
      return AddStorageFault(details.storageFaults, report);
    case gps_status2::kOtherVideoFault:
      return report.AddAlarmStatus(EndOf(kOtherVideoFault));
    case gps_status2::kAbnormalDriving:
      return report.AddAlarmStatus(
          EndOf(kAbnormalDriving),
          InBrackets(Jtt().GetAbnormalDrive(details.abnormalDriving, details.fatigueDegree)));
    case gps_status2::kFurtherVideoAlarm:
      return report.AddAlarmStatus(EndOf(kFurtherVideoAlarm));
  }
}

}  // namespace

void AddVideoAlarms(const _tagGPSVehicleGps& gps, int channelCount, const StatusReport& report) {
  for (uint32_t flag = gps_status2::kVideoLost; flag <= gps_status2::kFurtherVideoAlarm;
       flag <<= 1) {
    if (!(gps.status2 & flag)) continue;
    AddVideoAlarm(flag, DetailsOf(gps), LowBits(channelCount), report);
    if (report.Done()) return;
  }
}

}  // namespace merova

using namespace merova;

void CGPSStatusParse::GetVideo1078Status(CString& status, CString& alarm, int channelCount,
                                         int stop) const {
  AddVideoAlarms(*gps_, channelCount, {status, alarm, stop != 0});
}

int CGPSStatusParse::IsVideo1078Lost() const {
  return (gps_->status2 & gps_status2::kVideoLost) != 0;
}

int CGPSStatusParse::IsVideo1078Mask() const {
  return (gps_->status2 & gps_status2::kVideoOccluded) != 0;
}

int CGPSStatusParse::IsVideo1078OtherAlarm() const {
  return (gps_->status2 & gps_status2::kOtherVideoFault) != 0;
}

int CGPSStatusParse::IsVideo1078DiskError() const {
  if (!(gps_->status2 & gps_status2::kStorageFault)) return 0;
  const uint32_t faults = DetailsOf(*gps_).storageFaults;
  return IsStorageAlarm(faults, ShieldedFaults(faults));
}

CString CGPSStatusParse::GetVideo1078DiskError() const {
  return IsVideo1078DiskError() ? StorageFaultText(DetailsOf(*gps_).storageFaults) : CString();
}
