// A vehicle's running state, its position and the address of that.

#include <algorithm>

#include "common/calendar.h"
#include "common/language.h"
#include "merova/model/clamp.h"
#include "merova/model/device.h"
#include "merova/model/text_ids.h"
#include "merova/model/vehicle.h"
#include "merova/settings/position_texts.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/time_texts.h"
#include "merova/storage/address_lookup.h"
#include "merova/storage/gps_convert.h"
#include "records/field_text.h"

namespace {

// A state without any of these says that the only disk is missing.
constexpr uint32_t kDiskReport =
    gps_status1::kDisk1State | gps_status1::kTwoDisks | gps_status1::kNoDiskInfo;
constexpr int kSecondsPerState = 60;

constexpr uint32_t kStaleAddressMs = 60'000;
constexpr int kToleratedParseFailures = 2;

bool HasDate(_tagGPSTime time) { return time.year != 0 || time.day != 0; }

// Null when neither is better than the vehicle's own state.
const _GPSVehicleState* BetterState(const CDevBase& video, const CDevBase& other) {
  const bool videoOnline = video.IsOnline() != 0;
  const bool sameOnline = videoOnline == (other.IsOnline() != 0);
  const bool videoPositioned = video.GetVehiGps().HasPosition();
  const bool otherPositioned = other.GetVehiGps().HasPosition();

  bool videoWins = false;
  if (videoPositioned != otherPositioned) {
    videoWins = videoPositioned;
  } else if (sameOnline) {
    videoWins = CompareGPSTimeEx(other.GetVehiGps().time, video.GetVehiGps().time) < 0;
  } else if (videoPositioned) {
    videoWins = videoOnline;
  } else {
    return nullptr;
  }
  return (videoWins ? video : other).GetVehiRunning();
}

}  // namespace

int CVehicleBase::UpdateVehiRunning(const _GPSVehicleState* state, int checkTime) {
  if (state == nullptr) return 0;
  const CAutoLock guard(&lock_);
  status_.Update(state, checkTime);

  CDevBase* sender = FindDevice([idno = FieldText(state->devIdno)](const CDevBase& device) {
    return platform::CompareNoCase(device.GetDevIDNOForChar(), idno) == 0;
  });
  if (sender == nullptr) return 0;
  if (!sender->UpdateVehiRunning(state, checkTime)) return 1;
  if (devices_.size() > 1 && !sender->IsVideoDev()) return 1;

  if ((state->gps.status1 & kDiskReport) != 0) {
    noDiskRun_ = {};
  } else {
    if (noDiskRun_.startTick == 0) noDiskRun_.startTick = platform::TickCount();
    ++noDiskRun_.states;
  }
  return 1;
}

int CVehicleBase::CheckStatusTimeout() const {
  const NoDiskRun run = Read(noDiskRun_);
  const int delay = merova::Settings().ReadIniInt(setting::kDiskAlarmSeconds);
  if (run.startTick == 0 || delay == 0) return 1;
  return int64_t{run.states} * kSecondsPerState >= int64_t{delay} + kSecondsPerState - 1 &&
         IsTickPassed(run.startTick, delay * 1000u);
}

const _GPSVehicleState* CVehicleBase::GetVehiRunning() const {
  const CAutoLock guard(&lock_);
  const CDevBase* video = devices_.size() > 1 ? GetVideoDev() : nullptr;
  const CDevBase* other = video ? GetOtherInTwoDev(video) : nullptr;
  const _GPSVehicleState* better = other ? BetterState(*video, *other) : nullptr;
  return better ? better : &status_.state();
}

_GPSVehicleState CVehicleBase::CopyRunning() const {
  const CAutoLock guard(&lock_);
  return *GetVehiRunning();
}

const _tagGPSVehicleGps& CVehicleBase::GetVehiGps() const { return GetVehiRunning()->gps; }

int CVehicleBase::GetVehiMapRunning(_GPSVehicleState* state) const {
  if (state == nullptr) return 0;
  *state = CopyRunning();
  CGpsConvert::GetInstance()->GPSConvert(coordinate_type::kDevice, &state->gps);
  return 1;
}

