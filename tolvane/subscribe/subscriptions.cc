#include "tolvane/subscribe/subscriptions.h"

#include <new>

#include "records/field_text.h"
#include "records/vehicle_alarm.h"
#include "tolvane/net/trace.h"
#include "tolvane/session/dir_login.h"

namespace tolvane {
namespace {

constexpr uint32_t kListPeriodMs = 1000;
constexpr int kStateExSize = 552;
constexpr char kEventNotices[] = "@@NOTIFY_EVENT@@";

_tagSubsDevInfo DeviceEntry(std::string_view idno) {
  _tagSubsDevInfo entry{};
  SetFieldText(entry.devIdno, FieldText(idno));
  return entry;
}

}  // namespace

CSubscribeBase::CSubscribeBase(int type) {
  const HostAndPort server = GetDirLogin()->State().server;
  PELVARIN_OpenSubscribe(&handle_, type);
  PELVARIN_SetSubsServer(handle_, server.host.c_str(), server.port);
  PELVARIN_SetSubsDataCB(handle_, this, DataFunction);
}

CSubscribeBase::~CSubscribeBase() {
  if (handle_ != nullptr) PELVARIN_CloseSubscribe(handle_);
}

bool CSubscribeBase::SetDevices(const std::vector<_tagSubsDevInfo>& devices) {
  const int count = static_cast<int>(devices.size());
  _tagSubsDevInfo* array = nullptr;
  if (count > 0) {
    PELVARIN_CreateDevInfo(handle_, &array, count);
    if (array == nullptr) return false;
    std::ranges::copy(devices, array);
  }
  PELVARIN_SetSubsDevice(handle_, array, count);
  return true;
}

void WINAPI CSubscribeBase::DataFunction(int, const void* record, int length, int, void* self) {
  static_cast<CSubscribeBase*>(self)->OnData(record, length);
}

// Each may wait for the thread's lock while a close stops the thread, so the close waits for it.
bool CIVRVehiRun::AddDevice(int id, const char* devIdno) {
  return turns_.Call([&] {
    const CAutoLock guard(&lock_);
    const bool added =
        devices_.emplace(id, DeviceEntry(platform::ViewOf(devIdno, kIdnoSize))).second;
    changed_ |= added;
    return added;
  });
}

bool CIVRVehiRun::DelDevice(int id) {
  return turns_.Call([&] {
    const CAutoLock guard(&lock_);
    const bool removed = devices_.erase(id) != 0;
    changed_ |= removed;
    return removed;
  });
}

bool CIVRVehiRun::Start() {
  return turns_.Start([this] {
    StartWork();
    bool started = false;
    try {
      started = Job::Start();
    } catch (const std::bad_alloc&) {  // no thread, as when the system can make none
    }
    if (started) return 0;
    StopWork();
    return 1;
  }) == 0;
}

bool CIVRVehiRun::Stop() {
  // The thread runs from the start that the turns let through until this stop.
  return turns_.Stop([this] {
    Job::Stop();
    StopWork();
    return 0;
  }) == 0;
}

void CIVRVehiRun::Run() {
  while (!worker_.WaitForStop(kListPeriodMs)) {
    const CAutoLock guard(&lock_);
    if (!changed_) continue;
    std::vector<_tagSubsDevInfo> list;
    list.reserve(devices_.size());
    for (const auto& [id, device] : devices_) list.push_back(device);
    // A list that the library could not take is offered again at the next turn.
    changed_ = !SetDevices(list);
  }
}

void CIVRVehiRun::OnData(const void* record, int length) {
  if (length == sizeof(_GPSVehicleState)) onState(static_cast<const _GPSVehicleState*>(record));
  if (length == kStateExSize) onStateEx(record);
}

void CIVAVehiAlarm::SetAlarmDevices(const void* devices, int count) {
  const auto idnos = RecordList::FromHost(devices, count, kIdnoSize);
  std::vector<_tagSubsDevInfo> list;
  for (int index = 0; index < idnos.count; ++index) {
    list.push_back(DeviceEntry(BytesAsText(idnos[index])));
    // "订阅车辆报警", in the code page of the debuggers that show it.
    DebugPrint("\xB6\xA9\xD4\xC4\xB3\xB5\xC1\xBE\xB1\xA8\xBE\xAF[%s]",
               FieldText(list.back().devIdno));
  }
  if (count >= 0) list.push_back(DeviceEntry(kEventNotices));
  SetDevices(list);
}

void CIVAVehiAlarm::OnData(const void* record, int length) {
  if (length >= int{sizeof(_GPSVehicleAlarm)}) {
    onAlarm(static_cast<const _GPSVehicleAlarm*>(record), length);
  }
}

}  // namespace tolvane
