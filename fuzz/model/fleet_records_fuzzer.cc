// Any bytes as the records of two lists: through the merge, the listings and every property id.
//
// An input reads two neighbouring property ids, before or after its vehicles take older records,
// as the upper bits of its first bytes choose: reading every id of every vehicle and device twice
// left an input thousands of counters, and the fuzzer spent most of its time weighing them.

#include <algorithm>
#include <cstring>
#include <span>

#include "merova/settings/client_folders.h"
#include "merova/settings/exported_array.h"
#include "merova/settings/settings_store.h"
#include "tests/support/fleet_builder.h"

namespace {

using merova::Registry;

constexpr int kFirstId = -1;
constexpr int kBeyondLastId = 113;
constexpr int kIdsPerInput = 2;
constexpr int kRunsOfIds = (kBeyondLastId - kFirstId + kIdsPerInput - 1) / kIdsPerInput;

// Goes round and round the input, so that a short one fills every record. It copies whole pieces
// of the input, and is not instrumented: a byte at a time, its loop cost as much as a merge and
// gave the fuzzer a new feature for every length of record.
class Bytes {
 public:
  explicit Bytes(std::span<const uint8_t> input) : input_(input) {}

  template <class T>
  __attribute__((no_sanitize("coverage"))) T Take() {
    uint8_t bytes[sizeof(T)];
    for (size_t filled = 0; filled < sizeof(T);) {
      const size_t at = next_ % input_.size();
      const size_t piece = std::min(sizeof(T) - filled, input_.size() - at);
      std::memcpy(bytes + filled, input_.data() + at, piece);
      filled += piece;
      next_ += piece;
    }
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }
  int Below(int limit) { return Take<uint8_t>() % limit; }

 private:
  std::span<const uint8_t> input_;
  size_t next_ = 0;
};

// Ids are kept small, so that they meet.
test_fleet::Fleet TakeFleet(Bytes& bytes) {
  test_fleet::Fleet fleet;
  for (int groups = bytes.Below(4); groups > 0; --groups) {
    auto& group = fleet.groups.emplace_back(bytes.Take<_tagGPSDEVGroup>());
    group.id %= 4;
    group.parentId %= 4;
  }
  for (int vehicles = bytes.Below(4); vehicles > 0; --vehicles) {
    test_fleet::Vehicle& vehicle = fleet.vehicles.emplace_back();
    vehicle.info = bytes.Take<_tagGPSDevInfo>();
    vehicle.info.id %= 4;
    vehicle.info.kind %= 4;
    vehicle.info.groupId %= 4;
    for (int devices = bytes.Below(4); devices > 0; --devices) {
      test_fleet::Device device{bytes.Take<_tagGPSVehiDevRelation>(),
                                bytes.Take<_GPSVehicleState>()};
      device.relation.id %= 4;
      device.relation.devType %= 12;
      std::ranges::copy(device.relation.devIdno, device.state->devIdno);
      vehicle.devices.push_back(device);
    }
  }
  return fleet;
}

// The property ids that an input reads.
struct Ids {
  int first;
  int beyond;
};

// One of the runs that together hold every id.
Ids ChooseIds(int choice) {
  const int first = kFirstId + choice % kRunsOfIds * kIdsPerInput;
  return {first, std::min(first + kIdsPerInput, kBeyondLastId)};
}

void ReadDevice(const CDevFunc& device, Ids ids, int index) {
  for (int id = ids.first; id < ids.beyond; ++id) {
    device.GetDevInt(id);
    device.GetDevStr(id, index);
  }
  _tagGPSTime time{};
  int seconds = 0;
  device.GetLostInfoEx(time, seconds, index);
  device.GetPTZStatus(index % 3, index);
  Registry().FindVehicleFromDev(device.GetIDNOForChar());
}

void ReadVehicle(const CVehicleFunc& vehicle, Ids ids, int index) {
  for (int id = ids.first; id < ids.beyond; ++id) {
    vehicle.GetDevInt(id);
    // That one property takes a pointer for its index.
    vehicle.GetDevStr(id, id == vehicle_text::kNameWithDevice ? 0 : index);
    vehicle.GetDevInfo(id, index);
  }
  for (const CDevFunc& device : vehicle.GetData()->HoldDevices()) ReadDevice(device, ids, index);
  CString text = vehicle.GetData()->FormatTemperatureValue(index, index);
  vehicle.FormatCostsStatus(text);
  vehicle.IsChannelStatus(index);
  vehicle.IsChannelPTZStatus(index);
  Registry().FindDevByNameAndPlate(vehicle.GetDevStr(vehicle_text::kNameWithColor));
  Registry().GetCount(vehicle.GetDevInt(vehicle_int::kGroup), group_count::kOnlineWithSubgroups);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CMgrConfig::GetInstance()->Init(0);
  merova::Settings().Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Bytes bytes({data, size});
  // The lowest bit of each of the first three bytes sets up the server; the bits above choose what
  // the input reads.
  const auto first = bytes.Take<uint8_t>();
  const auto second = bytes.Take<uint8_t>();
  const auto third = bytes.Take<uint8_t>();
  test_fleet::SetServer({.v7 = (first & 1) != 0,
                         .utf8 = (second & 1) != 0,
                         .level = 6,
                         .mode = (third & 1) != 0 ? CSvrVer::kModePeople : CSvrVer::kModeVehicles});
  const Ids ids = ChooseIds(first >> 1);
  const bool readBeforeUpdate = (second & 2) != 0;
  const int index = bytes.Take<int32_t>();

  TakeFleet(bytes).Load();
  TakeFleet(bytes).Load();
  _tagStatusStatistics_S statistics;
  Registry().GetStaticsInfo(&statistics);

  CVehicleBase** vehicles = nullptr;
  int count = 0;
  Registry().GetAllVehiIDMap(&vehicles, count);
  for (CVehicleBase* vehicle : std::span(vehicles, count)) {
    if (readBeforeUpdate) ReadVehicle(vehicle, ids, index);
    const auto older = bytes.Take<_tagGPSDEVDevInfo>();
    vehicle->UpdateDevInfo(&older);
    if (!readBeforeUpdate) ReadVehicle(vehicle, ids, index % 20);
  }
  LIBCOMMON_Release(vehicles);
  Registry().FreeDevInfo();
  return 0;
}
