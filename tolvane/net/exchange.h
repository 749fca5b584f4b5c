// One request and its reply. Each function gives nothing when the exchange fails or is stopped; a
// refusal by the server is a reply like any other.
#pragma once

#include <memory>
#include <optional>

#include "tolvane/net/sock.h"
#include "tolvane/wire/net_header.h"

namespace tolvane {

struct Reply {
  ByteView data() const { return {block.get(), size}; }

  uint8_t result = 0;
  std::unique_ptr<uint8_t[]> block;
  size_t size = 0;
};

// On a connection of its own: 10 s to connect, then 30 s for each wait.
std::optional<Reply> TcpOneShot(const HostAndPort& server, const Request& request,
                                const CThreadBase* worker = nullptr);

// On a socket of its own, with 10 s for the reply. The first datagram from the server's address
// decides.
std::optional<Reply> UdpOneShot(const HostAndPort& server, const Request& request,
                                const CThreadBase* worker = nullptr);

// The exchange that opens a stream on a connected socket: the reply is a header and `payloadSize`
// bytes, whatever it declares.
std::optional<Reply> OpenStream(Sock& sock, const Request& request, uint32_t replyTimeoutMs,
                                size_t payloadSize = 0);

}  // namespace tolvane
