// Any status and alarm record gives texts, with and without a device and a vehicle, and no name in
// a record puts markup into a tooltip.
//
// An input makes one family of texts for one kind of subject, which its own bits choose: making
// every text for every subject took most of the time of an input, and the corpus holds inputs for
// each choice all the same.

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "merova/model/alarm_shield.h"
#include "merova/settings/variants.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/jt809_alarm_desc.h"
#include "records/alarm_types.h"
#include "tests/support/english_host.h"
#include "tests/support/fleet_builder.h"

namespace {

// A shorter input is filled up with zeros.
struct Input {
  uint32_t switches;  // from the lowest bit: server, settings, shields, devices, subject, texts
  uint32_t variants;
  _tagGPSVehicleGps gps;
  _GPSVehicleAlarm alarm;
  _tagGPSVehicleStateExDataAlarm alarmDetails;
  _tagGPSDevInfo vehicle;
  _tagGPSVehiDevRelation devices[2];
};

constexpr int kSwitchedSettings[] = {
    setting::kOneGoodDiskSuffices, setting::kJudge3gNetwork, setting::kShowPlatform,
    setting::kMapTipExtraInfo,     setting::kChuanStandard,  setting::kMileageOffset,
    setting::kShowHeight,          setting::kStatusByDevice, setting::kDropShieldedAlarms,
    setting::kKeswinBeidouStatus,  setting::kYarrelCustom,
};

constexpr WStringView kOwnMarkup[] = {
    _T("<span class =\"b\">"),  _T("</span>"), _T("<br/>"), _T("</br>"),
    _T("<font color=#ff0000>"), _T("</font>"),
};

// The English host's names, made once for the types that the tables know: formatting one for every
// alarm of every input took a tenth of the time. They never change, so no input sees another's.
constexpr int kNamedTypes = 1024;
std::vector<CString> alarmNames;

CString PLATFORM_STDCALL AlarmName(int deviceId, int type, int reserved) {
  if (type >= 0 && type < kNamedTypes) return alarmNames[type];
  return test_host::AlarmName(deviceId, type, reserved);
}

// Whose texts an input makes.
enum class Subject { kFleetDevices, kStrayDevice, kNoDevice };

// Which texts it makes of them.
enum class Texts { kComposed, kPerson, kDevice, kTooltip };

struct Choice {
  Subject subject;
  Texts texts;
  int track;  // of the tooltip
};

// Reads the switches from the lowest bit up.
class Switches {
 public:
  explicit Switches(uint32_t bits) : bits_(bits) {}

  bool Next() { return Take(1) != 0; }
  uint32_t Take(int count) {
    const uint32_t taken = bits_ & ((1U << count) - 1);
    bits_ >>= count;
    return taken;
  }

