// The pieces that the tooltips share with the host's own displays.

#include "merova/model/device_kinds.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/reporter.h"
#include "merova/status/status_sections.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"

namespace merova {

// The setting decides whose state is shown: that of the reporting device, from this record alone,
// or that of the vehicle and its main device, from all records that fit. In both cases the
// connection is added before the sections, because the network text is appended and would
// otherwise stand behind them.
void AddTooltipStatus(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle, const Reporter& reporter,
                      bool track, const StatusReport& report, CString& extra) {
  const CGPSStatusParse parser(gps);
  const auto addConnection = [&](int online, const CDevFunc& device) {
    // A track shows past positions, which the present connection says nothing about.
    if (track) return;
    parser.FormatOnlineStatus(report.status, online);
    parser.FormatNetworkStatus(device.GetData(), report.status);
  };
  if (Settings().ReadIniInt(setting::kStatusByDevice)) {
    // Leaves the whole function, so the ride status below is not added either.
    if (reporter.device() == nullptr) return;
    addConnection(reporter.device()->IsOnline(), reporter.device());
    AddOwnStatus(gps, reporter, report, extra);
  } else {
    // The handle from Hold is a temporary that lasts until the call returns, which covers the use
    // of its pointer inside addConnection.
    addConnection(vehicle.IsOnline(), vehicle.Hold(&CVehicleBase::GetMainDev));
    AddAllStatus(gps, reporter, /*showTemperature=*/false, report, extra);
  }
  if (HasVariant(variant::kRideStatus)) {
    CString ride;
    parser.FormatRideStatus2Str(ride);
    AddStringStatus(report.status, ride, kComma);
  }
}

CString WithPhone(const CString& driver, const CString& phone) {
  // A number without a name is dropped, not shown alone; a name without a number is returned
  // without brackets.
  if (driver.IsEmpty() || phone.IsEmpty()) return driver;
  return Formatted(_T("%s(%s: %s)"), driver, Text(text::kPhoneLabel), phone);
}

CString DriverPhoneOf(const CDevBase& device) {
  const auto* recorder = dynamic_cast<const CDevMDVR*>(&device);
  // The cast gives null for a device of another kind, which then has an empty number.
  return recorder ? recorder->GetExtraStatusText() : CString();
}

}  // namespace merova

using namespace merova;

void CGPSStatusParse::GetVehicleGpsStatus(CVehicleBase* vehicle, CDevBase* device, int track,
                                          CString& status, CString& alarm, CString& extra,
                                          CString& /*unused1*/, CString& /*unused2*/,
                                          CString& /*unused3*/) const {
  if (vehicle == nullptr) return;
  // The report keeps its defaults: html is false, so Foreign leaves names unescaped, and stop is
  // false, so Done never reports an early end. The device may be null, as Reporter allows for
  // that.
  AddTooltipStatus(*gps_, *vehicle, Reporter(device), track, {status, alarm}, extra);
}

void CGPSStatusParse::FormatOnlineStatus(CString& status, int online) const {
  // Placed in front of what is already there, with no separator added.
  status = Text(online ? text::kOnline : text::kOffline) + status;
}

void CGPSStatusParse::FormatNetworkStatus(CDevBase* device, CString& status) const {
  if (device && device->IsVideoDev()) AddStringStatus(status, GetNetWorkStatus(), kCommaBlank);
}

// Appends to `info` and also returns it. Without a vehicle the caller's text comes back unchanged.
CString CGPSStatusParse::GetDriverInfoEx(CDevBase* device, CString& info) const {
  const Reporter reporter(device);
  // The pointer is good for as long as `reporter` exists, since that object holds the vehicle.
  const CVehicleBase* vehicle = reporter.vehicle();
  if (vehicle == nullptr) return info;

  if (const CString name = vehicle->GetDriverNameEx(); !name.IsEmpty()) {
    AddStringStatus(info,
                    Labelled(text::kDriverNameLabel, WithPhone(name, vehicle->GetVehiInfoText2())),
                    kComma);
  }
  const auto add = [&info](TextId label, const CString& value) {
    // Tested here because WithDetail would return the bare label for an empty value.
    if (!value.IsEmpty()) AddStringStatus(info, WithDetail(Text(label), value), kComma);
  };
  add(text::kDriverIdLabel, vehicle->GetDriverID());
  add(text::kLicenceLabel, vehicle->GetLicense());
  add(text::kOrganisationLabel, vehicle->GetOrgName());
  return info;
}

CString CGPSStatusParse::FormatDevOtherStatus(CDevBase* device) const {
  if (device == nullptr || device->IsType2Protocol2()) return {};
  CString out;
  if (const auto* recorder = dynamic_cast<const CDevMDVR*>(device)) {
    out = LabelledIfAny(text::kDriverLabel,
                        WithPhone(recorder->GetOtherStatusText(), recorder->GetExtraStatusText()));
  }
  // Asked of every device that gets this far, not only of recorders, so the fuel text can appear
  // without a driver.
  if (device->IsModuleBit7()) {
    out += Labelled(text::kFuelLabel, FormatYouliang2String(device->IsExistMoudleOilExpand100()));
  }
  return out;
}
