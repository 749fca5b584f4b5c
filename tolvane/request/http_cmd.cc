#include "tolvane/request/http_cmd.h"

#include "common/log_file.h"
#include "platform/clock.h"
#include "tolvane/net/trace.h"
#include "tolvane/session/dir_login.h"
#include "tolvane/session/retry_count.h"

namespace tolvane {
namespace {

constexpr uint32_t kPauseMs = 10;
constexpr uint32_t kSendMs = 10'000;
constexpr uint32_t kSilenceMs = 30'000;
constexpr int kStatusOk = 200;
// More than fits a log line.
constexpr size_t kLoggedLength = 10'240;

}  // namespace

CIHttpCmd::CIHttpCmd(const char* query, const char* body)
    : request_(BuildHttpRequest(platform::ViewOf(query), platform::ViewOf(body),
                                platform::UnixTime())) {}

bool CIHttpCmd::Stop() {
  onResult.Set({});
  return Job::Stop();
}

void CIHttpCmd::Run() {
  int result = TOLVANE_HTTP_REFUSED;
  while (!complete_ && tries_ < RetryCount::Get() && !worker_.WaitForStop(kPauseMs)) {
    ++tries_;
    HttpAnswer answer;
    result = Attempt(answer);
    complete_ = answer.IsComplete();
    if (complete_) return ProcessRecvHttp(answer);
  }
  CallHttpCmdCB(result, nullptr);
}

int CIHttpCmd::Attempt(HttpAnswer& answer) {
  Sock sock(&worker_);
  const bool sent = request_ && sock.ConnectTcpHost(GetDirLogin()->State().server, kSendMs) &&
                    sock.SendAllWait(TextBytes(*request_), kSendMs);
  return sent ? RecvFromSvr(sock, answer) : TOLVANE_ERROR_UNREACHABLE;
}

int CIHttpCmd::RecvFromSvr(Sock& sock, HttpAnswer& answer) {
  Bytes buffer(size_t{64} << 10);
  while (!answer.IsComplete() && !worker_.IsStopping()) {
    const int count = sock.RecvWait(buffer, kSilenceMs);
    if (count <= 0 || !answer.Append(BytesAsText(ByteView(buffer).first(count)))) {
      DebugPrint("CIHttpCmd::RecvFromSvr %s", count == 0 ? "Timeout" : "Disconnect");
      return TOLVANE_ERROR_DISCONNECTED;
    }
    const std::string_view shown = std::string_view(answer.text()).substr(0, kLoggedLength);
    DebugPrint("CIHttpCmd::RecvFromSvr [Finished:%d, HttpResp:%s]", answer.IsComplete(), shown);
    WriteLog(GetGlobalLog(), kLogNotable, "CIHttpCmd::ProcessRecvHttp [szContent:%s]", shown);
  }
  return 0;
}

void CIHttpCmd::ProcessRecvHttp(const HttpAnswer& answer) {
  const auto status = answer.Status();
  if (!status) return CallHttpCmdCB(TOLVANE_HTTP_NOT_HTTP, nullptr);
  CallHttpCmdCB(*status == kStatusOk ? TOLVANE_HTTP_OK : TOLVANE_HTTP_REFUSED,
                answer.Body().c_str());
}

void CIHttpCmd::CallHttpCmdCB(int message, const char* content) {
  DebugPrint("CIHttpCmd::CallHttpCmdCB [nMsg:%d, szContent:%s]", message, content);
  onResult(message, content);
}

}  // namespace tolvane
