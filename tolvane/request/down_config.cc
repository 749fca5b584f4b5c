#include "tolvane/request/down_config.h"

#include "tolvane/net/trace.h"
#include "tolvane/session/dir_login.h"
#include "tolvane/session/retry_count.h"

namespace tolvane {
namespace {

constexpr int kErrorExchangeFailed = 1;

}  // namespace

bool CIDownConfig::StartRequest() {
  if (IsStarted()) return false;
  Prepare();
  return Start();
}

void CIDownConfig::Prepare() {
  sentCommand_ = GetCmd();
  sent_ = request_;
}

void CIDownConfig::Run() {
  int32_t error = DoRequest();
  for (int attempts = 1; error != 0 && attempts < RetryCount::Get(); ++attempts)
    error = DoRequest();
  if (error != 0 || ReportsSuccess()) {
    Notify(error != 0 ? TOLVANE_REQUEST_FAILED : TOLVANE_REQUEST_DONE, BytesOf(error));
  }
}

int CIDownConfig::DoRequest() {
  const auto reply =
      worker_.IsStopping() ? std::nullopt : AskLoginServer(sentCommand_, sent_, worker_);
  if (!reply) return kErrorExchangeFailed;
  if (reply->result != 0) return reply->result;
  if (Deliver(reply->data())) return 0;
  DebugPrint("CIDownConfig::DoRequest reply unreadable, %d bytes", static_cast<int>(reply->size));
  return IsSetting() ? 0 : kErrorExchangeFailed;
}

bool CIDownConfig::Deliver(ByteView reply) {
  Bytes plain;
  if (!Unpack(reply, plain)) return false;
  if (!plain.empty()) reply = plain;

  ByteReader rehearsal(reply);
  rehearsing_ = true;
  OnReply(rehearsal);
  rehearsing_ = false;
  if (!rehearsal.ok()) return false;
  ByteReader reader(reply);
  OnReply(reader);
  return true;
}

void CIDownConfig::Notify(int message, const void* data, int type, size_t length) {
  if (!IsDelivering()) return;
  onNotice(message, data);
  onTypedNotice(message, type, data);
  onSizedNotice(message, data, static_cast<int>(length));
}

void CIDownConfig::NotifyEach(int message, const RecordList& records, int type) {
  ForEach(records, [&](ByteView record) { Notify(message, record, type); });
}

}  // namespace tolvane
