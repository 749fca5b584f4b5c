#include "tolvane/net/sock.h"

#include "platform/clock.h"

namespace tolvane {
namespace {

using platform::Socket;

constexpr uint32_t kStopCheckMs = 20;

}  // namespace

platform::Endpoint ResolveHost(const HostAndPort& server) {
  return {platform::FindHostAddress(server.host.c_str()), server.port};
}

template <class Attempt>
int Sock::WaitSock(Ready ready, uint32_t timeoutMs, Attempt attempt) {
  if (const int result = attempt(); result != 0) return result;
  const platform::Deadline deadline(timeoutMs);
  while (!IsStopping() && !deadline.Passed()) {
    if (!socket_.Poll(ready, std::min(deadline.NextWaitMs(), kStopCheckMs))) continue;
    if (const int result = attempt(); result != 0) return result;
  }
  return 0;
}

bool Sock::CreateUdpSock() {
  socket_ = Socket::Udp();
  return static_cast<bool>(socket_);
}

bool Sock::ConnectTcpHost(const HostAndPort& server, uint32_t timeoutMs) {
  const platform::Endpoint peer = ResolveHost(server);
  socket_ = Socket::Tcp();
  const bool connected =
      peer.address != 0 && socket_.BeginConnect(peer) &&
      WaitSock(Ready::kToSend, timeoutMs, [&] { return socket_.Poll(Ready::kToSend, 0); }) != 0 &&
      socket_.IsConnected();
  if (!connected) CloseSock();
  return connected;
}

int Sock::SendWait(ByteView bytes, uint32_t timeoutMs) {
  return WaitSock(Ready::kToSend, timeoutMs, [&] { return socket_.Send(bytes); });
}

int Sock::RecvWait(std::span<uint8_t> buffer, uint32_t timeoutMs) {
  return WaitSock(Ready::kToReceive, timeoutMs, [&] { return socket_.Receive(buffer); });
}

bool Sock::SendAllWait(ByteView bytes, uint32_t timeoutMs) {
  while (!bytes.empty()) {
    const int sent = IsStopping() ? 0 : SendWait(bytes, timeoutMs);
    if (sent <= 0) return false;
    bytes = bytes.subspan(sent);
  }
  return true;
}

bool Sock::RecvAllWait(std::span<uint8_t> buffer, uint32_t timeoutMs) {
  while (!buffer.empty()) {
    const int received = IsStopping() ? 0 : RecvWait(buffer, timeoutMs);
    if (received <= 0) return false;
    buffer = buffer.subspan(received);
  }
  return true;
}

bool Sock::SendToWait(ByteView datagram, platform::Endpoint peer, uint32_t timeoutMs) {
  return peer.address != 0 && WaitSock(Ready::kToSend, timeoutMs, [&] {
                                return socket_.SendTo(datagram, peer);
                              }) == std::ssize(datagram);
}

std::optional<Datagram> Sock::RecvFromWait(std::span<uint8_t> buffer, uint32_t timeoutMs,
                                           uint32_t senderAddress) {
  platform::Endpoint sender;
  // An error belongs to one datagram, or to a socket that has not sent yet; the wait goes on.
  const int length = WaitSock(Ready::kToReceive, timeoutMs, [&] {
    const int received = socket_.ReceiveFrom(buffer, sender);
    return received > 0 && (senderAddress == 0 || sender.address == senderAddress) ? received : 0;
  });
  if (length == 0) return std::nullopt;
  return Datagram{buffer.first(length), sender};
}

}  // namespace tolvane
