/*
 * Builds the addresses of the server's web pages from patterns with placeholders in square
 * brackets. Expand walks a pattern once and asks ValueOf for each key, which looks first at the
 * values of the login, then at those of the device, then at the fields that the one page passes
 * in. The values are read from other singletons and the settings at each call, so an address holds
 * the session and language of the moment it was made.
 */
#include "merova/settings/web_url.h"

#include <algorithm>
#include <optional>
#include <span>

#include "common/encoding.h"
#include "common/url_encode.h"
#include "merova/model/device.h"
#include "merova/model/property_ids.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/settings/app_info.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/time_texts.h"
#include "records/field_text.h"
#include "records/vehicle_alarm.h"
#include "tolvane/api/tolvane.h"

using merova::Settings;

namespace {

// A placeholder that only one page has.
struct Field {
  LPCWSTR key;
  // Goes into the address as it is, so text from a record must be escaped by whoever fills the
  // row.
  CString value;
};

CString Number(int value) { return Formatted(_T("%d"), value); }

// The pages expect blanks, slashes and commas as they are, so no more than this is encoded.
CString Escaped(TextArg value) {
  // A bare & or # would end the value early, and a bare % would be read as the start of an escape.
  // In "A&B 1" only the & is encoded; the blank stays.
  constexpr WStringView kSpecial = _T("&#%\"'<>");
  CString escaped;
  for (const WCHAR c : value) {
    // The second range ends at 0x9F. Everything from 0xA0 up is copied, so the halves of a
    // surrogate pair are never encoded one by one.
    const bool isControl = c < 0x20 || (c >= 0x7F && c < 0xA0);
    if (isControl || kSpecial.find(c) != kSpecial.npos) {
      escaped += UrlEncodeW(WStringView(&c, 1));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

CString EscapedField(std::span<const char> ansi) {
  // Widened first, so that Escaped tests whole characters and not the single bytes of a longer
  // one.
  return Escaped(AnsiStringToWString(FieldText(ansi)));
}

const CMgrAppInfo& Server() { return *CMgrAppInfo::GetInstance(); }

CString Scheme() { return Server().GetWebHttps() != 0 ? _T("https") : _T("http"); }

CString Host() { return Server().GetDirSvrIP(1); }

CString Port() { return Number(Server().GetWebPort()); }

CString Origin() { return Formatted(_T("%s://%s:%s"), Scheme(), Host(), Port()); }

CString Session() {
  char session[64] = {};
  // The length passed leaves out the last byte, which stays zero and ends the text even when the
  // session fills the rest.
  TOLVANE_GetSession(session, sizeof session - 1);
  return CString(session);
}

CString WebLanguage() { return CLangMgr::GetInstance()->GetCurrentWebLang(); }

CString MapType() { return Number(Settings().ReadIniInt(setting::kMapType)); }

// The pages know only two maps.
CString PageMapType() {
  int type = Settings().ReadIniInt(setting::kGeocoderMapType);
  // -1 stands for no choice of its own, and the general map setting decides. With -1 here and 2
  // there, the page gets 1; with 3 here it gets 2, whatever the other says.
  if (type == -1) type = Settings().ReadIniInt(setting::kMapType);
  return Number(type == 0 || type == 2 ? 1 : 2);
}

CString VehicleIdno(CDevBase& device) {
  const CVehicleFunc vehicle =
      CVehicleBaseMgr::GetInstance()->FindVechicleFromDevID(device.GetID());
  // A device that belongs to no vehicle gives an empty text.
  return vehicle.IsValid() ? Escaped(AnsiStringToWString(vehicle.GetData()->CopyKey())) : CString();
}

// Functions and not values, so that each is read only when a pattern names it.
constexpr struct {
  LPCWSTR key;
  CString (*value)();
} kLoginKeys[] = {
    {_T("HTTP_HEAD"), Origin}, {_T("HTTP"), Scheme},       {_T("IP"), Host},
    {_T("PORT"), Port},        {_T("SESSION"), Session},   {_T("LANG"), WebLanguage},
    {_T("MAPTYPE"), MapType},  {_T("TOMAP"), PageMapType},
};

// These take a reference, so ValueOf calls them only when it has a device.
constexpr struct {
  LPCWSTR key;
  CString (*value)(CDevBase& device);
} kDeviceKeys[] = {
    {_T("PROTOCOL"), [](CDevBase& device) { return Number(device.GetProtocol()); }},
    {_T("FACTORYTYPE"), [](CDevBase& device) { return Number(device.GetFactoryType()); }},
    {_T("DEVIDNO"), [](CDevBase& device) { return Escaped(device.GetDevIDNO()); }},
    {_T("VEHINAME"), [](CDevBase& device) { return CString(UrlEncodeW(device.GetVehiName())); }},
    {_T("VEHIIDNO"), VehicleIdno},
};

// Null when the table lacks the key.
template <class Table>
auto* FindKey(const Table& table, const CString& key) {
  // Case does not matter: [port] finds PORT. The pointer leads into the caller's table and lasts
  // no longer than that.
  const auto found =
      std::ranges::find_if(table, [&](const auto& row) { return key.CompareNoCase(row.key) == 0; });
  return found != std::end(table) ? &*found : nullptr;
}

CString ValueOf(const CString& key, CDevBase* device, std::initializer_list<Field> fields) {
  // The order matters: a page's field with the name of a login key is never reached, nor is one
  // with the name of a device key while there is a device.
  if (const auto* row = FindKey(kLoginKeys, key)) return row->value();
  if (const auto* row = FindKey(kDeviceKeys, key); row && device) return row->value(*device);
  if (const Field* field = FindKey(fields, key)) return field->value;
  // An unknown key is put back with its brackets, and so is a device key when there is no device.
  return Formatted(_T("[%s]"), key);
}

// One pass, so that what is put in is never searched for placeholders.
CString Expand(TextArg pattern, CDevBase* device = nullptr,
               std::initializer_list<Field> fields = {}) {
  CString address;
  // Set only between brackets. That tells an empty key from no key at all, so "[]" comes out as
  // "[]".
  std::optional<CString> key;
  for (const WCHAR c : pattern) {
    // A second '[' starts the key afresh: "[a[PORT]" gives just the port.
    if (c == '[') {
      key.emplace();
    } else if (!key) {
      // Takes a ']' without a '[' before it as plain text.
      address += c;
    } else if (c != ']') {
      *key += c;
    } else {
      address += ValueOf(*key, device, fields);
      key.reset();
    }
  }
  // A key that is still open here is dropped: "x[PORT" gives "x".
  return address;
}

CString ActiveSafetyPage(LPCWSTR file, CDevBase* device) {
  return Expand(
      _T("[HTTP_HEAD]/vellgate/deviceSetting/subiao/[file]")
      _T("?jsession=[SESSION]&lang=[LANG]&DevIDNO=[DEVIDNO]"),
      device, {{_T("file"), file}});
}

}  // namespace

// Takes no fields, so only the keys of the login and the device are filled in.
CString CWebUrl::FormatWebUrl(TextArg pattern, CDevBase* device) const {
  return Expand(pattern, device);
}

CString CWebUrl::GetWebInfoManager(int withClientType) const {
  CString address = Expand(
      IsSvrVerV7()
          ? _T("[HTTP_HEAD]/vellgate/index.html?userSession=[SESSION]&lang=[LANG]&toMap=[MAPTYPE]")
          : _T("[HTTP_HEAD]/login.html?userSession=[SESSION]"));
  // Both patterns already have a query, so this may start with &.
  if (withClientType != 0) address += _T("&ctype=1");
  return address;
}

CString CWebUrl::GetBrellanOtherInfo(int vehicleId) const {
  return Expand(_T("[HTTP_HEAD]/vellgate/brellanManagement/VehicleStaffInfo.html?vehiId=")) +
         Number(vehicleId);
}

CString CWebUrl::GetResourceCatalog(int menu) const {
  // The pattern comes from the settings, chosen by the menu's number, and may use the login keys.
  return Expand(Settings().ReadIniStrEx(setting::kCustomMenuUrl, menu));
}

CString CWebUrl::GetSBAlarmFileMgr() const {
  return Expand(
      _T("[HTTP_HEAD]/vellgate/ServerManagement/alarmAttachment.html")
      _T("?userSession=[SESSION]&lang=[LANG]"));
}

CString CWebUrl::GetSvrLogoURL() const {
  // Nothing is put between the two parts, so the slash has to come from GetWebUrl.
  return Server().GetWebUrl() + _T("product/quarlix/install/logo.png");
}

CString CWebUrl::GetWebLogUrl() const { return Expand(_T("[HTTP_HEAD]/log.html")); }

CString CWebUrl::GetSetting(CDevBase* device) const {
  return Expand(
      _T("[HTTP_HEAD]/vellgate/deviceSetting/[FACTORYTYPE]/setting.html")
      _T("?lang=[LANG]&DevIDNO=[DEVIDNO]&jsession=[SESSION]"),
      device);
}

CString CWebUrl::GetSBQueryDevInfo(CDevBase* device) const {
  CString address = ActiveSafetyPage(_T("deviceInfo_shubiao.html"), device);
  if (device && device->IsExtProtocol2()) address += _T("&extra=1");
  if (device && device->IsExtProtocol3()) address += _T("&extra=2");
  return address;
}

CString CWebUrl::GetSBParamerConf(CDevBase* device) const {
  // Returns early, so this page gets neither of the switches that are added below.
  if (device && device->IsExtProtocol3())
    return ActiveSafetyPage(_T("setting_guobiao.html"), device);
  CString address = ActiveSafetyPage(_T("setting.html"), device);
  if (device && device->IsExtProtocol2()) address += _T("&extra=1");
  // A setting of the whole client, so it applies without a device too.
  if (Settings().ReadIniInt(setting::kSubiaoDsmStatus) != 0) address += _T("&showDms=1");
  return address;
}

CString CWebUrl::GetDriverIdentification(const _GPSVehicleAlarm* alarm) const {
  if (alarm == nullptr) return {};
  const GPSVehicleAlarmBody& body = alarm->body;
  // The keys name placeholders and not parameters of the address: [driver] fills driverId, from
  // param4. The status is narrowed to a signed byte first, so 255 is sent as -1. The content is
  // free text and goes through UrlEncodeW whole.
  return Expand(
      _T("[HTTP_HEAD]/vellgate/EvidenceManagement/driver_identification.html?files=[files]")
      _T("&alarmInfo=[info]&armStartTime=[time]&driverId=[driver]&param1=[param1]&param2=[param2]")
      _T("&devIdno=[idno]&jsession=[SESSION]&lang=[LANG]&status=[status]&time=[startTime]")
      _T("&user=[user]&content=[content]"),
      nullptr,
      {{_T("files"), EscapedField(body.text2)},
       {_T("info"), Number(body.info)},
       {_T("time"), FormatGpsTime(body.time)},
       {_T("driver"), Number(body.param4)},
       {_T("param1"), Number(body.param1)},
       {_T("param2"), Number(body.param2)},
       {_T("idno"), EscapedField(alarm->devIdno)},
       {_T("status"), Number(static_cast<int8_t>(body.status))},
       {_T("startTime"), FormatGpsTime(body.startTime)},
       {_T("user"), Escaped(Server().GetLoginUsr())},
       {_T("content"), UrlEncodeW(AnsiStringToWString(FieldText(body.text1)))}});
}

CString CWebUrl::GetEvidenceCenter(const _GPSVehicleAlarm* alarm) const {
  // Without an alarm there is no page, and the caller gets an empty address.
  if (alarm == nullptr) return {};
  const GPSVehicleAlarmBody& body = alarm->body;
  return Expand(
      _T("[HTTP_HEAD]/vellgate/EvidenceManagement/index.html?guid=[guid]")
      _T("&alarmType=[type]&armStartTime=[startTime]&lang=[LANG]&mapType=[MAPTYPE]"),
      nullptr,
      {{_T("guid"), EscapedField(body.text1)},
       {_T("type"), Number(body.secondType)},
       {_T("startTime"), FormatGpsTime(body.startTime)}});
}

CString CWebUrl::GetAlarmIntervention(const _GPSVehicleAlarm* alarm) const {
  constexpr int kOnline = 1 << 0;
  constexpr int kCanSpeak = 1 << 1;
  if (alarm == nullptr) return {};
  const GPSVehicleAlarmBody& body = alarm->body;
  // The lookups take a C string, and this copy supplies the terminator.
  const std::string idno(FieldText(alarm->devIdno));
  const CVehicleFunc vehicle = CVehicleBaseMgr::GetInstance()->FindVehicleFromDev(idno.c_str());
  const CDevFunc device = vehicle.GetDevice(idno.c_str());
  // Both bits together give 3: online and able to speak. They tell the vehicle's state now, while
  // the speed below is the one recorded in the alarm.
  const int status = (vehicle.GetDevInt(vehicle_int::kOnline) != 0 ? kOnline : 0) |
                     (vehicle.GetDevInt(vehicle_int::kHasTextToSpeech) != 0 ? kCanSpeak : 0);
  return Expand(
      _T("[HTTP_HEAD]/vellgate/EvidenceManagement/indexHandle.html?guid=[guid]")
      _T("&beginTime=[startTime]&alarmType=[type]&devIdno=[DEVIDNO]&vehiIdno=[VEHINAME]")
      _T("&lang=[LANG]&toMap=[TOMAP]&status=[status]&speed=[speed]&jsession=[SESSION]"),
      device.GetData(),
      {{_T("guid"), EscapedField(body.text1)},
       {_T("startTime"), FormatGpsTime(body.startTime)},
       {_T("type"), Number(body.secondType)},
       {_T("status"), Number(status)},
       {_T("speed"), Number(body.gps.speed)}});
}
