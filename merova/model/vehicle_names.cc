// The names and texts of a vehicle, from its long texts and its record.

#include "common/encoding.h"
#include "merova/model/device.h"
#include "merova/model/record_fields.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/settings/code_texts.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/text_tools.h"
#include "merova/settings/variants.h"
#include "merova/settings/vocabulary.h"

using merova::NameOrNumber;
using merova::RowOf;
using merova::TextField;

namespace {

// The keys that channels have, and inputs, before those of the next family begin.
constexpr int kKeysPerFamily = 16;
constexpr int kSensorCount = sizeof(MdvrDetails::sensorKinds);
constexpr int kInstallTextCount = 4;

constexpr int kDistanceSensor = 4;
// By the kind of sensor.
constexpr LPCWSTR kSensorUnits[] = {_T("\u2103"), _T("%"), _T("%"), _T("L"), _T("km")};

bool IsOldServer() { return CMgrAppInfo::GetInstance()->IsVersionOld(); }

std::optional<int> KeyInFamily(int firstKey, int index) {
  return index >= 0 && index < kKeysPerFamily ? std::optional(firstKey + index) : std::nullopt;
}

CString WithSuffix(const CString& name, const CString& suffix) {
  return name + _T("(") + suffix + _T(")");
}

}  // namespace

void CVehicleBase::SetVehicleLongStr(int key, const char* text) {
  const CAutoLock guard(&lock_);
  if (platform::ViewOf(text).empty()) {
    longTexts_.erase(key);
  } else {
    longTexts_[key] = text;
  }
}

CString CVehicleBase::GetVehicleLongStr(int key) const {
  const CAutoLock guard(&lock_);
  const auto found = longTexts_.find(key);
  return found != longTexts_.end() ? Utf8StringToWString(found->second) : WString();
}

void CVehicleBase::ClearVehicleLongStr() { Write(longTexts_, {}); }

CString CVehicleBase::GetRecordText(TextField field) const {
  const CAutoLock guard(&lock_);
  return merova::ServerText(field);
}

CString CVehicleBase::LongOrRecordText(std::optional<int> key, TextField field) const {
  CString text = key ? GetVehicleLongStr(*key) : CString();
  if (text.IsEmpty()) text = GetRecordText(field);
  return text;
}

bool CVehicleBase::HasAlternativeLayout() const {
  return Read(record_.kind) == vehicle_kind::kDvs && IsSvrVerV6() && !IsOldServer();
}

CString CVehicleBase::GetVehiName() const {
  const CAutoLock guard(&lock_);
  if (!IsOldServer()) return Utf8StringToWString(key_);
  const std::string_view name = FieldText(IsSvrVerV7() ? record_.idno : record_.name);
  const std::string_view longName = FieldText(record_.longName);
  return AnsiStringToWString(longName.size() > name.size() ? longName : name);
}

CString CVehicleBase::GetColorName() const {
  return GetColorByIndex(Read(record_.details.mdvr.plateColor));
}

CString CVehicleBase::GetNameWithColor() const {
  if (merova::Settings().ReadIniInt(setting::kShowPlate) == 0) return GetVehiName();
  return WithSuffix(GetVehiName(), GetColorName());
}

CString CVehicleBase::GetNameWithDevices() const {
  if (merova::HasVariant(variant::kMultiPicture)) return GetDevIDNOText();
  return WithSuffix(GetVehiName(), GetDevIDNOText());
}

CString CVehicleBase::GetNameWithDevText(const CDevBase* device) const {
  const CAutoLock guard(&lock_);
  if (device == nullptr) device = GetMainDev();
  return device ? WithSuffix(GetVehiName(), device->GetDevIDNO()) : CString();
}

CString CVehicleBase::GetCompanyName() const {
  return merova::Registry().FindCompanyName(GetGroup()).value_or(CString());
}

CString CVehicleBase::GetDvsGroupName() const {
  const std::optional<CString> name = merova::Registry().FindGroupName(GetGroup());
  return name ? *name : GetLanguageStr(vocabulary::kRootGroup);
}

