// The tooltips of the four kinds of device.

#include "merova/model/device_kinds.h"
#include "merova/settings/ini_file.h"
#include "merova/settings/privileges.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/time_texts.h"
#include "merova/settings/unit_texts.h"
#include "merova/settings/variants.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/reporter.h"
#include "merova/status/status_sections.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"
#include "merova/status/tooltip_page.h"

using namespace merova;

namespace {

constexpr struct {
  TextId label;
  CString (CDevBase::*value)() const;
} kMobileLines[] = {
    {TextId{20050}, &CDevBase::GetMobileNetText},
    {TextId{20051}, &CDevBase::GetMobileStatusText1},
    {TextId{20052}, &CDevBase::GetMobileStatusText2},
    {TextId{20053}, &CDevBase::GetMobileModeText},
    {TextId{20055}, &CDevBase::GetMobileStatusText4},
    {text::kPhoneLabel, &CDevBase::GetSim},
    {TextId{20056}, &CDevBase::GetMobileStatusText3},
    {text::kDeviceInfoLabel, &CDevBase::GetDevInfoText},
};

constexpr int kLongestIdCard = 31;
constexpr int kLongestHomeAddress = 199;
constexpr int kSensorsOnFirstLine = 3;

// Also for a time that is not set.
CString AnyTime(const _tagGPSTime& time) { return FormatSystemTime(Vonvert2SystemTime(time)); }

// What the caller knows when the record is a point of a stored track.
struct TrackPoint {
  bool isSet;
  float mileage;
  bool mileageAlone;
  const CString& address;
};

// The tooltip of a device that has a vehicle, or a person. For one use.
class VehicleTooltip {
 public:
  VehicleTooltip(const _tagGPSVehicleGps& gps, const Reporter& reporter, const TrackPoint& track)
      : gps_(gps),
        parser_(gps),
        reporter_(reporter),
        device_(*reporter.device()),
        vehicle_(*reporter.vehicle()),
        track_(track) {}

  CString ForRecorder() {
    byDevice_ = Settings().ReadIniInt(setting::kStatusByDevice);
    const bool personnel = HasVariant(variant::kPersonnel);
    if (personnel) {
      AddPersonalData();
    } else {
      AddMotion();
      AddModules();
      AddDriver(IsSvrVerV7() ? CString() : vehicle_.GetVehiInfoText1());
      AddDevicesAndPosition();
    }
    const CString alarm = AddStatus(personnel);
    AddSensors();
    if (IsSvrVerV7() && !track_.isSet) AddDriverAndDeclaration();
    if (!Settings().ReadIniInt(setting::kDropShieldedAlarms)) page_.AlarmLine(alarm);
    page_.RemoveLineFeeds();
    return page_.Finish();
  }

  CString ForPerson() {
    page_.Line(text::kTimeLabel, AnyTime(Time()));
    AddHeight();
    const CString name = IsSvrVerV7() ? vehicle_.GetDriverNameEx() : CString();
    AddDriver(name.IsEmpty() ? vehicle_.GetVehiInfoText1() : name);
    AddDevicesAndPosition();
    page_.AlarmLine(AddStatus(/*brief=*/false));
    return page_.Finish();
  }

 private:
  _tagGPSTime Time() const {
    return track_.isSet || byDevice_ ? gps_.time : vehicle_.GetVehiTime();
  }

  CString FormatRunningPositionText() const {
    if (byDevice_ && !track_.isSet) return device_.GetGPSAddress();
    const CString address = track_.isSet ? track_.address : vehicle_.GetGPSAddress();
    return address.IsEmpty() ? parser_.FormatGPSToStrEx() : address;
  }

  CString Mileage() const {
    if (!track_.isSet) return parser_.FormatLiCheng2String();
    float covered = track_.mileage;
    if (const int percent = Settings().ReadIniInt(setting::kMileageOffset)) {
      covered += covered * static_cast<float>(percent) / 100;
    }
    if (track_.mileageAlone) return FormatLiCheng2String(covered, /*withUnit=*/1);
    return FormatLiCheng2String(covered, /*withUnit=*/0) + _T('/') + parser_.FormatLiCheng2String();
  }

  // The device that has a module; empty when there is none.
  CDevFunc DeviceWith(bool (CDevBase::*hasModule)() const,
                      CDevBase* (CVehicleBase::*find)() const) const {
    if (!byDevice_) return vehicle_.Hold(find);
    return (device_.*hasModule)() ? &device_ : nullptr;
  }

