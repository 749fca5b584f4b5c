// The members of CGPSStatusParse that show single fields of the record.

#include "merova/settings/code_texts.h"
#include "merova/settings/position_texts.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/time_texts.h"
#include "merova/settings/unit_texts.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"
#include "merova/storage/address_lookup.h"

using namespace merova;

namespace {

constexpr FlagTexts kRegionalStates[] = {
    {1u << 0, text::kAccOn, text::kAccOff},   //
    {1u << 1, TextId{62023}, TextId{62024}},  //
    {1u << 2, TextId{62025}, TextId{62026}},  //
    {1u << 3, TextId{62027}, TextId{62028}},  //
    {1u << 4, TextId{62029}, TextId{62030}},  //
    {1u << 5, TextId{62031}, TextId{62032}},  //
    {1u << 10, TextId{62033}, TextId{62034}},
};

CString SpeedText(unsigned tenths) {
  return FormatSpeedToString(static_cast<float>(tenths / 10.0));
}

CString CoordinateText(const _tagGPSVehicleGps& gps, int coordinate) {
  const bool known = gps.HasFixFlag() || gps.IsLastKnownPosition() || coordinate != 0;
  return known ? GetLang(coordinate) : CString();
}

CString OnOff(bool on) { return Text(on ? text::kSwitchOn : text::kSwitchOff); }

}  // namespace

CString CGPSStatusParse::FormatGpsTime() const { return ::FormatGpsTime(gps_->time); }

CString CGPSStatusParse::FormatLiCheng2String() const {
  return ::FormatLiCheng2String(gps_->mileage / 1000.0, /*withUnit=*/1);
}

CString CGPSStatusParse::FormatHeight2String() const {
  return Formatted(_T("%d (m)"), gps_->height);
}

CString CGPSStatusParse::FormatSatellites2String() const {
  return Formatted(_T("%d"), gps_->satellites);
}

CString CGPSStatusParse::FormaCountPeopeleString() const {
  return gps_->HasObd() ? Formatted(_T("%d"), gps_->extension.obd.passengers) : CString();
}

CString CGPSStatusParse::FormatYouliang2String(int raw) const {
  return ::FormatYouliang2String(gps_->fuel, raw);
}

CString CGPSStatusParse::FormatSpeed2String() const { return SpeedText(gps_->speed); }

CString CGPSStatusParse::GetRecorderSpeed() const { return SpeedText(gps_->recorderSpeed); }

int CGPSStatusParse::GetGpsDirection() const { return ::GetGpsDirection(gps_->direction); }

CString CGPSStatusParse::FormatDirection2String() const {
  return gps_->HasFixFlag() ? FormatGpsDirection(gps_->direction) : Text(text::kNoFix);
}

CString CGPSStatusParse::FormatGpsSpeedAndDirection() const {
  const bool showSpeed = IsValidGPS() || Settings().ReadIniInt(setting::kShowPlatform);
  return Formatted(_T("%s(%s)"), showSpeed ? FormatSpeed2String() : CString(_T("0")),
                   FormatDirection2String());
}

CString CGPSStatusParse::GetLang() const { return CoordinateText(*gps_, gps_->longitude); }

CString CGPSStatusParse::GetLat() const { return CoordinateText(*gps_, gps_->latitude); }

CString CGPSStatusParse::GetLangType() const { return ::GetLangType(gps_->longitude); }

CString CGPSStatusParse::GetLatType() const { return ::GetLatType(gps_->latitude); }

CString CGPSStatusParse::FormatGPSToStr() const {
  return RegetValidStatus() ? GetLat() + kCommaBlank + GetLang() : Text(text::kNoPosition);
}

CString CGPSStatusParse::FormatGPSToStrEx() const {
  return ::FormatGPSToStrEx(gps_->longitude, gps_->latitude);
}

CString CGPSStatusParse::GetAddressStr() const {
  CGPSAddreeParseManager& lookup = *CGPSAddreeParseManager::GetInstance();
  CString address;
  lookup.GetGPSAddressEx(gps_->longitude, gps_->latitude, address, /*queue=*/1, /*track=*/0,
                         /*showCoordinates=*/1);
  if (!address.IsEmpty()) return address;
  lookup.AddGPSAddressParseEx(gps_->longitude, gps_->latitude, /*track=*/0, /*checkFirst=*/1);
  return FormatGPSToStrEx();
}

CString CGPSStatusParse::FormatOBD2String() const {
  if (!gps_->HasObd()) return {};
  const GpsObdBlock& obd = gps_->extension.obd;
  CString out = Formatted(_T("%s(%0.2f V)"), Text(text::kObdVoltage), obd.voltage / 10.0);
  out.AppendFormat(_T(", %s(%d %s)"), Text(text::kObdReading), obd.reading,
                   Text(text::kObdReadingUnit));
  out.AppendFormat(_T(", %s(%d.00 rpm)"), Text(text::kObdEngineSpeed), obd.engineRpm);
  out.AppendFormat(_T(", %s(%d km/h)"), Text(text::kSpeedLabel), obd.speed);
  out.AppendFormat(_T(", %s(%0.2f%%)"), Text(text::kObdPercentage), obd.percentage / 10.0);
  out.AppendFormat(_T(", ACC %s"), OnOff(obd.accOn));
  out.AppendFormat(_T(", %s %s"), Text(text::kObdSwitch1), OnOff(obd.switch1On));
  out.AppendFormat(_T(", %s %s"), Text(text::kObdSwitch2), OnOff(obd.switch2On));
  out.AppendFormat(_T(", PTO %s"), OnOff(obd.ptoOn));
  if (obd.flagged) out += Text(text::kObdFlag);
  return out;
}

CString CGPSStatusParse::GetNetWorkStatus() const { return ::GetNetWorkStatus(gps_->networkType); }

CString CGPSStatusParse::FormatSubiaoStatus() const {
  CString out = FormatSpeed2String();
  AddStringStatus(out, FormatHeight2String(), kComma);
  for (const FlagTexts& state : kRegionalStates) {
    AddFlagText(out, gps_->multiUse.regionalStatus, state, kComma);
  }
  return out;
}
