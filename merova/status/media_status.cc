// The media status: disks and signal, then the inputs and channels under the vehicle's names.

#include <algorithm>

#include "merova/model/abnormal_io.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/reporter.h"
#include "merova/status/status_sections.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"
#include "records/alarm_types.h"

namespace merova {
namespace {

// The type under which the user shields the fault of an input.
int InputAlarmType(int input) {
  constexpr int kFirstInputs = alarm_type::kInput8 - alarm_type::kInput1 + 1;
  return input + (input < kFirstInputs ? alarm_type::kInput1 : alarm_type::kInput9);
}

void AddInputs(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle, const StatusReport& report) {
  const auto name = [&](int input) { return report.Foreign(vehicle.GetIOInName(input)); };
  // Limited by the vehicle and by the record, so that the loop stays within both.
  const int count = std::min<int>(vehicle.GetIOInCount(), _tagGPSVehicleGps::kInputCount);
  // Drops bits of inputs that the vehicle does not have: with 4 inputs, 0x12 becomes 0x2.
  const uint32_t active = gps.ActiveInputs() & LowBits(count);
  for (int input = 0; input < count; ++input) {
    // Only an inactive input is checked for a fault; an active one is named in the list below.
    if (!HasBit(active, input) &&
        CVRQAbnormalIO::GetInstance()->IsAlarmStatusAbnormal(vehicle.GetID(), input)) {
      report.InsertAlarmStatus(InputAlarmType(input), name(input) + _T("故障"));  // "fault"
    }
  }
  AddStringStatus(report.status, LabelledIfAny(text::kActiveInputs, ListOfBits(active, name)),
                  kComma);
  // Written on every call, with `stop` set or not, and cleared when no input is active. The
  // vehicle thus holds the state of the record that was formatted last.
  vehicle.SetIOStatusAlarm(active != 0);
}

uint32_t ChannelsOf(CVehicleBase& vehicle) {
  return LowBits(std::min<int>(vehicle.GetChnCount(), _tagGPSVehicleGps::kChannelCount));
}

// Of those channels that the vehicle has.
CString ChannelNames(CVehicleBase& vehicle, uint32_t channels) {
  // Without a set bit, neither the channel count nor a name is asked for.
  if (channels == 0) return {};
  return ListOfBits(channels & ChannelsOf(vehicle),
                    [&vehicle](int channel) { return vehicle.GetChnName(channel); });
}

CString ChannelLine(TextId label, CVehicleBase& vehicle, uint32_t channels,
                    const StatusReport& report) {
  return LabelledIfAny(label, report.Foreign(ChannelNames(vehicle, channels)));
}

uint32_t IdleChannels(const _tagGPSVehicleGps& gps) {
  // The complement also sets bits beyond the vehicle's channels, which ChannelNames masks off.
  // With 4 channels and 0x5 recording, 0xA is left: channels 1 and 3. When no recording is
  // expected, no channel counts as idle.
  return (gps.status2 & gps_status2::kRecordingExpected) ? ~gps.RecordingChannels() : 0;
}

void AddVideoLoss(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle, const StatusReport& report) {
  AddStringStatus(report.status,
                  ChannelLine(text::kVideoLostChannels, vehicle, gps.VideoLostChannels(), report),
                  kComma);
}

void AddRecording(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle, const StatusReport& report) {
  AddStringStatus(report.status,
                  ChannelLine(text::kRecordingChannels, vehicle, gps.RecordingChannels(), report),
                  kComma);
  report.InsertAlarmStatus(alarm_type::kNotRecording,
                           ChannelLine(text::kIdleChannels, vehicle, IdleChannels(gps), report));
}

}  // namespace

void AddMediaStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter,
                    const StatusReport& report, CString& extra) {
  CDevBase* device = reporter.device();
  CVehicleBase* vehicle = reporter.vehicle();
  const CGPSStatusParse parser(gps);
  // IsRoadVehicle must imply a device, since the disk type is read from it without a null test.
  if (reporter.IsRoadVehicle()) {
    int diskAlarm = 0;
    // GetHDDStatus needs `diskAlarm`, but its value is not used here: Done() decides whether to go
    // on.
    parser.GetHDDStatus(report.status, report.alarm, device->GetDiskType(), vehicle, diskAlarm);
    if (report.Done()) return;
  }
  if (!report.stop && device != nullptr && device->IsVideoDev()) parser.Get3GSingal(report.status);
  // The rest needs the names and counts of a vehicle, so a device without one ends with its disks
  // and signal.
  if (vehicle == nullptr) return;

  // Puts `extra` in the place of the status text for the inputs and channels.
  const StatusReport values = report.Into(extra);
  // Comes before the test of `stop`, because a faulty input is an alarm.
  AddInputs(gps, *vehicle, values);
  if (report.stop) return;
  AddVideoLoss(gps, *vehicle, values);
  if (gps.status2 & gps_status2::kRecordingExpected) AddRecording(gps, *vehicle, values);
}

}  // namespace merova

using namespace merova;

void CGPSStatusParse::GetMediaStatusInfo(CDevBase* device, CString& status, CString& alarm,
                                         CString& extra, int /*unused*/, int stop) const {
  AddMediaStatus(*gps_, Reporter(device), {status, alarm, stop != 0}, extra);
}

void CGPSStatusParse::GetIOStatus(CVehicleBase* vehicle, CString& out, CString& alarm) const {
  if (vehicle != nullptr) AddInputs(*gps_, *vehicle, {out, alarm});
}

void CGPSStatusParse::GetVideoLostStatus(CVehicleBase* vehicle, CString& out) const {
  // AddVideoLoss adds its line to the first text; the second only fills the alarm's place.
  if (vehicle != nullptr) AddVideoLoss(*gps_, *vehicle, {out, out});
}

int CGPSStatusParse::IsVideoLost(CVehicleBase* vehicle) const {
  // Masked first, so with 4 channels a lone bit 4 (0x10) is no loss.
  return vehicle != nullptr && (gps_->VideoLostChannels() & ChannelsOf(*vehicle)) != 0;
}

void CGPSStatusParse::GetRecordStatus(CVehicleBase* vehicle, CString& out, CString& alarm,
                                      int namesOnly) const {
  if (vehicle == nullptr) return;
  if (namesOnly) {
    // This path passes on no alarm type, just the names.
    AddStringStatus(alarm, ChannelNames(*vehicle, IdleChannels(*gps_)), kComma);
  } else {
    // Works without the flag test of AddMediaStatus: when no recording is expected, the recording
    // channels are still listed and IdleChannels gives 0.
    AddRecording(*gps_, *vehicle, {out, alarm});
  }
}

int CGPSStatusParse::ParseIsNoRecord(CVehicleBase* vehicle, CString& names) const {
  CString recording;
  GetRecordStatus(vehicle, recording, names, /*namesOnly=*/1);
  // `names` is added to and not cleared, so text that the caller left in it also gives 1.
  // `recording` stays empty, as the names-only path does not write to it.
  return vehicle != nullptr && !names.IsEmpty();
}
