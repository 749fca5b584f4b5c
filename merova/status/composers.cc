// Chooses, by the kind of device and the other devices of its vehicle, which sections a status has
// and which record supplies each.

#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/reporter.h"
#include "merova/status/status_sections.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"

namespace merova {
namespace {

// Room that saves an output from growing piece by piece.
constexpr int kUsualLength = 100;

// A height of 0 counts as not reported, as does a satellite count of 0. The setting is read only
// for a height that could be shown.
void AddHeightAndSatellites(const _tagGPSVehicleGps& gps, CString& extra) {
  if (gps.height != 0 && Settings().ReadIniInt(setting::kShowHeight)) {
    AddStringStatus(extra, HeightWithLabel(gps), kComma);
  }
  if (gps.satellites > 0) {
    AddStringStatus(extra, Labelled(text::kSatellites, gps.satellites), kComma);
  }
}

// Returns a copy, so the record stays usable after the device handle passed in, often a temporary,
// is gone.
_tagGPSVehicleGps RecordOf(const CDevFunc& device, const _tagGPSVehicleGps& fallback) {
  return device.IsValid() ? device.GetVehiGps() : fallback;
}

// Two records may be at work here: one for the base sections and one for the media sections. With
// a single device both are `gps`. With several, the media come from the video device, and the base
// from another device if the vehicle mixes kinds.
void AddBaseAndMedia(const _tagGPSVehicleGps& gps, const Reporter& reporter, bool showTemperature,
                     const StatusReport& report, CString& extra) {
  CVehicleBase* vehicle = reporter.vehicle();
  const bool several = vehicle != nullptr && vehicle->GetDevCount() > 1;
  // Falls back to `gps` when the vehicle has several devices but no valid video device.
  const _tagGPSVehicleGps media =
      several ? RecordOf(vehicle->Hold(&CVehicleBase::GetVideoDev), gps) : gps;
  // `several` must be tested first, as it also guarantees that `vehicle` is not null.
  if (several && !vehicle->IsSameVideoKind()) {
    // In a mixed vehicle the media come first, so a stopping report can end on a media alarm
    // before the other device's record is even fetched.
    AddMediaStatus(media, reporter, report, extra);
    if (report.Done()) return;
    const _tagGPSVehicleGps base = RecordOf(vehicle->Hold(&CVehicleBase::GetNonVideoDev), gps);
    AddBaseStatus(base, reporter, showTemperature, report);
  } else {
    // If all is of one kind, the base uses the record that the caller gave, while the media still
    // use the video device's record.
    AddBaseStatus(gps, reporter, showTemperature, report);
    if (report.Done()) return;
    AddMediaStatus(media, reporter, report, extra);
  }
}

void AddRecorderStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter, bool showTemperature,
                       const StatusReport& report, CString& extra) {
  // Height and satellites are never alarms, so a report that stops at an alarm needs neither them
  // nor the room for long texts.
  if (!report.stop) {
    report.status.Preallocate(kUsualLength);
    extra.Preallocate(kUsualLength);
    AddHeightAndSatellites(gps, extra);
  }
  AddBaseAndMedia(gps, reporter, showTemperature, report, extra);
}

// Reports one device by its own record: base and media both come from `gps`, with no switch to the
// vehicle's other devices as in AddBaseAndMedia.
void AddOwnRecorderStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter,
                          const StatusReport& report, CString& extra) {
  if (reporter.device() == nullptr) return;
  AddHeightAndSatellites(gps, extra);
  AddBaseStatus(gps, reporter, /*showTemperature=*/false, report);
  // A device without video has no media of its own to show.
  if (reporter.device()->IsVideoDev()) AddMediaStatus(gps, reporter, report, extra);
}

// A known device decides for itself; with none, the installation's variant decides.
bool IsMobileTerminal(CDevBase* device) {
  return device ? device->IsType2Protocol2() : HasVariant(variant::kMobileTerminals);
}

}  // namespace

CString HeightWithLabel(const _tagGPSVehicleGps& gps) {
  return Text(text::kHeight) + _T(' ') + CGPSStatusParse(gps).FormatHeight2String();
}

void AddAllStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter, bool showTemperature,
                  const StatusReport& report, CString& extra) {
  // For a mobile terminal `extra` and `showTemperature` play no part.
  if (IsMobileTerminal(reporter.device())) {
    AddMobileStatus(gps, reporter, report);
  } else {
    AddRecorderStatus(gps, reporter, showTemperature, report, extra);
  }
}

void AddOwnStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter,
                  const StatusReport& report, CString& extra) {
  // A mobile terminal adds nothing here, where AddAllStatus would give it the short status.
  if (!IsMobileTerminal(reporter.device())) AddOwnRecorderStatus(gps, reporter, report, extra);
}

}  // namespace merova

using namespace merova;

void CGPSStatusParse::FormatStatus2String(CDevBase* device, CString& status, CString& alarm,
                                          CString& extra, int showTemperature, int stop) const {
  AddAllStatus(*gps_, Reporter(device), showTemperature, {status, alarm, stop != 0}, extra);
}

void CGPSStatusParse::FormatMDVRStatus2Str(CDevBase* device, CString& status, CString& alarm,
                                           CString& extra, int showTemperature, int stop) const {
  // Takes the recorder's path without asking whether the device is a mobile terminal, which
  // FormatStatus2String does ask.
  AddRecorderStatus(*gps_, Reporter(device), showTemperature, {status, alarm, stop != 0}, extra);
}

// The sections themselves leave out what does not apply to a person.
void CGPSStatusParse::FormatPeopleStatus2Str(CDevBase* device, CString& status, CString& alarm,
                                             CString& extra, int showTemperature, int stop) const {
  if (device == nullptr) return;
  const Reporter reporter(device);
  // Here the height and satellites also need a vehicle, a condition that AddRecorderStatus does
  // not make.
  if (reporter.vehicle() != nullptr && !stop) AddHeightAndSatellites(*gps_, extra);
  AddBaseAndMedia(*gps_, reporter, showTemperature, {status, alarm, stop != 0}, extra);
}

void CGPSStatusParse::FormatMobileStatus2Str(CDevMoblie* device, CString& status,
                                             CString& alarm) const {
  AddMobileStatus(*gps_, Reporter(device), {status, alarm});
}

void CGPSStatusParse::FormatMDVRStatus2StrEx(CDevBase* device, CString& status, CString& alarm,
                                             CString& extra) const {
  // Goes straight to the recorder's sections, while FormatDevStatus2Str first rules out mobile
  // terminals.
  AddOwnRecorderStatus(*gps_, Reporter(device), {status, alarm}, extra);
}

void CGPSStatusParse::FormatDevStatus2Str(CDevBase* device, CString& status, CString& alarm,
                                          CString& extra) const {
  AddOwnStatus(*gps_, Reporter(device), {status, alarm}, extra);
}
