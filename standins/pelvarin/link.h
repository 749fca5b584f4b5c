// One subscription's TCP connection to the server: the request, its reply, then the pushed
// packets. For one thread; the owner's worker tells it when to give up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/thread_base.h"
#include "platform/socket.h"

namespace pelvarin {

struct Peer {
  bool operator==(const Peer&) const = default;

  std::string host;
  uint16_t port = 0;
};

class Link {
 public:
  using PacketHandler = std::function<void(int type, std::string_view payload)>;

  // Connects, sends the subscription request and reads its reply. None when that fails, when the
  // reply's result is not 0, or when the worker is asked to stop.
  static std::optional<Link> Open(const Peer& peer, std::string_view session,
                                  std::string_view payload, const CThreadBase& worker);

  // Waits at most `milliseconds` for bytes, and hands on every packet that is then whole. False
  // once the server has gone.
  bool Receive(uint32_t milliseconds, const PacketHandler& handle);

 private:
  Link(platform::Socket socket, const CThreadBase& worker)
      : socket_(std::move(socket)), worker_(&worker) {}

  bool Connect(const Peer& peer);
  bool SendAll(std::string_view bytes);
  // Until `count` bytes are unread, or the time is over. It takes no byte beyond them: a push may
  // come right behind the reply, and only Receive, which hands on what it reads, may take it.
  bool Fill(size_t count, uint32_t milliseconds);
  bool ReadReply();
  void HandPackets(const PacketHandler& handle);

  platform::Socket socket_;
  const CThreadBase* worker_;
  std::string unread_;
};

}  // namespace pelvarin
