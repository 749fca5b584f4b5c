#include "tolvane/transfer/data_send.h"

#include <utility>

#include "common/log_file.h"
#include "records/field_text.h"
#include "tolvane/net/trace.h"
#include "tolvane/session/retry_count.h"

namespace tolvane {
namespace {

constexpr ChannelOpening kOpening{
    .command = {3, 7}, .replySize = sizeof(uint32_t), .busyResult = 108};
constexpr size_t kChunkSize = 4096;
constexpr uint32_t kSendPassMs = 200;
constexpr uint32_t kReceivePeriodMs = 200;
constexpr uint32_t kKeepAliveMs = 5000;
constexpr uint32_t kKeepAliveSendMs = 1000;

template <class... Args>
void LogDetail(platform::FormatFor<char, Args...> format, const Args&... args) {
  WriteLog(GetGlobalLog(), kLogDetail, format, args...);
}

}  // namespace

CIDataSend::CIDataSend(int32_t kind, const char* devIdno, int32_t parameter)
    : block_{.kind = kind, .parameter = parameter} {
  SetFieldText(block_.devIdno, platform::ViewOf(devIdno, kIdnoSize));
}

bool CIDataSend::StartSend() {
  if (IsStarted()) return false;
  sentBlock_ = block_;
  LogDetail("CIDataSend::StartSend StartThread");
  return Start();
}

bool CIDataSend::Stop() {
  if (IsStarted()) {
    // First, so that no packet that arrives from here on reaches the host.
    worker_.SignalStop();
    finished_ = true;
  }
  return Job::Stop();
}

void CIDataSend::SendProcess() {
  LogDetail("CIDataSend::SendProcess Begin");
  if (const int error = RequireSvrAddr(); error != 0) return CBMsg(TOLVANE_UPLOAD_FAILED, error);
  LogDetail("CIDataSend::SendProcess Connect2Svr");
  DebugPrint("CIDataSend::SendProcess Begin");
  if (const int error = Transfer(); error != 0) CBMsg(TOLVANE_UPLOAD_FAILED, error);
  DebugPrint("CIDataSend::SendProcess End");
  LogDetail("CIDataSend::SendProcess End");
}

int CIDataSend::RequireSvrAddr() {
  LogDetail("CIDataSend::RequireSvrAddr Begin");
  ChannelLookup lookup{.direction = kChannelUpload, .download = {}};
  lookup.upload = sentBlock_;
  ChannelStep step;
  for (int count = 1; count <= RetryCount::Get() && step.tryAgain && !worker_.IsStopping();
       ++count) {
    LogDetail("CIDataSend::RequireSvrAddr GetSvrIP Begin");
    DebugPrint("CIDataSend::RequireSvrAddr nCount:%d", count);
    step = LookUpChannel(lookup, worker_, server_);
    LogDetail("CIDataSend::GetSvrIP Ret:%d, Result:%d, recvLen;%d", step.tryAgain,
              step.reply.result, step.reply.size);
    if (step.error == 0) {
      serverId_ = server_.id;
      LogDetail("CIDataSend::GetSvrIP %s,%s,%d", FieldText(server_.address),
                FieldText(server_.secondAddress), server_.port);
    }
    LogDetail("CIDataSend::RequireSvrAddr Ret:%d", step.error);
    if (step.tryAgain) worker_.WaitForStop(kLookupPauseMs);
  }
  return step.error;
}

int CIDataSend::Transfer() {
  int error = 0;
  for (int count = 1; count <= RetryCount::Get() && !finished_; ++count) {
    DebugPrint("CIDataSend::Connect2Svr nCount:%d", count);
    Sock sock(&worker_);
    const ChannelStep step = OpenChannel(sock, server_, kOpening, BytesOf(sentBlock_));
    error = step.error;
    if (error != 0) {
      if (!step.tryAgain) break;
      worker_.WaitForStop(kConnectPauseMs);
      continue;
    }
    const auto offset = Padded<uint32_t>(step.reply.data());
    DebugPrint("CIDataSend::DoReconnect offset:%d", offset);
    DoReconnect(offset);
    error = WorkProcess(sock);
    if (error != 0) DebugPrint("CIDataSend::WorkProcess Failed");
  }
  return error;
}

int CIDataSend::WorkProcess(Sock& sock) {
  PacketStream stream(sock);
  // Packets behind the result in the same read are taken too, before the result is told: they may
  // say where the file went.
  const auto receive = [&](uint32_t timeoutMs) {
    const PacketStream::State state = stream.Receive(timeoutMs, [&](const StreamPacket& packet) {
      if (!worker_.IsStopping()) OnPacket(packet);
    });
    TellResult();
    return state == PacketStream::State::kOpen;
  };

  uint8_t buffer[sizeof(DataPacketHeader) + kChunkSize];
  ByteView pending;
  size_t packetSize = 0;
  bool endQueued = false;
  Stopwatch lastReceive;
  bool open = true;
  while (open && !finished_ && !(endQueued && pending.empty())) {
    if (pending.empty()) {
      pending = NextPacket(buffer, endQueued);
      packetSize = pending.size();
    }
    const int sent = sock.SendWait(pending, kSendPassMs);
    pending = pending.subspan(std::max(sent, 0));
    // A server that refuses the data says why before it closes.
    if (sent < 0 || lastReceive.Passed(kReceivePeriodMs)) {
      open = receive(0) && sent >= 0;
      lastReceive.Restart();
    }
  }

  // The rest of a packet that is partly written would follow any keep-alive, and the server would
  // take the keep-alive for data.
  const bool partlyWritten = !pending.empty() && pending.size() < packetSize;
  stream.NoteSent();
  while (open && !partlyWritten && !worker_.IsStopping() && Waits()) {
    open = receive(kReceivePeriodMs);
    stream.KeepAlive(kKeepAliveMs, kKeepAliveSendMs);
  }
  return finished_ ? 0 : TOLVANE_ERROR_DISCONNECTED;
}

bool CIDataSend::Waits() const {
  return !finished_ || (AwaitsMore() && !sinceResult_.Passed(kFollowUpMs));
}

ByteView CIDataSend::NextPacket(std::span<uint8_t> buffer, bool& isEnd) {
  const Chunk chunk = ReadChunk(buffer.subspan(sizeof(DataPacketHeader)));
  const auto withHeader = [&](ByteView header) {
    std::ranges::copy(header, buffer.begin());
    return buffer.first(header.size() + chunk.length);
  };
  isEnd = chunk.length == 0;
  return isEnd ? withHeader(BytesOf(BuildStreamHeader(PacketType::kEnd)))
               : withHeader(BytesOf(BuildDataPacketHeader(chunk.length, 0, chunk.offset)));
}

void CIDataSend::DoSendResult(const StreamPacket& packet) {
  if (packet.type == PacketType::kSendResult && packet.payload.size() >= sizeof(int32_t)) {
    Finish(Padded<int32_t>(packet.payload));
  } else if (packet.type == PacketType::kSendProgress &&
             packet.payload.size() >= sizeof(TransferProgress)) {
    const auto progress = Padded<TransferProgress>(packet.payload);
    ReportProgress(progress.done, progress.total);
  }
}

void CIDataSend::ReportProgress(double done, double total) {
  if (hasResult_) return;
  const double percent = total != 0 ? done * 100 / total : 0;
  CBMsg(TOLVANE_UPLOAD_PROGRESS, static_cast<int>(std::clamp(percent, 0.0, 100.0)));
}

void CIDataSend::Finish(int32_t result) {
  if (!std::exchange(hasResult_, true)) untoldResult_ = result;
}

void CIDataSend::TellResult() {
  if (!untoldResult_) return;
  const int32_t result = *std::exchange(untoldResult_, std::nullopt);
  CBMsg(result == 0 ? TOLVANE_UPLOAD_DONE : TOLVANE_UPLOAD_FAILED, result);
  finished_ = true;
  sinceResult_.Restart();
}

void CIDataSend::CBMsg(int message, int parameter) {
  if (!worker_.IsStopping() && onMessage(message, parameter)) {
    DebugPrint("CIDataSend::CBMsg[%d-%d]", message, parameter);
  }
}

}  // namespace tolvane
