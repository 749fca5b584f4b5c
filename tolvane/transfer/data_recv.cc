#include "tolvane/transfer/data_recv.h"

#include "records/field_text.h"
#include "tolvane/net/trace.h"

namespace tolvane {
namespace {

constexpr ChannelOpening kOpening{.command = {3, 5}, .replySize = 0, .busyResult = 107};
constexpr int kTries = 2;
constexpr uint32_t kPassMs = 200;
constexpr uint32_t kKeepAliveMs = 4000;
constexpr uint32_t kSendMs = 500;
// The one error packet after which another connection is tried.
constexpr int32_t kErrorReconnect = 26;
constexpr uint32_t kConfigBlockKind = 16;

}  // namespace

CIDataRecv::CIDataRecv(int32_t kind, const char* devIdno) : request_{.kind = kind} {
  SetFieldText(request_.devIdno, platform::ViewOf(devIdno, kIdnoSize));
}

void CIDataRecv::Run() {
  int error = Require2Server();
  if (error == 0) error = RecvProcess();
  if (error != 0) CallMsgCB(TOLVANE_QUERY_FAILED, error);
}

int CIDataRecv::Require2Server() {
  ChannelStep step;
  for (int count = 1; count <= kTries && step.tryAgain && !worker_.IsStopping(); ++count) {
    DebugPrint("CIDataRecv::Require2Server nCount:%d", count);
    step = LookUpChannel({.direction = kChannelDownload, .download = request_}, worker_, server_);
    if (step.tryAgain) worker_.WaitForStop(kLookupPauseMs);
  }
  return step.error;
}

int CIDataRecv::RecvProcess() {
  DebugPrint("CIDataRecv::RecvProcess Begin");
  int error = 0;
  for (int count = 1; count <= kTries && !worker_.IsStopping(); ++count) {
    DebugPrint("CIDataRecv::DoReconnect nCount:%d", count);
    Sock sock(&worker_);
    const ChannelStep step = OpenChannel(sock, server_, kOpening, BytesOf(request_));
    error = step.error;
    if (error != 0) {
      if (!step.tryAgain) break;
      worker_.WaitForStop(kConnectPauseMs);
      continue;
    }
    DebugPrint("CIDataRecv::RecvFromSvr nCount:%d", count);
    error = RecvFromSvr(sock);
    if (error == 0) break;
    DebugPrint("CIDataRecv::RecvFromSvr Failed");
  }
  DebugPrint("CIDataRecv::RecvProcess End");
  return error;
}

int CIDataRecv::RecvFromSvr(Sock& sock) {
  PacketStream stream(sock);
  Progress progress;
  while (!worker_.IsStopping()) {
    const auto state =
        stream.Receive(kPassMs, [&](const StreamPacket& packet) { OnPacket(packet, progress); });
    if (progress.finished) {
      stream.Send(PacketType::kClose, kSendMs);
      break;
    }
    if (progress.error != 0) return progress.error;
    if (state != PacketStream::State::kOpen) {
      DebugPrint("%s", state == PacketStream::State::kBroken ? "CIDataecv::RecvFromSvr Disconnect"
                                                             : "CIDataRecv::RecvFromSvr Timeout");
      return TOLVANE_ERROR_DISCONNECTED;
    }
    stream.KeepAlive(kKeepAliveMs, kSendMs);
  }
  return 0;
}

void CIDataRecv::OnPacket(const StreamPacket& packet, Progress& progress) {
  if (const auto data = packet.AsData(); data && !worker_.IsStopping()) OnData(*data);
  if (progress.finished) return;

  ByteReader payload(packet.payload);
  const auto code = payload.Read<int32_t>();
  if (packet.type == PacketType::kEnd) {
    progress.finished = true;
    CallMsgCB(TOLVANE_QUERY_COMPLETE, 0);
  } else if (packet.type == PacketType::kError && payload.ok()) {
    progress = {.finished = code != kErrorReconnect, .error = code};
    if (progress.finished) CallMsgCB(TOLVANE_QUERY_FAILED, code);
  }
}

void CIDataRecv::CallMsgCB(int message, int parameter) {
  if (!worker_.IsStopping()) onMessage(message, parameter);
}

void CIGetDevCfg::OnData(const DataPacket& packet) {
  if (packet.header.kind != kConfigBlockKind) return;
  onBlock(packet.data.data(), static_cast<int>(packet.data.size()),
          static_cast<int>(packet.header.offset));
}

}  // namespace tolvane
