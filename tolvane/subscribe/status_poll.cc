#include "tolvane/subscribe/status_poll.h"

#include "common/calendar.h"
#include "tolvane/session/dir_login.h"
#include "tolvane/wire/device_status.h"

namespace tolvane {
namespace {

constexpr uint32_t kPollPeriodMs = 300'000;
constexpr uint32_t kPassMs = 2000;

}  // namespace

void CIVSVehiStatus::SetDevices(const RecordList& idnos) {
  const CAutoLock guard(&lock_);
  request_ = idnos.count > 0 ? DeviceListPayload(idnos) : Bytes();
}

void CIVSVehiStatus::Run() {
  Stopwatch lastPoll;
  do {
    if (lastPoll.Passed(kPollPeriodMs) && Poll()) lastPoll.Restart();
  } while (!worker_.WaitForStop(kPassMs));
}

bool CIVSVehiStatus::Poll() {
  CAutoLock guard(&lock_);
  const Bytes request = request_;
  guard.Release();

  const auto reply =
      request.empty() ? std::nullopt : AskLoginServer(kDeviceStatus, request, worker_);
  if (!reply) return false;
  ByteReader reader(reply->data());
  const int count = ReadStates(reader, request).count;
  onStatus(reinterpret_cast<const _GPSVehicleState*>(reply->block.get()), reader.rest().data(),
           count);
  return true;
}

}  // namespace tolvane