 private:
  uint32_t bits_;
};

Choice SetUp(const Input& input) {
  Switches switches(input.switches);

  test_fleet::SetServer(
      {.v7 = switches.Next(),
       .utf8 = switches.Next(),
       .mode = switches.Next() ? CSvrVer::kModeVehiclesAndPeople : CSvrVer::kModeVehicles});
  for (const int id : kSwitchedSettings) merova::Settings().UpdateIniInt(id, switches.Next());
  CVersionsMgr::GetInstance()->SetVersionValue(static_cast<int>(input.variants));

  std::vector<int> shielded;
  for (const int type : {alarm_type::kDisk1, alarm_type::kDisk2, alarm_type::kOverspeed}) {
    if (switches.Next()) shielded.push_back(type);
  }
  CVMgrDeviceUserAlarmShield::GetInstance()->SetListAlarmShield(shielded.data(),
                                                                static_cast<int>(shielded.size()));

  test_fleet::Fleet fleet;
  fleet.vehicles.push_back({input.vehicle, {{input.devices[0]}}});
  if (switches.Next()) fleet.vehicles[0].devices.push_back({input.devices[1]});
  fleet.Load();

  // Two bits for three subjects: the fleet's devices, whose texts take the most paths, twice.
  const uint32_t subject = switches.Take(2);
  return {.subject = subject == 3 ? Subject::kFleetDevices : static_cast<Subject>(subject),
          .texts = static_cast<Texts>(switches.Take(2)),
          .track = static_cast<int>(switches.Take(1))};
}

// Each '<' and '>' belongs to one of the texts' own tags. One pass, in place of a replacement for
// each tag; and not instrumented, since covering this loop would teach the fuzzer nothing.
__attribute__((no_sanitize("coverage"))) void CheckTooltip(const CString& tooltip) {
  const WStringView text = tooltip.view();
  for (auto at = text.begin(); at != text.end(); ++at) {
    if (*at == '>') std::abort();
    if (*at != '<') continue;
    const WStringView rest(at, text.end());
    const auto tag = std::ranges::find_if(
        kOwnMarkup, [rest](WStringView markup) { return rest.starts_with(markup); });
    if (tag == std::end(kOwnMarkup)) std::abort();
    at += static_cast<ptrdiff_t>(tag->size()) - 1;
  }
}

void MakeTexts(const CGPSStatusParse& parser, const Choice& choice, CDevBase* device,
               CVehicleBase* vehicle) {
  CString status, alarm, extra;
  switch (choice.texts) {
    case Texts::kComposed:
      parser.FormatStatus2String(device, status, alarm, extra, 1, 0);
      break;
    case Texts::kPerson:
      parser.FormatPeopleStatus2Str(device, status, alarm, extra, 1, 0);
      break;
    case Texts::kDevice:
      parser.FormatDevStatus2Str(device, status, alarm, extra);
      parser.FormatDevOtherStatus(device);
      parser.IsAlarmStatus(device);
      parser.ParseIsDiskAlarm(vehicle, alarm);
      parser.ParseIsNoRecord(vehicle, alarm);
      break;
    case Texts::kTooltip:
      CheckTooltip(parser.GetVehicleRunningStaus(device, choice.track, 12.5f, 0, _T("<address>")));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  test_host::StartInEnglish();
  for (int type = 0; type < kNamedTypes; ++type) {
    alarmNames.push_back(test_host::AlarmName(0, type, 0));
  }
  SetFormatAlarmString(AlarmName);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input{};
  std::copy_n(data, std::min(size, sizeof(input)), reinterpret_cast<uint8_t*>(&input));
  const Choice choice = SetUp(input);

  GetJT809AlarmDesc(&input.alarm);

  const CGPSStatusParse parser(input.gps);
  parser.FormatOBD2String();
  parser.FormatSubiaoStatus();
  parser.GetVideo1078DiskError();
  parser.GetAddressStr();

  switch (choice.subject) {
    case Subject::kNoDevice:
      MakeTexts(parser, choice, nullptr, nullptr);
      break;
    case Subject::kStrayDevice: {
      test_fleet::Device stray{input.devices[1]};
      stray.relation.id = ~input.devices[0].id;
      MakeTexts(parser, choice, stray.Make().GetData(), nullptr);
      break;
    }
    case Subject::kFleetDevices: {
      const CVehicleFunc found =
          CVehicleBaseMgr::GetInstance()->FindVechicleFromDevID(input.devices[0].id);
      CVehicleBase* vehicle = found.GetData();
      if (vehicle == nullptr) break;
      vehicle->SetGPSVehicleStateExData(input.alarmDetails);
      for (CDevBase* device : vehicle->GetDevList()) {
        _GPSVehicleState state{.gps = input.gps};
        FillField(state.devIdno, device->GetIDNOForChar());
        vehicle->UpdateVehiRunning(&state, 0);
        MakeTexts(parser, choice, device, vehicle);
      }
      break;
    }
  }
  // Nothing of this input's fleet stays for the next; libFuzzer takes what would for a leak, and
  // runs the input again to find out.
  CVehicleBaseMgr::GetInstance()->FreeDevInfo();
  return 0;
}
