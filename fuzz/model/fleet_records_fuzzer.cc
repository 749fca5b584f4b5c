// Any bytes as the records of two lists: through the merge, the listings and every property id.

#include <algorithm>
#include <cstring>
#include <span>

#include "merova/settings/client_folders.h"
#include "merova/settings/exported_array.h"
#include "merova/settings/settings_store.h"
#include "tests/support/fleet_builder.h"

namespace {

using merova::Registry;

constexpr int kBeyondLastId = 113;

// Goes round and round the input, so that a short one fills every record.
class Bytes {
 public:
  explicit Bytes(std::span<const uint8_t> input) : input_(input) {}

  template <class T>
  T Take() {
    uint8_t bytes[sizeof(T)];
    for (uint8_t& byte : bytes) byte = input_[next_++ % input_.size()];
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

void ReadDevice(const CDevFunc& device, int index) {
  for (int id = -1; id < kBeyondLastId; ++id) {
    device.GetDevInt(id);
    device.GetDevStr(id, index);
  }
  _tagGPSTime time{};
  int seconds = 0;
  device.GetLostInfoEx(time, seconds, index);
  device.GetPTZStatus(index % 3, index);
  Registry().FindVehicleFromDev(device.GetIDNOForChar());
}

void ReadVehicle(const CVehicleFunc& vehicle, int index) {
  for (int id = -1; id < kBeyondLastId; ++id) {
    vehicle.GetDevInt(id);
    // That one property takes a pointer for its index.
    vehicle.GetDevStr(id, id == vehicle_text::kNameWithDevice ? 0 : index);
    vehicle.GetDevInfo(id, index);
  }
  for (const CDevFunc& device : vehicle.GetData()->HoldDevices()) ReadDevice(device, index);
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
  test_fleet::SetServer(
      {.v7 = bytes.Below(2) != 0,
       .utf8 = bytes.Below(2) != 0,
       .level = 6,
       .mode = bytes.Below(2) != 0 ? CSvrVer::kModePeople : CSvrVer::kModeVehicles});
  const int index = bytes.Take<int32_t>();

  TakeFleet(bytes).Load();
  TakeFleet(bytes).Load();
  _tagStatusStatistics_S statistics;
  Registry().GetStaticsInfo(&statistics);

  CVehicleBase** vehicles = nullptr;
  int count = 0;
  Registry().GetAllVehiIDMap(&vehicles, count);
  for (CVehicleBase* vehicle : std::span(vehicles, count)) {
    ReadVehicle(vehicle, index);
    const auto older = bytes.Take<_tagGPSDEVDevInfo>();
    vehicle->UpdateDevInfo(&older);
    ReadVehicle(vehicle, index % 20);
  }
  LIBCOMMON_Release(vehicles);
  Registry().FreeDevInfo();
  return 0;
}
