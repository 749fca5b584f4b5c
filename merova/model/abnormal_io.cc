#include "merova/model/abnormal_io.h"

#include "common/calendar.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/time_texts.h"

namespace {

constexpr int kVehicleIdBits = 28;
constexpr int64_t kSecondsPerHour = 3'600;

bool IsCalendarTime(const SYSTEMTIME& time) {
  FILETIME unused{};
  return SystemTimeToFileTime(&time, &unused);
}

}  // namespace

CVRQAbnormalIO::CVRQAbnormalIO() = default;
CVRQAbnormalIO::~CVRQAbnormalIO() = default;

uint32_t CVRQAbnormalIO::GetAlarmStatus(unsigned vehicleId, unsigned index) {
  return index << kVehicleIdBits | vehicleId % (1u << kVehicleIdBits);
}

void CVRQAbnormalIO::UpdateAlarmStatus(unsigned vehicleId, unsigned index, _tagGPSTime time) {
  const CAutoLock guard(&lock_);
  reported_[GetAlarmStatus(vehicleId, index)] = time;
}

int CVRQAbnormalIO::IsAlarmStatusAbnormal(unsigned vehicleId, unsigned index) const {
  if (merova::Settings().ReadIniInt(setting::kAbnormalIoEnabled) == 0) return 0;
  const int hours = merova::Settings().ReadIniInt(setting::kAbnormalIoHours);
  if (hours == 0) return 0;

  const CAutoLock guard(&lock_);
  const auto found = reported_.find(GetAlarmStatus(vehicleId, index));
  if (found == reported_.end()) return 0;
  const SYSTEMTIME reported = Vonvert2SystemTime(found->second);
  return IsCalendarTime(reported) &&
         DiffSystemTimeSecond(platform::LocalTime(), reported) > hours * kSecondsPerHour;
}

SYSTEMTIME CVRQAbnormalIO::GetUpdateTime() const {
  const CAutoLock guard(&lock_);
  return updateTime_;
}

void CVRQAbnormalIO::SetUpdateTime(const SYSTEMTIME& time) {
  const CAutoLock guard(&lock_);
  updateTime_ = time;
}
