#include "merova/model/property_table.h"
#include "merova/model/vehicle.h"
#include "merova/model/vehicle_handle.h"
#include "merova/settings/text_tools.h"

namespace {

using merova::kRead;
using merova::PropertyTable;

CString NameWithDevice(CVehicleBase& vehicle, LONG_PTR device) {
  return vehicle.GetNameWithDevText(reinterpret_cast<const CDevBase*>(device));
}

CString WithLine(CVehicleBase& vehicle, LONG_PTR id) {
  CString text = CVehicleFunc(&vehicle).GetDevStr(merova::ClampToInt(id));
  AddStringStatus(text, vehicle.GetLinesOperation(), _T(" "));
  return text;
}

template <int kList, int kEntry>
CString InstallText(CVehicleBase& vehicle, LONG_PTR) {
  return vehicle.GetInstallText(kList, kEntry);
}

CString InfoText8(CVehicleBase& vehicle, LONG_PTR) {
  return vehicle.GetVehicleLongStr(long_text::kInfo8);
}

constexpr PropertyTable<CVehicleBase, CString, vehicle_text::kInfo8> kTexts = {
    {vehicle_text::kName, kRead<&CVehicleBase::GetVehiName>},
    {vehicle_text::kMainDeviceIdno, kRead<&CVehicleBase::GetDevIDNO>},
    {vehicle_text::kChannelName, kRead<&CVehicleBase::GetChnName>},
    {vehicle_text::kSim, kRead<&CVehicleBase::GetSim>},
    {vehicle_text::kExtension, kRead<&CVehicleBase::GetVehiExtText>},
    {vehicle_text::kInputName, kRead<&CVehicleBase::GetIOInName>},
    {vehicle_text::kSensorName, kRead<&CVehicleBase::GetTempSensorName>},
    {vehicle_text::kInfo1, kRead<&CVehicleBase::GetVehiInfoText1>},
    {vehicle_text::kInfo2, kRead<&CVehicleBase::GetVehiInfoText2>},
    {vehicle_text::kGpsTime, kRead<&CVehicleBase::GetVehiTimeText>},
    {vehicle_text::kAddress, kRead<&CVehicleBase::GetGPSAddress>},
    {vehicle_text::kCity, kRead<&CVehicleBase::GetGPSCity>},
    {vehicle_text::kInfo3, kRead<&CVehicleBase::GetVehiInfoText3>},
    {vehicle_text::kInfo4, kRead<&CVehicleBase::GetVehiInfoText4>},
    {vehicle_text::kInfo5, kRead<&CVehicleBase::GetVehiInfoText5>},
    {vehicle_text::kInfo6, kRead<&CVehicleBase::GetVehiInfoText6>},
    {vehicle_text::kInfo7, kRead<&CVehicleBase::GetVehiInfoText7>},
    {vehicle_text::kDeclaration, kRead<&CVehicleBase::GetEleDeclaration>},
    {vehicle_text::kDriverName, kRead<&CVehicleBase::GetDriverNameEx>},
    {vehicle_text::kDriverId, kRead<&CVehicleBase::GetDriverID>},
    {vehicle_text::kLicense, kRead<&CVehicleBase::GetLicense>},
    {vehicle_text::kOrganisation, kRead<&CVehicleBase::GetOrgName>},
    {vehicle_text::kNameWithDevices, kRead<&CVehicleBase::GetNameWithDevices>},
    {vehicle_text::kOnline, kRead<&CVehicleBase::GetOnlineText>},
    {vehicle_text::kState, kRead<&CVehicleBase::GetStateText>},
    {vehicle_text::kColor, kRead<&CVehicleBase::GetColorName>},
    {vehicle_text::kNameWithColor, kRead<&CVehicleBase::GetNameWithColor>},
    {vehicle_text::kNameWithDevice, NameWithDevice},
    {vehicle_text::kServiceState, kRead<&CVehicleBase::GetServiceStateText>},
    {vehicle_text::kDeviceIdnos, kRead<&CVehicleBase::GetDevIDNOText>},
    {vehicle_text::kCompany, kRead<&CVehicleBase::GetCompanyName>},
    {vehicle_text::kGroup, kRead<&CVehicleBase::GetDvsGroupName>},
    {vehicle_text::kSpeedAndDirection, kRead<&CVehicleBase::GetSpeedDirectionText>},
    {vehicle_text::kLine, WithLine},
    {vehicle_text::kSecondInstall1, InstallText<long_text::kSecondInstall, 0>},
    {vehicle_text::kFirstInstall1, InstallText<long_text::kFirstInstall, 0>},
    {vehicle_text::kSecondInstall2, InstallText<long_text::kSecondInstall, 1>},
    {vehicle_text::kFirstInstall2, InstallText<long_text::kFirstInstall, 1>},
    {vehicle_text::kSecondInstall3, InstallText<long_text::kSecondInstall, 2>},
    {vehicle_text::kFirstInstall3, InstallText<long_text::kFirstInstall, 2>},
    {vehicle_text::kSecondInstall4, InstallText<long_text::kSecondInstall, 3>},
    {vehicle_text::kFirstInstall4, InstallText<long_text::kFirstInstall, 3>},
    {vehicle_text::kSecondInstalls, kRead<&CVehicleBase::GetInstallTexts2>},
    {vehicle_text::kFirstInstalls, kRead<&CVehicleBase::GetInstallTexts1>},
    {vehicle_text::kInfo8, InfoText8},
};

constexpr PropertyTable<CVehicleBase, int, vehicle_int::kPeopleValue> kInts = {
    {vehicle_int::kId, kRead<&CVehicleBase::GetID>},
    {vehicle_int::kChannelCount, kRead<&CVehicleBase::GetChnCount>},
    {vehicle_int::kDeviceType, kRead<&CVehicleBase::GetDevType>},
    {vehicle_int::kAttribute, kRead<&CVehicleBase::GetVehiAttr>},
    {vehicle_int::kAttributeByte, kRead<&CVehicleBase::GetVehiAttrByte>},
    {vehicle_int::kGroup, kRead<&CVehicleBase::GetGroup>},
    {vehicle_int::kInputCount, kRead<&CVehicleBase::GetIOInCount>},
    {vehicle_int::kAlarm, kRead<&CVehicleBase::GetAlarm>},
    {vehicle_int::kAddressParsed, kRead<&CVehicleBase::IsParseAddressSuc>},
    {vehicle_int::kValidity, kRead<&CVehicleBase::GetStatusFlags>},
    {vehicle_int::kMainDeviceId, kRead<&CVehicleBase::GetMainDevID>},
    {vehicle_int::kDeviceCount, kRead<&CVehicleBase::GetDevCount>},
    {vehicle_int::kSameVideoKind, kRead<&CVehicleBase::IsSameVideoKind>},
    {vehicle_int::kProtocol, kRead<&CVehicleBase::GetProtocol>},
    {vehicle_int::kFactoryType, kRead<&CVehicleBase::GetFactoryType>},
    {vehicle_int::kOnline, kRead<&CVehicleBase::IsOnline>},
    {vehicle_int::kFactoryType1, kRead<&CVehicleBase::IsFactoryType1>},
    {vehicle_int::kFactoryType2, kRead<&CVehicleBase::IsFactoryType2>},
    {vehicle_int::kFactoryType3, kRead<&CVehicleBase::IsFactoryType3>},
    {vehicle_int::kFactoryType4, kRead<&CVehicleBase::IsFactoryType4>},
    {vehicle_int::kFactoryType5, kRead<&CVehicleBase::IsFactoryType5>},
    {vehicle_int::kFactoryType6, kRead<&CVehicleBase::IsFactoryType6>},
    {vehicle_int::kFactoryType7, kRead<&CVehicleBase::IsFactoryType7>},
    {vehicle_int::kFactoryType8, kRead<&CVehicleBase::IsFactoryType8>},
    {vehicle_int::kFactoryType9, kRead<&CVehicleBase::IsFactoryType9>},
    {vehicle_int::kFactoryType10, kRead<&CVehicleBase::IsFactoryType10>},
    {vehicle_int::kFactoryType11, kRead<&CVehicleBase::IsFactoryType11>},
    {vehicle_int::kFactoryType12, kRead<&CVehicleBase::IsFactoryType12>},
    {vehicle_int::kFactoryType13, kRead<&CVehicleBase::IsFactoryType13>},
    {vehicle_int::kFactoryType14, kRead<&CVehicleBase::IsFactoryType14>},
    {vehicle_int::kProtocol6FactoryGroup, kRead<&CVehicleBase::IsProtocol6FactoryGroup>},
    {vehicle_int::kHasGpsTime, kRead<&CVehicleBase::HasValidGpsTime>},
    {vehicle_int::kUpdated, kRead<&CVehicleBase::GetUpdateVehiRunning>},
    {vehicle_int::kRunningValid, kRead<&CVehicleBase::IsRunningValid>},
    {vehicle_int::kAddressParseState, kRead<&CVehicleBase::GetParseAddressState>},
    {vehicle_int::kLongOffline, kRead<&CVehicleBase::IsLongOffline>},
    {vehicle_int::kExpired, kRead<&CVehicleBase::IsExpired>},
    {vehicle_int::kInputAlarm, kRead<&CVehicleBase::GetIOStatusAlarm>},
    {vehicle_int::kHasVideo, kRead<&CVehicleBase::HasVideoDev>},
    {vehicle_int::kHasChannels, kRead<&CVehicleBase::HasChannel>},
    {vehicle_int::kHasModuleBit6, kRead<&CVehicleBase::HasModuleBit6Dev>},
    {vehicle_int::kHasModuleBit8, kRead<&CVehicleBase::HasModuleBit8Dev>},
    {vehicle_int::kHasTextToSpeech, kRead<&CVehicleBase::HasTTSDev>},
    {vehicle_int::kHasModuleBit1, kRead<&CVehicleBase::HasModuleBit1Dev>},
    {vehicle_int::kHasModuleBit2, kRead<&CVehicleBase::HasModuleBit2Dev>},
    {vehicle_int::kHasModuleBit4, kRead<&CVehicleBase::HasModuleBit4Dev>},
    {vehicle_int::kHasModuleBit7, kRead<&CVehicleBase::HasModuleBit7Dev>},
    {vehicle_int::kHasModuleBit9, kRead<&CVehicleBase::HasModuleBit9Dev>},
    {vehicle_int::kHasModuleBit10, kRead<&CVehicleBase::HasModuleBit10Dev>},
    {vehicle_int::kHasDevice, kRead<&CVehicleBase::HasAnyDev>},
    {vehicle_int::kHasVideoServer, kRead<&CVehicleBase::HasDvsDev>},
    {vehicle_int::kHasMobileTerminal, kRead<&CVehicleBase::HasType2Protocol2Dev>},
    {vehicle_int::kHasDeviceOutsideMobileVariant, kRead<&CVehicleBase::HasType2OtherProtocolDev>},
    {vehicle_int::kHasType4, kRead<&CVehicleBase::HasType4Dev>},
    {vehicle_int::kHasProtocol6, kRead<&CVehicleBase::HasProtocol6Dev>},
    {vehicle_int::kServiceState, kRead<&CVehicleBase::GetServiceState>},
    {vehicle_int::kHasProtocol6FactoryDevType3,
     kRead<&CVehicleBase::HasProtocol6FactoryDevType3Dev>},
    {vehicle_int::kCostFlag, kRead<&CVehicleBase::IsVideoDevCostFlag>},
    {vehicle_int::kPeopleType45, kRead<&CVehicleBase::IsPeopleType45>},
    {vehicle_int::kPeopleType5, kRead<&CVehicleBase::IsPeopleType5>},
    {vehicle_int::kPeriodExpired, kRead<&CVehicleBase::IsPeriodExpired>},
    {vehicle_int::kHasFuelExpansion, kRead<&CVehicleBase::HasOilExpandDev>},
    {vehicle_int::kPeopleValueSet, kRead<&CVehicleBase::IsPeopleGpsValueSet>},
    {vehicle_int::kPeopleValue, kRead<&CVehicleBase::GetPeopleGpsValue>},
};

constexpr PropertyTable<const CVehicleBase, CDevBase*, vehicle_device::kModuleBit7> kDevices = {
    {vehicle_device::kMain, kRead<&CVehicleBase::GetMainDev>},
    {vehicle_device::kByChannel, kRead<&CVehicleBase::FindDevByChannel>},
    {vehicle_device::kByOutput, kRead<&CVehicleBase::FindDevByIOOut>},
    {vehicle_device::kByInput, kRead<&CVehicleBase::FindDevByIOIn>},
    {vehicle_device::kById, kRead<&CVehicleBase::FindDevByID>},
    {vehicle_device::kNonVideoOrFirst, kRead<&CVehicleBase::GetNonVideoOrFirstDev>},
    {vehicle_device::kProtocol6, kRead<&CVehicleBase::GetProtocol6Dev>},
    {vehicle_device::kNonProtocol6, kRead<&CVehicleBase::GetNonProtocol6Dev>},
    {vehicle_device::kVideo, kRead<&CVehicleBase::GetVideoDev>},
    {vehicle_device::kNonVideo, kRead<&CVehicleBase::GetNonVideoDev>},
    {vehicle_device::kByPosition, kRead<&CVehicleBase::GetDevByIndex>},
    {vehicle_device::kVideoModule, kRead<&CVehicleBase::GetVideoDev>},
    {vehicle_device::kModuleBit5, kRead<&CVehicleBase::GetModuleBit5Dev>},
    {vehicle_device::kModuleBit6, kRead<&CVehicleBase::GetModuleBit6Dev>},
    {vehicle_device::kModuleBit8, kRead<&CVehicleBase::GetModuleBit8Dev>},
    {vehicle_device::kTextToSpeech, kRead<&CVehicleBase::GetTTSDev>},
    {vehicle_device::kModuleBit1, kRead<&CVehicleBase::GetModuleBit1Dev>},
    {vehicle_device::kModuleBit2, kRead<&CVehicleBase::GetModuleBit2Dev>},
    {vehicle_device::kModuleBit4, kRead<&CVehicleBase::GetModuleBit4Dev>},
    {vehicle_device::kModuleBit7, kRead<&CVehicleBase::GetModuleBit7Dev>},
};

}  // namespace

CString CVehicleFunc::GetDevStr(int id, LONG_PTR index) const {
  return kTexts.Read(vehicle_, id, index);
}

int CVehicleFunc::GetDevInt(int id) const { return kInts.Read(vehicle_, id, 0); }

CDevFunc CVehicleFunc::GetDevInfo(int kind, LONG_PTR argument) const {
  if (vehicle_ == nullptr) return {};
  return vehicle_->Hold(
      [=](const CVehicleBase& vehicle) { return kDevices.Read(&vehicle, kind, argument); });
}