CString CVehicleBase::GetChnName(int index) const {
  const CAutoLock guard(&lock_);
  TextField field;
  if (index < GetChnCount()) {
    field = HasAlternativeLayout() ? RowOf(record_.details.dvs.channelNames, index)
                                   : RowOf(record_.details.mdvr.channelNames, index);
  }
  return NameOrNumber(LongOrRecordText(KeyInFamily(long_text::kFirstChannel, index), field),
                      text::kChannel, index);
}

CString CVehicleBase::GetIOInName(int index) const {
  const TextField field = merova::InputNameField(record_.details.mdvr, index);
  return NameOrNumber(LongOrRecordText(KeyInFamily(long_text::kFirstInput, index), field),
                      merova::kInputPrefix, index);
}

CString CVehicleBase::GetTempSensorName(int index) const {
  if (index < 0 || index >= kSensorCount) return {};
  const MdvrDetails& details = record_.details.mdvr;
  if (Read(details.sensorKinds[index]) == kDistanceSensor) return Text(text::kDistanceSensor);
  const TextField field = RowOf(details.sensorNames1To4, details.sensorNames5To6, index);
  return NameOrNumber(LongOrRecordText(long_text::kFirstSensor + index, field),
                      text::kUnnamedSensor, index);
}

CString CVehicleBase::FormatTemperatureValue(int index, int tenths) const {
  LPCWSTR unit = _T("");
  if (index >= 0 && index < kSensorCount) {
    const auto kind = static_cast<uint8_t>(Read(record_.details.mdvr.sensorKinds[index]));
    if (kind < std::size(kSensorUnits)) unit = kSensorUnits[kind];
  }
  return Formatted(_T("%.1lf%s"), tenths / 10.0, unit);
}

CString CVehicleBase::GetVehiExtText() const { return GetRecordText(record_.extText); }

CString CVehicleBase::GetVehiInfoText1() const {
  return LongOrRecordText(long_text::kInfo1, record_.details.mdvr.infoText1);
}

CString CVehicleBase::GetVehiInfoText2() const {
  if (!IsOnlySupportSvrPeople()) {
    return LongOrRecordText(long_text::kInfo2, record_.details.mdvr.infoText2);
  }
  const CString text = GetVehicleLongStr(long_text::kInfo2);
  return text.IsEmpty() ? GetVehiInfoText3() : text;
}

CString CVehicleBase::GetVehiInfoText3() const {
  return LongOrRecordText(long_text::kInfo3, record_.details.mdvr.infoText3);
}

CString CVehicleBase::GetVehiInfoText4() const {
  return LongOrRecordText(long_text::kInfo4, record_.details.mdvr.infoText4);
}

CString CVehicleBase::GetVehiInfoText5() const {
  return LongOrRecordText(long_text::kInfo5, record_.details.mdvr.infoText5);
}

CString CVehicleBase::GetVehiInfoText6() const {
  return LongOrRecordText(long_text::kInfo6, record_.details.mdvr.infoText6);
}

CString CVehicleBase::GetVehiInfoText7() const {
  TextField field;
  if (IsOldServer()) {
    field = record_.details.mdvr.infoText7;
  } else if (!HasAlternativeLayout()) {
    field = record_.details.mdvrLongText.infoText7;
  }
  return LongOrRecordText(long_text::kInfo7, field);
}

CString CVehicleBase::GetInstallText(int list, int entry) const {
  const bool shown = entry >= 0 && entry < kInstallTextCount && (installFlags_ >> entry & 1) != 0;
  return shown ? GetVehicleLongStr(list + entry) : CString();
}

CString CVehicleBase::GetInstallTexts(int list) const {
  CString texts;
  for (int entry = 0; entry < kInstallTextCount; ++entry) {
    AddStringStatus(texts, GetInstallText(list, entry), _T(","));
  }
  return texts;
}

CString CVehicleBase::GetInstallTexts1() const { return GetInstallTexts(long_text::kFirstInstall); }
CString CVehicleBase::GetInstallTexts2() const {
  return GetInstallTexts(long_text::kSecondInstall);
}

bool CVehicleBase::IsPersonType(std::string_view type) const {
  if (!IsSupportSvrPeople()) return false;
  const CAutoLock guard(&lock_);
  return FieldText(record_.details.mdvr.infoText5) == type;
}

int CVehicleBase::IsPeopleType45() const { return IsPersonType("4") || IsPersonType("5"); }
int CVehicleBase::IsPeopleType5() const { return IsPersonType("5"); }
