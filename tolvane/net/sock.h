// A socket whose every wait has a time limit, and ends when its worker is asked to stop.
//
// A stop never closes the socket under the worker: the worker looks at the stop event every few
// milliseconds while it waits. Only the look-up of a host name cannot be cut short.
#pragma once

#include <optional>
#include <string>

#include "common/thread_base.h"
#include "platform/socket.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {

struct HostAndPort {
  std::string host;  // a name or a dotted address
  uint16_t port = 0;
};

// The address is 0 when the host is unknown; nothing can be sent there.
platform::Endpoint ResolveHost(const HostAndPort& server);

struct Datagram {
  ByteView bytes;  // inside the caller's buffer
  platform::Endpoint sender;
};

class Sock {
 public:
  // Without a worker, the waits run to their limits.
  explicit Sock(const CThreadBase* worker = nullptr) : worker_(worker) {}

  // Each replaces the socket that it had.
  bool CreateUdpSock();
  bool ConnectTcpHost(const HostAndPort& server, uint32_t timeoutMs);
  void CloseSock() { socket_ = {}; }

  void SetBufferSizes(int send, int receive) { socket_.SetBufferSizes(send, receive); }
  bool IsStopping() const { return worker_ != nullptr && worker_->IsStopping(); }

  // Each of these gives a count, 0 when the time has run out or the worker is to stop, and
  // platform::Socket::kBroken when the connection is gone.
  int SendWait(ByteView bytes, uint32_t timeoutMs);
  int RecvWait(std::span<uint8_t> buffer, uint32_t timeoutMs);

  // All or failure. The limit applies to each wait.
  bool SendAllWait(ByteView bytes, uint32_t timeoutMs);
  bool RecvAllWait(std::span<uint8_t> buffer, uint32_t timeoutMs);

  // Tries once even during a stop, which a logout needs.
  bool SendToWait(ByteView datagram, platform::Endpoint peer, uint32_t timeoutMs);
  // Passes over datagrams from any other address than `senderAddress`, unless that is 0.
  std::optional<Datagram> RecvFromWait(std::span<uint8_t> buffer, uint32_t timeoutMs,
                                       uint32_t senderAddress = 0);

 private:
  using Ready = platform::Socket::Ready;
  // Repeats `attempt` whenever the socket is ready, until it gives something other than 0.
  template <class Attempt>
  int WaitSock(Ready ready, uint32_t timeoutMs, Attempt attempt);

  const CThreadBase* const worker_;
  platform::Socket socket_;
};

}  // namespace tolvane
