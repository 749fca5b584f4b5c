#include "tolvane/query/dir_recv.h"

#include "tolvane/net/trace.h"
#include "tolvane/session/dir_login.h"

namespace tolvane {
namespace {

constexpr uint8_t kQueryMain = 4;
constexpr int kAttempts = 2;
constexpr uint32_t kSendMs = 10'000;
constexpr uint32_t kReplyMs = 12'000;
constexpr uint32_t kPassMs = 200;
constexpr uint32_t kKeepAliveMs = 3000;

}  // namespace

bool CIDirRecv::StartRecv(SubCommand sub, ByteView payload) {
  if (IsStarted()) return false;
  sub_ = sub;
  payload_.assign(payload.begin(), payload.end());
  return Start();
}

void CIDirRecv::Run() {
  Sock sock(&worker_);
  int error = SendRequest(sock);
  if (error == 0) error = RecvProcess(sock);
  if (!worker_.IsStopping())
    onMessage(error == 0 ? TOLVANE_QUERY_COMPLETE : TOLVANE_QUERY_FAILED, error);
}

int CIDirRecv::SendRequest(Sock& sock) {
  for (int attempt = 0; attempt < kAttempts && !worker_.IsStopping(); ++attempt) {
    DebugPrint("CIDirRecv::SendRequest");
    const LoginState login = GetDirLogin()->State();
    if (!sock.ConnectTcpHost(login.server, kSendMs)) continue;
    const Command command{kQueryMain, login.IsVersion2() ? sub_.toVersion2 : sub_.usual};
    const auto reply = OpenStream(sock, {command, payload_, login.session}, kReplyMs);
    if (reply) return reply->result;
  }
  return TOLVANE_ERROR_UNREACHABLE;
}

int CIDirRecv::RecvProcess(Sock& sock) {
  bool ended = false;
  bool damaged = false;
  const auto handle = [&](const StreamPacket& packet) {
    if (damaged || worker_.IsStopping()) return;
    if (packet.type == PacketType::kEnd) ended = true;
    if (const auto data = packet.AsData()) damaged = !OnData(*data);
  };

  PacketStream stream(sock);
  while (!ended && !worker_.IsStopping()) {
    if (stream.Receive(kPassMs, handle) != PacketStream::State::kOpen || damaged) {
      return TOLVANE_ERROR_DISCONNECTED;
    }
    stream.KeepAlive(kKeepAliveMs, kSendMs);
  }
  return 0;
}

}  // namespace tolvane
