// The newest running state and the service validity, as each device and each vehicle keeps them.
// It has no lock; its holder serialises access. The validity alone may be read from any thread,
// since a merge works it out anew while listings filter by it.
#pragma once

#include <atomic>
#include <cstdint>

#include "merova/settings/api.h"
#include "records/vehicle_gps.h"
#include "records/vehicle_info.h"

// How the service term stands. Each is one bit, so that a filter can accept several.
namespace validity {
inline constexpr int kValid = 0x1;
inline constexpr int kEndingSoon = 0x10;  // at most seven days left
inline constexpr int kExpired = 0x100;
}  // namespace validity

class MEROVA_API CDevStatus {
 public:
  virtual ~CDevStatus() = default;

  // Takes the first state, any state without `checkTime`, and else only one with a later GPS time.
  // 1 when it took the state. Null is ignored.
  int Update(const _GPSVehicleState* state, int checkTime);
  // All zero until the first is taken.
  const _GPSVehicleState& state() const { return state_; }
  // Set at first, and by every state that is taken.
  int updated() const { return updated_; }
  void ClearUpdated(int /*unused*/) { updated_ = false; }

  // Nothing but the time is filled.
  int IsEmptyGps() const;
  int HasValidGpsTime() const;

  // A V7 server says whether the service has expired; for the others the end date decides. An end
  // on a day that its month lacks runs over into the next month. Null is ignored.
  void UpdateValidity(const _tagGPSDevInfo* record);
  int validity() const { return validity_; }
  // Every day that has begun counts; `days` is negative after the end.
  void GetValidity(int& state, int& days) const;
  int IsExpired() const { return validity_ == validity::kExpired; }

 private:
  bool updated_ = true;
  bool first_ = true;
  _GPSVehicleState state_{};
  std::atomic<int> validity_ = validity::kValid;
  std::atomic<int> daysLeft_ = 0;
};

namespace merova {

// Stands in where there is no record to refer to.
inline constexpr _tagGPSVehicleGps kZeroGps{};

// From a GPS time, which is local time, until now.
int64_t SecondsSince(_tagGPSTime time);
// The silence after which an offline device counts as lost; 0 or less: never.
int64_t LostAfterSeconds();

}  // namespace merova