  CGPSStatusParse ReadingsOf(const CDevFunc& device) const {
    return track_.isSet ? gps_ : device.GetVehiGps();
  }

  // The labels are fixed: contact, identity card, home address, BeiDou position.
  void AddPersonalData() {
    const IniFile file = AppIniFile(_T("BDBaseInfo.ini"));
    const CString person = vehicle_.GetVehiName();
    page_.Line(_T("联系方式"), vehicle_.GetVehiInfoText2());
    page_.Line(_T("身份证号"), file.Text(person, _T("ID_Card"), _T(""), kLongestIdCard));
    page_.Line(_T("家庭详细住址"),
               file.Text(person, _T("Home_Address"), _T(""), kLongestHomeAddress));
    page_.Line(_T("北斗定位位置"), FormatRunningPositionText());
  }

  void AddHeight() {
    if (!Settings().ReadIniInt(setting::kMapTipExtraInfo)) return;
    page_.Line(text::kHeight, parser_.FormatHeight2String());
  }

  void AddMotion() {
    if (const CString line = vehicle_.GetLinesOperation(); !track_.isSet && !line.IsEmpty()) {
      page_.Heading(line);
    }
    page_.Item(text::kTimeLabel, FormatGpsTime(Time()));
    const bool showSpeed =
        !HasVariant(variant::kNoSpeed) &&
        !CUserPrivilegeManger::GetInstance()->IsPrivilegeShield(privilege::kSpeed);
    if (showSpeed) {
      page_.Line(text::kSpeedLabel, parser_.FormatGpsSpeedAndDirection());
    } else {
      page_.EndLine();
    }
    AddHeight();
    if (device_.CheckProtocol6() && gps_.recorderSpeed != 0) {
      page_.Line(text::kRecorderSpeedLabel, parser_.GetRecorderSpeed());
    }
    if (showSpeed && gps_.mileage != 0) page_.Item(text::kMileageLabel, Mileage());
  }

  void AddModules() {
    const CDevFunc fuel = DeviceWith(&CDevBase::IsModuleBit7, &CVehicleBase::GetModuleBit7Dev);
    if (fuel.IsValid()) {
      page_.Line(text::kFuelLabel,
                 ReadingsOf(fuel).FormatYouliang2String(fuel.IsExistMoudleOilExpand100()));
    }
    const CDevFunc obd = DeviceWith(&CDevBase::IsModuleBit9, &CVehicleBase::GetModuleBit9Dev);
    if (obd.IsValid()) page_.Line(text::kObdLabel, ReadingsOf(obd).FormatOBD2String());
    const CDevFunc counter = DeviceWith(&CDevBase::IsModuleBit10, &CVehicleBase::GetModuleBit10Dev);
    if (counter.IsValid() && gps_.HasObd()) {
      page_.Line(text::kPassengersLabel, ReadingsOf(counter).FormaCountPeopeleString());
    }
  }

  // On one line with the company.
  void AddDriver(const CString& name) {
    const CString company = device_.GetExtStatusText5();
    if (!company.IsEmpty()) page_.Item(text::kCompanyLabel, company);
    if (!name.IsEmpty()) {
      const CString phone = DriverPhoneOf(device_);
      page_.Line(text::kDriverLabel,
                 WithPhone(name, phone.IsEmpty() ? vehicle_.GetVehiInfoText2() : phone));
    } else if (!company.IsEmpty()) {
      page_.EndLine();
    }
  }

  void AddDevicesAndPosition() {
    const CString devices = byDevice_ ? device_.GetDevIDNO() : vehicle_.GetDevIDNOText();
    const CString sim = byDevice_ ? device_.GetSim() : vehicle_.GetSim();
    if (sim.IsEmpty()) {
      page_.Line(text::kDeviceLabel, devices);
    } else {
      page_.Item(text::kDeviceLabel, devices);
      page_.Line(text::kSimLabel, sim);
    }
    page_.Line(text::kPositionLabel, FormatRunningPositionText());
  }

  // Returns the alarms, as HTML. A brief status has only the online state, the height and the
  // values.
  CString AddStatus(bool brief) {
    CString status, alarm, extra;
    AddTooltipStatus(gps_, vehicle_, reporter_, track_.isSet,
                     {.status = status, .alarm = alarm, .html = true}, extra);
    if (brief) {
      status.Empty();
      parser_.FormatOnlineStatus(status, device_.IsOnline());
      AddStringStatus(status, HeightWithLabel(gps_), kComma);
    }
    AddStringStatus(status, extra, kComma);
    page_.StatusLine(status);
    return alarm;
  }

