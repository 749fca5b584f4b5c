#include "merova/model/device_status.h"

#include <algorithm>
#include <span>

#include "common/calendar.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/time_texts.h"

namespace {

constexpr int64_t kSecondsPerHour = 3'600;
constexpr int kSecondsPerDay = 86'400;
constexpr int kWarningDays = 7;

int DaysLeft(const ServiceTerm& term) {
  SYSTEMTIME end = platform::ToLocalTime(term.baseTime);
  AddSystemTime(end, end, 0, 0, term.days);
  AddSystemTime(end, end, 0, std::max<int>(term.months, 0), 0);
  const int seconds = DiffSystemTimeSecond(end, platform::ToLocalTime(platform::UnixTime()));
  return seconds / kSecondsPerDay + (seconds > 0) - (seconds < 0);
}

}  // namespace

int64_t merova::LostAfterSeconds() {
  return Settings().ReadIniInt(setting::kDeviceLostHours) * kSecondsPerHour;
}

int64_t merova::SecondsSince(_tagGPSTime time) {
  return SystemTimeToTime(platform::LocalTime()) - SystemTimeToTime(Vonvert2SystemTime(time));
}

int CDevStatus::Update(const _GPSVehicleState* state, int checkTime) {
  if (state == nullptr) return 0;
  if (!first_ && checkTime && CompareGPSTimeEx(state->gps.time, state_.gps.time) <= 0) return 0;
  state_ = *state;
  first_ = false;
  updated_ = true;
  return 1;
}

int CDevStatus::IsEmptyGps() const {
  const auto afterTime = std::as_bytes(std::span(&state_.gps, 1)).subspan(sizeof(_tagGPSTime));
  return std::ranges::all_of(afterTime, [](std::byte byte) { return byte == std::byte{}; });
}

int CDevStatus::HasValidGpsTime() const { return state_.gps.time.IsSet() && !IsEmptyGps(); }

void CDevStatus::UpdateValidity(const _tagGPSDevInfo* record) {
  if (record == nullptr) return;
  if (IsSvrVerV7()) {
    validity_ = record->serviceState != 0 ? validity::kExpired : validity::kValid;
  } else if (record->term.limited != 1) {
    validity_ = validity::kValid;
  } else {
    daysLeft_ = DaysLeft(record->term);
    validity_ = daysLeft_ < 0               ? validity::kExpired
                : daysLeft_ <= kWarningDays ? validity::kEndingSoon
                                            : validity::kValid;
  }
}

void CDevStatus::GetValidity(int& state, int& days) const {
  state = validity_;
  days = daysLeft_;
}
