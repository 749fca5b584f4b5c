// Any status and alarm record gives texts, with and without a device and a vehicle, and no name in
// a record puts markup into a tooltip.

#include <algorithm>
#include <cstdlib>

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
  uint32_t switches;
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

constexpr LPCWSTR kOwnMarkup[] = {
    _T("<span class =\"b\">"),  _T("</span>"), _T("<br/>"), _T("</br>"),
    _T("<font color=#ff0000>"), _T("</font>"),
};

void SetUp(const Input& input) {
  uint32_t switches = input.switches;
  const auto next = [&switches] { return (std::exchange(switches, switches >> 1) & 1) != 0; };

  test_fleet::SetServer(
      {.v7 = next(),
       .utf8 = next(),
       .mode = next() ? CSvrVer::kModeVehiclesAndPeople : CSvrVer::kModeVehicles});
  for (const int id : kSwitchedSettings) merova::Settings().UpdateIniInt(id, next());
  CVersionsMgr::GetInstance()->SetVersionValue(static_cast<int>(input.variants));

  std::vector<int> shielded;
  for (const int type : {alarm_type::kDisk1, alarm_type::kDisk2, alarm_type::kOverspeed}) {
    if (next()) shielded.push_back(type);
  }
  CVMgrDeviceUserAlarmShield::GetInstance()->SetListAlarmShield(shielded.data(),
                                                                static_cast<int>(shielded.size()));

  test_fleet::Fleet fleet;
  fleet.vehicles.push_back({input.vehicle, {{input.devices[0]}}});
  if (next()) fleet.vehicles[0].devices.push_back({input.devices[1]});
  CVehicleBaseMgr::GetInstance()->FreeDevInfo();
  fleet.Load();
}

void CheckTooltip(CString tooltip) {
  for (const LPCWSTR markup : kOwnMarkup) tooltip.Replace(markup, _T(" "));
  if (tooltip.view().find_first_of(_T("<>")) != WStringView::npos) std::abort();
}

void MakeTexts(const CGPSStatusParse& parser, CDevBase* device, CVehicleBase* vehicle) {
  CString status, alarm, extra;
  parser.FormatStatus2String(device, status, alarm, extra, 1, 0);
  parser.FormatPeopleStatus2Str(device, status, alarm, extra, 1, 0);
  parser.FormatDevStatus2Str(device, status, alarm, extra);
  parser.FormatDevOtherStatus(device);
  parser.IsAlarmStatus(device);
  parser.ParseIsDiskAlarm(vehicle, alarm);
  parser.ParseIsNoRecord(vehicle, alarm);
  for (const int track : {0, 1}) {
    CheckTooltip(parser.GetVehicleRunningStaus(device, track, 12.5f, 0, _T("<address>")));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  test_host::StartInEnglish();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input{};
  std::copy_n(data, std::min(size, sizeof(input)), reinterpret_cast<uint8_t*>(&input));
  SetUp(input);

  GetJT809AlarmDesc(&input.alarm);

  const CGPSStatusParse parser(input.gps);
  parser.FormatOBD2String();
  parser.FormatSubiaoStatus();
  parser.GetVideo1078DiskError();
  parser.GetAddressStr();
  MakeTexts(parser, nullptr, nullptr);

  test_fleet::Device stray{input.devices[1]};
  stray.relation.id = ~input.devices[0].id;
  MakeTexts(parser, stray.Make().GetData(), nullptr);

  const CVehicleFunc found =
      CVehicleBaseMgr::GetInstance()->FindVechicleFromDevID(input.devices[0].id);
  if (CVehicleBase* vehicle = found.GetData()) {
    vehicle->SetGPSVehicleStateExData(input.alarmDetails);
    for (CDevBase* device : vehicle->GetDevList()) {
      _GPSVehicleState state{.gps = input.gps};
      FillField(state.devIdno, device->GetIDNOForChar());
      vehicle->UpdateVehiRunning(&state, 0);
      MakeTexts(parser, device, vehicle);
    }
  }
  return 0;
}
