#include "merova/ui/talkback_requests.h"

#include "common/calendar.h"
#include "common/language.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/text_tools.h"
#include "merova/settings/time_texts.h"
#include "merova/ui/list_cell.h"

namespace text {

inline constexpr TextId kTalkbackSecondsLeft{39653};
inline constexpr TextId kTalkbackTimedOut{84710};
inline constexpr TextId kTalkbackWarning{84711};

}  // namespace text

namespace {

enum Column { kNumber, kVehicle, kPlateColor, kCount, kTime, kState, kBlank, kKind };

int TimeoutSeconds() { return merova::Settings().ReadIniInt(setting::kTalkbackRequestSeconds); }

int64_t Age(const CRequestInfo& request) { return platform::UnixTime() - request.time; }

CString VehicleText(int deviceId) {
  const CVehicleFunc vehicle = merova::Registry().FindVechicleFromDevID(deviceId);
  if (!vehicle.IsValid()) return {};
  const CDevFunc device = vehicle.GetDevInfo(vehicle_device::kById, deviceId);
  if (!device.IsValid()) return Formatted(_T("DevID:%d"), deviceId);
  return vehicle.GetData()->GetNameWithDevText(device.GetData());
}

CString StateText(const CRequestInfo& request) {
  if (request.IsWarning()) return Text(text::kTalkbackWarning);
  if (request.timedOut) return Text(text::kTalkbackTimedOut);
  return FormatStringInt(Text(text::kTalkbackSecondsLeft),
                         static_cast<int>(TimeoutSeconds() - Age(request)));
}

CString CellText(const CRequestInfo& request, int row, int column) {
  switch (column) {
    case kNumber:
      return Formatted(_T("%d"), row + 1);
    case kVehicle:
      return VehicleText(request.deviceId);
    case kPlateColor:
      return merova::Registry()
          .FindVechicleFromDevID(request.deviceId)
          .GetDevStr(vehicle_text::kColor);
    case kCount:
      return Formatted(_T("%d"), request.count);
    case kTime:
      return FormatSystemTime(platform::ToLocalTime(request.time));
    case kState:
      return StateText(request);
    case kKind:
      return request.timedOut && !request.IsWarning() ? _T("Offline") : _T("Warning");
    default:
      return {};
  }
}

}  // namespace

void CRequestTalkbackMgr::InsertRequest(int deviceId, int16_t value1, int16_t value2) {
  const CAutoLock guard(&lock_);
  const auto [place, isNew] = requests_.try_emplace(deviceId);
  CRequestInfo& request = place->second;
  if (request.timedOut) std::erase(timedOut_, &request);
  if (isNew || request.timedOut) pending_.push_front(&request);
  request = {.deviceId = deviceId,
             .timedOut = 0,
             .time = platform::UnixTime(),
             .count = request.count + 1,
             .value1 = value1,
             .value2 = value2};
  playCount_ = 0;
}

void CRequestTalkbackMgr::ExecRequestTimeOut(int budgetMs) {
  const int timeout = TimeoutSeconds();
  if (timeout == 0) return;
  const Stopwatch watch;
  const CAutoLock guard(&lock_);
  for (CRequestInfo* request : pending_) {
    if (watch.Passed(budgetMs)) break;
    const int64_t age = Age(*request);
    if (age < 0 || age < timeout) continue;
    request->timedOut = 1;
    timedOut_.push_front(request);
  }
  std::erase_if(pending_, [](const CRequestInfo* request) { return request->timedOut != 0; });
}

void CRequestTalkbackMgr::DeleteRequest(int row) {
  const CAutoLock guard(&lock_);
  const CRequestInfo* request = FindRequestFromIndex(row);
  if (request == nullptr) return;
  const int deviceId = request->deviceId;
  std::erase(row < std::ssize(pending_) ? pending_ : timedOut_, request);
  requests_.erase(deviceId);
}

void CRequestTalkbackMgr::Clear() {
  const CAutoLock guard(&lock_);
  pending_.clear();
  timedOut_.clear();
  requests_.clear();
}

CRequestInfo* CRequestTalkbackMgr::FindRequestFromDevID(int deviceId) {
  const CAutoLock guard(&lock_);
  const auto found = requests_.find(deviceId);
  return found != requests_.end() ? &found->second : nullptr;
}

CRequestInfo* CRequestTalkbackMgr::FindRequestFromIndex(int row) {
  const CAutoLock guard(&lock_);
  if (row < 0 || row >= std::ssize(requests_)) return nullptr;
  return row < std::ssize(pending_) ? pending_[row] : timedOut_[row - pending_.size()];
}

int CRequestTalkbackMgr::GetRequestCount() {
  const CAutoLock guard(&lock_);
  return static_cast<int>(pending_.size());
}

int CRequestTalkbackMgr::GetTimeOutCount() {
  const CAutoLock guard(&lock_);
  return static_cast<int>(timedOut_.size());
}

int CRequestTalkbackMgr::GetAllCount() {
  const CAutoLock guard(&lock_);
  return static_cast<int>(requests_.size());
}

void CRequestTalkbackMgr::Getdispinfo(LVITEMW& cell) {
  if (!merova::WantsText(cell)) return;
  const CAutoLock guard(&lock_);
  if (const CRequestInfo* request = FindRequestFromIndex(cell.iItem)) {
    merova::SetCellText(cell, CellText(*request, cell.iItem, cell.iSubItem));
  }
}

uint32_t& CRequestTalkbackMgr::GetWavPlayTime() { return playTime_; }

int& CRequestTalkbackMgr::GetWavPlayCount() { return playCount_; }