_tagGPSTime CVehicleBase::GetVehiTime() const { return CopyRunning().gps.time; }
int CVehicleBase::HasValidGpsTime() const { return HasDate(GetVehiTime()); }

CString CVehicleBase::GetVehiTimeText() const {
  const _tagGPSTime time = GetVehiTime();
  return HasDate(time) ? FormatGpsTime(time) : CString();
}

int CVehicleBase::GetUpdateVehiRunning() const {
  const CAutoLock guard(&lock_);
  return status_.updated();
}

void CVehicleBase::SetUpdateVehiRunning(int unused) {
  const CAutoLock guard(&lock_);
  status_.ClearUpdated(unused);
}

int CVehicleBase::IsRunningValid() const {
  const CAutoLock guard(&lock_);
  return status_.HasValidGpsTime();
}

int CVehicleBase::GetLostInfo(_tagGPSTime& time, int& seconds) const {
  const int64_t limit = merova::LostAfterSeconds();
  if (limit <= 0 || !IsRunningValid() || IsOnline()) return 0;
  const _tagGPSTime reported = GetVehiTime();
  const int64_t silence = merova::SecondsSince(reported);
  if (silence <= limit) return 0;
  time = reported;
  seconds = merova::ClampToInt(silence);
  return 1;
}

int CVehicleBase::GetPeopleGpsValue() const { return CopyRunning().gps.recorderSpeed; }

int CVehicleBase::IsPeopleGpsValueSet() const {
  if (!IsSupportSvrPeople()) return 0;
  const _tagGPSVehicleGps gps = CopyRunning().gps;
  const bool isPercentage = gps.recorderSpeed >= 1 && gps.recorderSpeed <= 100;
  return isPercentage || (gps.status2 & gps_status2::kPoliceAlarm) != 0;
}

// A lookup may be slow, so no lock is held during one.

CString CVehicleBase::GetGPSAddress() {
  const _tagGPSVehicleGps gps = CopyRunning().gps;
  CString address;
  CString city;
  const bool found = CGPSAddreeParseManager::GetInstance()->GetGPSAddressCity(
      gps.longitude, gps.latitude, address, city, /*queue=*/1, /*track=*/0, /*showCoordinates=*/0);

  CAutoLock guard(&lock_);
  if (!found && !address_.IsEmpty()) {
    if (addressFailureTick_ == 0) addressFailureTick_ = platform::TickCount();
    if (!IsTickPassed(addressFailureTick_, kStaleAddressMs)) return address_;
    address_.Empty();
    city_.Empty();
    addressFailureTick_ = 0;
  } else if (found) {
    address_ = std::move(address);
    city_ = std::move(city);
    addressFailureTick_ = 0;
  }
  if (!address_.IsEmpty()) return address_;
  guard.Release();
  return FormatGPSToStrEx(gps.longitude, gps.latitude);
}

CString CVehicleBase::GetGPSCity() {
  const _tagGPSVehicleGps gps = CopyRunning().gps;
  if (gps.IsLastKnownPosition()) return Text(text::kNoPosition);
  CString city = Read(city_);
  if (city.IsEmpty()) {
    CGPSAddreeParseManager::GetInstance()->GetGPSCityEx(gps.longitude, gps.latitude, city);
    if (city.IsEmpty()) return Text(text::kNoPosition);
    SetGPSCity(city);
  }
  return city;
}

void CVehicleBase::SetGPSAddress(TextArg address) { Write(address_, CString(address)); }
void CVehicleBase::SetGPSCity(TextArg city) { Write(city_, CString(city)); }

void CVehicleBase::SetParseAddressSuc(int succeeded) {
  const CAutoLock guard(&lock_);
  parseFailures_ = succeeded ? 0 : std::min(parseFailures_, kToleratedParseFailures) + 1;
  if (parseFailures_ > kToleratedParseFailures) address_.Empty();
}

int CVehicleBase::IsParseAddressSuc() const { return Read(parseFailures_) == 0; }

void CVehicleBase::SetParseAddressGps(int longitude, int latitude) {
  Write(parsePosition_, {longitude, latitude});
}

int CVehicleBase::IsParseAddressGpsSame(int longitude, int latitude) const {
  return Read(parsePosition_) == std::pair(longitude, latitude);
}
