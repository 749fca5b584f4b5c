#include <iterator>
#include <mutex>
#include <unordered_map>

#include "bench/support/ratio.h"
#include "merova/settings/client_folders.h"
#include "merova/settings/settings_store.h"

namespace {

// Those that the status texts ask for.
constexpr int kIds[] = {
    setting::kSpeedUnit,   setting::kDeviceLostHours, setting::kOneGoodDiskSuffices,
    setting::kShowHeight,  setting::kJudge3gNetwork,  setting::kShowPlatform,
    setting::kFennickMode, setting::kMileageOffset,
};

void CachedSetting(benchmark::State& state) {
  CMgrConfig::GetInstance()->Init(0);
  CConfigHaldenINI::GetInstance()->Init();
  if (CConfigHaldenINI::GetInstance()->ReadIniInt(setting::kDeviceLostHours) != 72) {
    return state.SkipWithError("the catalogue is missing");
  }

  size_t next = 0;
  for (auto _ : state) {
    const int id = kIds[++next % std::size(kIds)];
    benchmark::DoNotOptimize(CConfigHaldenINI::GetInstance()->ReadIniInt(id));
  }
}

void LockedLookup(benchmark::State& state) {
  std::unordered_map<int, int> values;
  for (const int id : kIds) values[id] = id;
  std::mutex mutex;

  size_t next = 0;
  for (auto _ : state) {
    const std::lock_guard lock(mutex);
    benchmark::DoNotOptimize(values.find(kIds[++next % std::size(kIds)])->second);
  }
}

const bench::Ratio kRow("setting-read", 2, CachedSetting, LockedLookup);

}  // namespace
