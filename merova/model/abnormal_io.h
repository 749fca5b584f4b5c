// When each input of each vehicle last changed, to find those that have been silent for so long
// that they must be faulty. Safe from any thread.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "records/gps_time.h"

DECLARE_SINGLETON(MEROVA_API, CVRQAbnormalIO);

// Only the low 28 bits of a vehicle id and the low 4 bits of an index tell inputs apart.
class MEROVA_API CVRQAbnormalIO : public CStaticObject<CVRQAbnormalIO> {
 public:
  void UpdateAlarmStatus(unsigned vehicleId, unsigned index, _tagGPSTime time);
  // 1 when the check is switched on and the input was last reported more than
  // setting::kAbnormalIoHours ago. A time that no calendar has counts as no report.
  int IsAlarmStatusAbnormal(unsigned vehicleId, unsigned index) const;

  // Only kept for the host.
  SYSTEMTIME GetUpdateTime() const;
  void SetUpdateTime(const SYSTEMTIME& time);

 private:
  friend class CStaticObject<CVRQAbnormalIO>;
  CVRQAbnormalIO();
  ~CVRQAbnormalIO();

  // The key of an input.
  static uint32_t GetAlarmStatus(unsigned vehicleId, unsigned index);

  mutable CMutexLock lock_;
  SYSTEMTIME updateTime_{};
  std::unordered_map<uint32_t, _tagGPSTime> reported_;
};
