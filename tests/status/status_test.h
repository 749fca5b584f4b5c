// The fixture of the status tests: a V7 server, a host that calls alarm type N "TN", and the
// vehicle BUS-10 with the video recorder D100, which Load puts into the registry.
//
// Tests fill the record by offset and bit, so that they also check its named fields.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

#include "merova/status/gps_status_parse.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/fleet_builder.h"

constexpr uint32_t Bits(std::initializer_list<int> bits) {
  uint32_t word = 0;
  for (const int bit : bits) word |= 1u << bit;
  return word;
}

class StatusTest : public MerovaTest {
 protected:
  static constexpr int kFlagsAt = 50;
  static constexpr int kMultiUseAt = 52;

  StatusTest();
  ~StatusTest() override;

  template <class T>
  void Put(int offset, T value) {
    std::memcpy(reinterpret_cast<char*>(&gps_) + offset, &value, sizeof(value));
  }
  void SetExtensionType(int type) { Put<uint16_t>(kFlagsAt, type << 12); }
  static void Shield(std::initializer_list<int> types);

  // The records, to be changed before Load.
  test_fleet::Vehicle& bus() { return fleet_.vehicles[0]; }
  MdvrDetails& details() { return bus().info.details.mdvr; }
  _tagGPSVehiDevRelation& relation() { return bus().devices[0].relation; }
  void Load();

  static CVehicleBase* vehicle();
  static CDevBase* device(int id = 100);
  // A new running state for that device.
  static void Report(const char* idno, const _tagGPSVehicleGps& gps);

  // "status|alarm|extra" without bars at its end. The outputs are empty again afterwards.
  std::string Taken();
  // Taken after FormatStatus2String.
  std::string Composed(CDevBase* device, int stop = 0);

  test_fleet::Fleet fleet_;
  // Moving with a fix and ACC off, and silent about disks.
  _tagGPSVehicleGps gps_;
  const CGPSStatusParse parser_{gps_};
  CString status_, alarm_, extra_;
};
