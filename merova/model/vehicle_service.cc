// Whether a vehicle's service is running, in numbers, in words and as a filter.

#include <cstdlib>

#include "common/calendar.h"
#include "common/language.h"
#include "merova/model/fleet_filter.h"
#include "merova/model/text_ids.h"
#include "merova/model/vehicle.h"
#include "merova/settings/server_version.h"
#include "merova/settings/text_tools.h"

namespace {

struct ServiceState {
  TextId name;
  int filterFlag;
};

// By the number that a V7 server reports.
constexpr ServiceState kServiceStates[] = {
    {text::kInService, fleet_filter::kInService},
    {text::kServiceState1, fleet_filter::kServiceState1},
    {text::kServiceExpired, fleet_filter::kServiceState2},
    {text::kServiceState3, fleet_filter::kServiceState3},
};

const ServiceState* FindServiceState(int state) {
  return state >= 0 && state < std::ssize(kServiceStates) ? &kServiceStates[state] : nullptr;
}

}  // namespace

void CVehicleBase::GetConstsStatus(int& state, int& days) const {
  const CAutoLock guard(&lock_);
  status_.GetValidity(state, days);
}

int CVehicleBase::GetStatusFlags() const {
  const CAutoLock guard(&lock_);
  return status_.validity();
}

int CVehicleBase::IsExpired() const { return GetStatusFlags() == validity::kExpired; }

int CVehicleBase::IsPeriodExpired() const {
  const ServiceTerm term = Read(record_.term);
  if (term.periodMonths <= 0) return 0;
  SYSTEMTIME end = platform::ToLocalTime(term.baseTime);
  AddSystemTime(end, end, 0, term.periodMonths, 0);
  return DiffSystemTimeSecond(platform::LocalTime(), end) > 0;
}

CString CVehicleBase::GetServiceStateText() const {
  if (!IsSvrVerV7()) return {};
  const int number = GetServiceState();
  if (const ServiceState* state = FindServiceState(number)) return Text(state->name);
  return Formatted(_T("%s:%d"), Text(text::kOtherServiceState), number);
}

void CVehicleBase::FormatCostsStatus(CString& text) const {
  if (IsSvrVerV7()) {
    if (GetServiceState() != 0) text = GetServiceStateText();
    if (IsVideoDevCostFlag()) text = Text(text::kVideoCostFlag);
    return;
  }
  int state = 0;
  int days = 0;
  GetConstsStatus(state, days);
  if (state == validity::kValid) return;
  const TextId lead =
      state == validity::kExpired ? text::kServiceExpired : text::kServiceEndingSoon;
  AddStringStatus(
      text, Formatted(_T("%s%d%s"), Text(lead), std::abs(days), Text(text::kServiceDays)), _T(","));
}

int CVehicleBase::IsMatchFilter(int onlineFlags, int /*any*/, int validityFlags) const {
  if (!fleet_filter::AcceptsOnline(onlineFlags, IsOnline())) return 0;
  if (!IsSvrVerV7()) return (validityFlags & GetStatusFlags()) != 0;
  const ServiceState* state = FindServiceState(GetServiceState());
  return state != nullptr && (validityFlags & state->filterFlag) != 0;
}