  void AddSensors() {
    CString name, value;
    for (int number = 1, count = ShownSensorCount(gps_, vehicle_); number <= count; ++number) {
      parser_.FormatTemperatureStr(&vehicle_, number - 1, name, value);
      if (number == count || number == kSensorsOnFirstLine) {
        page_.Line(name, value);
      } else {
        page_.Item(name, value);
      }
    }
  }

  void AddDriverAndDeclaration() {
    CString driver;
    parser_.GetDriverInfoEx(&device_, driver);
    if (!driver.IsEmpty()) page_.Line(text::kDriverInfoLabel, driver);
    const CString declaration = vehicle_.GetEleDeclaration();
    if (!declaration.IsEmpty()) page_.Line(text::kDeclarationLabel, declaration);
  }

  const _tagGPSVehicleGps& gps_;
  const CGPSStatusParse parser_;
  const Reporter& reporter_;
  CDevBase& device_;
  CVehicleBase& vehicle_;
  const TrackPoint track_;
  bool byDevice_ = false;  // describe the device, not its vehicle
  TooltipPage page_;
};

// These take any device: its class was fixed when it was made, while its record says what it is.

CString RecorderTooltip(const _tagGPSVehicleGps& gps, CDevBase* device, const TrackPoint& track) {
  const Reporter reporter(device);
  if (reporter.vehicle() == nullptr) return {};
  VehicleTooltip tooltip(gps, reporter, track);
  return reporter.IsRoadVehicle() ? tooltip.ForRecorder() : tooltip.ForPerson();
}

CString VideoServerTooltip(const _tagGPSVehicleGps& gps, const CDevBase& device) {
  TooltipPage page;
  page.Item(text::kTimeLabel, AnyTime(gps.time));
  page.Line(text::kContactLabel, device.GetDvrStatusText1());
  page.Line(text::kPhoneLabel, device.GetDvrStatusText2());
  page.Line(text::kPositionLabel, CGPSStatusParse(gps).FormatGPSToStr());
  page.Line(text::kDeviceInfoLabel, device.GetDevInfoText());
  return page.Finish();
}

}  // namespace

CString CGPSStatusParse::GetVehicleRunningStaus(CDevBase* device, int track, float trackMileage,
                                                int singleMileage,
                                                const CString& trackAddress) const {
  if (device == nullptr) return {};
  if (device->IsDvsType()) return VideoServerTooltip(*gps_, *device);
  if (device->IsType2Protocol2()) return GetMoblieRunningStatus(device, track);
  return RecorderTooltip(*gps_, device,
                         {track != 0, trackMileage, singleMileage != 0, trackAddress});
}

CString CGPSStatusParse::GetMDVRRunningStatus(CDevMDVR* device, int track, float trackMileage,
                                              int singleMileage,
                                              const CString& trackAddress) const {
  return RecorderTooltip(*gps_, device,
                         {track != 0, trackMileage, singleMileage != 0, trackAddress});
}

CString CGPSStatusParse::GetPeopleRunningStatus(CDevMDVR* device, int track, float trackMileage,
                                                int singleMileage,
                                                const CString& trackAddress) const {
  const Reporter reporter(device);
  if (reporter.vehicle() == nullptr) return {};
  const TrackPoint point{track != 0, trackMileage, singleMileage != 0, trackAddress};
  return VehicleTooltip(*gps_, reporter, point).ForPerson();
}

CString CGPSStatusParse::GetDVRRunningStatus(CDevDvs* device, int /*unused*/) const {
  return device ? VideoServerTooltip(*gps_, *device) : CString();
}

CString CGPSStatusParse::GetMoblieRunningStatus(CDevMoblie* device, int /*unused*/) const {
  if (device == nullptr) return {};
  TooltipPage page;
  page.Item(text::kTimeLabel, AnyTime(gps_->time));
  page.Line(text::kPositionLabel, FormatGPSToStr());
  page.Line(text::kPositionSourceLabel, GetPositionStatus(*gps_));
  for (const auto& line : kMobileLines) page.Line(line.label, (device->*line.value)());
  return page.Finish();
}
