#include "merova/model/device.h"

#include <algorithm>
#include <array>
#include <bit>

#include "common/encoding.h"
#include "common/split.h"
#include "merova/model/clamp.h"
#include "merova/model/record_fields.h"
#include "merova/model/registry.h"
#include "merova/settings/position_texts.h"
#include "merova/settings/server_version.h"
#include "merova/settings/time_texts.h"
#include "merova/settings/variants.h"
#include "merova/storage/address_lookup.h"
#include "platform/clock.h"
#include "tolvane/api/tolvane.h"

using merova::ServerText;

namespace {

constexpr int kSecondsPerMinute = 60;

std::vector<int> ParseNumbers(merova::TextField list) {
  std::vector<std::string> pieces;
  SplitStringA(FieldText(list), ',', pieces);
  std::vector<int> numbers;
  numbers.reserve(pieces.size());
  for (const std::string& piece : pieces) numbers.push_back(platform::ToInt(piece));
  std::ranges::sort(numbers);
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

bool Contains(const std::vector<int>& numbers, unsigned number) {
  return std::ranges::binary_search(numbers, static_cast<int>(number));
}

bool IsOneOf(int value, std::initializer_list<int> values) {
  return std::ranges::find(values, value) != values.end();
}

uint32_t MaskOf(int bit) { return 1u << static_cast<unsigned>(bit) % 32; }

bool IsUsable(uint16_t unusable, int index) {
  return !(IsSvrVerV7() && index >= 0 && index < 16 && (unusable & MaskOf(index)) != 0);
}

CVehicleFunc VehicleOf(const CDevBase& device) {
  return merova::Registry().FindVehicleFromDev(device.GetIDNOForChar());
}

// A vehicle numbers the channels and inputs of its main device first. `count` is the property
// that says how many that has.
int IndexInVehicle(const CDevBase& device, const CVehicleFunc& vehicle, int count, int index) {
  if (device.IsMainDev()) return index;
  const CDevFunc main = vehicle.GetDevInfo(vehicle_device::kMain);
  // Where no device is flagged, the first one stands in.
  if (platform::ViewOf(main.GetIDNOForChar()) == device.GetIDNOForChar()) return index;
  return merova::ClampToInt(int64_t{index} + main.GetDevInt(count));
}

CString FirstOrSecondText(int value, TextId first, TextId second) {
  return value == 1 ? Text(first) : value == 2 ? Text(second) : CString();
}

}  // namespace

IMPLEMENT_DYNAMIC(CDevBase, CObject)

void CDevBase::SetDevRelationInfo(const _tagGPSVehiDevRelation* relation) {
  if (relation == nullptr) return;
  relation_ = *relation;
  SetFieldText(idno_, FieldText(relation_.devIdno));
  SetFieldText(sim_, FieldText(relation_.sim));
  ParseModuleLists();
}

void CDevBase::ParseModuleLists() {
  channels_ = ParseNumbers(relation_.channelList);
  inputs_ = ParseNumbers(relation_.inputList);
  outputs_ = ParseNumbers(relation_.outputList);
}

CString CDevBase::GetDevIDNO() const { return AnsiToWString(idno_); }
CString CDevBase::GetSim() const { return ServerText(sim_); }
CString CDevBase::GetDevInfoText() const { return ServerText(relation_.infoText); }

CVehicleBase* CDevBase::GetOwnerVehicle() const { return VehicleOf(*this).GetData(); }

CString CDevBase::GetVehiName() const { return VehicleOf(*this).GetDevStr(vehicle_text::kName); }

int CDevBase::IsOwnerVehicleFlag() const {
  return VehicleOf(*this).GetDevInt(vehicle_int::kPeopleType5);
}

CString CDevBase::GetChnName(int index) const {
  const CVehicleFunc vehicle = VehicleOf(*this);
  if (!vehicle.IsValid()) return merova::NameOrNumber({}, text::kChannel, index);
  return vehicle.GetDevStr(vehicle_text::kChannelName,
                           IndexInVehicle(*this, vehicle, device_int::kChannelCount, index));
}

CString CDevBase::GetIOInName(int index) const {
  const CVehicleFunc vehicle = VehicleOf(*this);
  return vehicle.GetDevStr(vehicle_text::kInputName,
                           IndexInVehicle(*this, vehicle, device_int::kInputCount, index));
}

int CDevBase::UpdateVehiRunning(const _GPSVehicleState* state, int checkTime) {
  return status_.Update(state, checkTime);
}

void CDevBase::SetVehiFixGPS(int value1, int value2, int value3, int value4) {
  merova::SetFixedPosition(relation_, value1, value2, value3, value4);
}

CString CDevBase::GetGpsTimeText() const { return FormatGpsTime(GetVehiGps().time); }

CString CDevBase::GetGPSAddress() const {
  const int longitude = GetVehiGps().longitude;
  const int latitude = GetVehiGps().latitude;
  CGPSAddreeParseManager& addresses = *CGPSAddreeParseManager::GetInstance();
  CString address;
  addresses.GetGPSAddressEx(longitude, latitude, address, /*queue=*/1, /*track=*/0,
                            /*showCoordinates=*/1);
  if (!address.IsEmpty()) return address;
  addresses.AddGPSAddressParseEx(longitude, latitude, /*track=*/0, /*checkFirst=*/1);
  return FormatGPSToStrEx(longitude, latitude);
}

int CDevBase::IsOnline() const {
  return std::atomic_ref(const_cast<int32_t&>(relation_.online)).load(std::memory_order_relaxed);
}

void CDevBase::SetOnline(int online) {
  std::atomic_ref(relation_.online).store(online, std::memory_order_relaxed);
}

CString CDevBase::GetOnlineText() const {
  return Text(IsOnline() ? text::kOnline : text::kOffline);
}

int CDevBase::IsOnlineToday() const {
  if (IsOnline()) return 1;
  const SYSTEMTIME now = platform::LocalTime();
  const _tagGPSTime time = GetVehiGps().time;
  return time.FullYear() == now.wYear && time.month == now.wMonth && time.day == now.wDay;
}

int CDevBase::IsOnlineThisMonth() const {
  if (IsOnline()) return 1;
  const SYSTEMTIME now = platform::LocalTime();
  const _tagGPSTime time = GetVehiGps().time;
  return time.FullYear() == now.wYear && time.month == now.wMonth;
}

int CDevBase::IsLongOffline() const {
  if (IsOnline() || !HasValidGpsTime()) return 0;
  const int64_t limit = merova::LostAfterSeconds();
  return limit > 0 && merova::SecondsSince(GetVehiGps().time) > limit;
}

int CDevBase::GetLostInfo(_tagGPSTime& time, int& seconds) const {
  const int64_t minutes = std::max<int64_t>(merova::LostAfterSeconds(), 0) / kSecondsPerMinute;
  return GetLostInfoEx(time, seconds, merova::ClampToInt(minutes));
}

int CDevBase::GetLostInfoEx(_tagGPSTime& time, int& seconds, int minutes) const {
  if (IsOnline() || !HasValidGpsTime()) return 0;
  time = GetVehiGps().time;
  seconds = merova::ClampToInt(merova::SecondsSince(time));
  return minutes != 0 && int64_t{minutes} * kSecondsPerMinute < seconds;
}

int CDevBase::GetDevType() const {
  return TOLVANE_IsDispatch() == 1 ? device_type::kDispatchClient : relation_.devType;
}

int CDevBase::IsSupportDispatchOper() const {
  return IsOneOf(GetDevType(), {device_type::kDispatchTerminal, device_type::kDispatchClient});
}

int CDevBase::IsType2Protocol2() const {
  return merova::HasVariant(variant::kMobileTerminals) ||
         (GetDevType() == device_type::kMobile && GetProtocol() == 2);
}

int CDevBase::IsType2OtherProtocol() const {
  return !merova::HasVariant(variant::kMobileTerminals);
}

CString CDevBase::GetDevTypeText() const {
  const int type = GetDevType();
  const TextId name = type == device_type::kType9              ? text::kDeviceType9
                      : type == device_type::kDispatchTerminal ? text::kDispatchTerminal
                      : type == device_type::kDispatchClient   ? text::kDispatchClient
                                                               : text::kOtherDeviceType;
  return Formatted(_T("(%d)%s"), type, Text(name));
}

int CDevBase::IsProtocol6FactoryGroup() const {
  return IsProtocol6() && IsOneOf(GetFactoryType(), {6, 21, 23, 26, 27});
}

int CDevBase::IsProtocol6FactoryDevType3() const {
  return IsProtocol6() && GetFactoryDevType() == 3;
}

int CDevBase::IsProtocol6FactoryType23() const { return IsProtocol6() && GetFactoryType() == 23; }

int CDevBase::IsProtocol6OrFactoryGroup() const {
  return IsProtocol6() || (IsProtocol1() && IsOneOf(GetFactoryType(), {9, 16, 17, 21, 22, 24})) ||
         GetFactoryType() == 27;
}

int CDevBase::IsVideoProtocolDev() const {
  return IsProtocol1() ||
         (IsProtocol6() && IsVideoDev() && IsOneOf(GetFactoryType(), {6, 20, 21, 23, 24, 26}));
}

bool CDevBase::HasV7Module(uint32_t module) const { return !IsSvrVerV7() || HasModule(module); }

bool CDevBase::IsModuleBit7() const {
  return HasModule(IsSvrVerV7() ? device_module::kFuel : device_module::kVideo);
}

bool CDevBase::IsExistMoudleChn(unsigned number) const { return Contains(channels_, number); }
bool CDevBase::IsExistMoudleIOIn(unsigned number) const { return Contains(inputs_, number); }
bool CDevBase::IsExistMoudleIOOut(unsigned number) const { return Contains(outputs_, number); }

int CDevBase::IsChannelStatus(int index) const {
  return IsUsable(relation_.unusableChannels, index);
}

int CDevBase::IsChannelPTZStatus(int index) const {
  return IsUsable(relation_.unusablePtzChannels, index);
}

void CDevBase::SetIPPort(int ip, int port) {
  const auto bytes = std::bit_cast<std::array<uint8_t, 4>>(ip);
  address_.Format(_T("%u.%u.%u.%u"), bytes[0], bytes[1], bytes[2], bytes[3]);
  port_ = port;
}

void CDevBase::SetPTZStatus(int command, int bit) {
  switch (command) {
    case ptz_command::kSetFirstMask:
      ptzMasks_[0] |= MaskOf(bit);
      break;
    case ptz_command::kClearFirstMask:
      ptzMasks_[0] &= ~MaskOf(bit);
      break;
    case ptz_command::kSetSecondMask:
      ptzMasks_[1] |= MaskOf(bit);
      break;
    case ptz_command::kClearSecondMask:
      ptzMasks_[1] &= ~MaskOf(bit);
      break;
  }
}

int CDevBase::GetPTZStatus(int mask, int bit) const {
  return (mask == 0 || mask == 1) && (ptzMasks_[mask] & MaskOf(bit)) != 0;
}

int CDevBase::IsMatchFilter(int onlineFlags, int any, int validityFlags) const {
  return IsMatchOnline(onlineFlags) && IsMatchAny(any) && IsMatchValidity(validityFlags);
}

int CDevBase::IsMatchOnline(int flags) const {
  return fleet_filter::AcceptsOnline(flags, IsOnline() != 0);
}

CString CDevBase::GetDvrStatusText1() const { return ServerText(details().dvs.statusText1); }
CString CDevBase::GetDvrStatusText2() const { return ServerText(details().dvs.statusText2); }
CString CDevBase::GetMobileStatusText1() const { return ServerText(details().mobile.statusText1); }
CString CDevBase::GetMobileStatusText2() const {
  return ServerText(details().mobile.statusText2.whole);
}
CString CDevBase::GetMobileStatusText3() const { return ServerText(details().mobile.statusText3); }

CString CDevBase::GetMobileNetText() const {
  return FirstOrSecondText(details().mobile.networkKind, text::kMobileNetwork1,
                           text::kMobileNetwork2);
}

CString CDevBase::GetMobileModeText() const {
  return FirstOrSecondText(details().mobile.mode, text::kMobileMode1, text::kMobileMode2);
}
