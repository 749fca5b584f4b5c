// Any alarm, from any device and with any buffer length, gives terminated texts. Each argument is
// an allocation of its own exact size, so that the sanitizer sees every step outside it.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "merova/storage/marker_store.h"
#include "tests/support/alarm_plugin.h"
#include "tests/support/english_host.h"
#include "tests/support/fleet_builder.h"

namespace {

// A shorter input is filled up with zeros.
struct Input {
  int32_t deviceId;
  int16_t length;
  int16_t endFlag;
  GPSVehicleAlarmBody alarm;
};

// Never unloaded: the fuzzer keeps pointers to its coverage counters.
const AlarmPlugin* plugin;

bool IsTerminated(std::span<const WCHAR> text) { return std::ranges::count(text, 0) > 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  test_host::StartInEnglish();
  test_fleet::SetServer();
  // A developer's address, with which more of text 1 is shown.
  CMgrAppInfo::GetInstance()->SetLoginInfo(_T("12"), 0, nullptr, nullptr, nullptr, _T("12"));
  test_fleet::Fleet fleet = test_fleet::UniformFleet(3, 1);
  fleet.vehicles[1].AddDevice(4, "second");
  fleet.vehicles[2].info.kind = vehicle_kind::kDvs;
  fleet.Load();
  CVMgrMyMapInfomation::GetInstance()->AddMapMarker(
      {.id = 1, .type = marker_type::kCircle, .name = "Depot"});
  plugin = new AlarmPlugin;
  plugin->Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input{};
  std::copy_n(data, std::min(size, sizeof(input)), reinterpret_cast<uint8_t*>(&input));

  const auto alarm = std::make_unique<GPSVehicleAlarmBody>(input.alarm);
  const auto name = std::make_unique<AlarmTypeText>();
  std::ranges::fill(name->name, '?');
  name->endFlag = input.endFlag;
  std::vector<WCHAR> description(std::max<int>(input.length, 1), '?');

  const int result = plugin->FormatAlarmString(alarm.get(), input.deviceId, name.get(),
                                               description.data(), input.length);
  if (result != 0 || !IsTerminated(name->name) || name->name[0] == 0) std::abort();
  if (input.length > 0 ? !IsTerminated(description) : description[0] != '?') std::abort();
  if (std::memcmp(alarm.get(), &input.alarm, sizeof(input.alarm)) != 0) std::abort();
  return 0;
}
