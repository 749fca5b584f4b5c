// The parser's construction and its predicates. The texts are in the files of their topics.

#include "merova/status/gps_status_parse.h"

#include "merova/model/device.h"
#include "merova/status/text_lists.h"

namespace {

// Bit n: network type n.
constexpr uint32_t kMeteredNetworks = 1u << 0 | 1u << 3;

}  // namespace

int IsValidGPSState(const _tagGPSVehicleGps* gps) { return CGPSStatusParse(gps).IsValidGPS(); }

int IsValidLastGPSState(const _tagGPSVehicleGps* gps) {
  return CGPSStatusParse(gps).IsValidLastGPS();
}

// Like the reference constructor, this leaves gps_ pointing at a record in every case, which is
// why the members use it without a null test.
CGPSStatusParse::CGPSStatusParse(const _tagGPSVehicleGps* gps)
    : gps_(gps ? gps : &merova::kZeroGps) {}

int CGPSStatusParse::IsValidGPS() const { return gps_->HasPosition(); }

int CGPSStatusParse::IsValidLastGPS() const { return gps_->IsLastKnownPosition(); }

int CGPSStatusParse::RegetValidStatus() const { return IsValidGPS() && !IsValidLastGPS(); }

int CGPSStatusParse::IsStopAndAccOn() const {
  return RegetValidStatus() && gps_->IsStopped() && gps_->IsAccOn();
}

int CGPSStatusParse::IsStopAndAccOff() const {
  return RegetValidStatus() && gps_->IsStopped() && !gps_->IsAccOn();
}

int CGPSStatusParse::IsTollNetwork() const {
  // The type is used as a bit number: types 0 and 3 match, 1 and 2 do not.
  return merova::HasBit(kMeteredNetworks, gps_->networkType);
}

int CGPSStatusParse::IsAlarmStatus(CDevBase* device) const {
  if (device == nullptr) return 0;
  CString status, alarm, extra;
  // Runs the full composer for its alarm text alone and drops the rest. As a composer it can still
  // store state in the device and its vehicle, so this is more than a plain query.
  FormatStatus2String(device, status, alarm, extra, /*showTemperature=*/0, /*stop=*/1);
  return !alarm.IsEmpty();
}

int CGPSStatusParse::SGetDevStatus(int inAlarm, CDevBase* device) const {
  if (device == nullptr) return 0;
  // Offline comes before everything else, even `inAlarm`.
  return device->IsOnline() ? SGetDevStatusNoOnline(inAlarm) : device_status::kOffline;
}

int CGPSStatusParse::SGetDevStatusNoOnline(int inAlarm) const {
  // The order of the tests is the priority. A stopped vehicle without a position gives
  // kNoPosition, and an alarm hides both. A last known position is not excluded here, unlike in
  // IsStopAndAccOn.
  if (inAlarm) return device_status::kAlarm;
  if (!IsValidGPS()) return device_status::kNoPosition;
  if (!gps_->IsStopped()) return device_status::kMoving;
  return gps_->IsAccOn() ? device_status::kStoppedAccOn : device_status::kStoppedAccOff;
}
