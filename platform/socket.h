// An IPv4 socket that never blocks, raises no signal and closes itself.
//
// One thread may send while another receives; only its owner closes it, when nobody else uses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace platform {

// Once for each library or program that uses sockets.
bool StartSockets();
void EndSockets();

struct Endpoint {
  uint32_t address = 0;  // in network order
  uint16_t port = 0;
};

inline constexpr uint32_t kLoopback = 0x0100007F;

// The first address of a host name or a dotted address; 0 when there is none. A name takes as long
// as the system's resolver does.
uint32_t FindHostAddress(const char* host);

class Socket {
 public:
  enum class Ready { kToReceive, kToSend };
  // From a transfer: the peer has closed, or the call failed. 0 means "not now".
  static constexpr int kBroken = -1;

  Socket() = default;
  Socket(Socket&& other) noexcept : native_(std::exchange(other.native_, kNone)) {}
  Socket& operator=(Socket other) noexcept {
    std::swap(native_, other.native_);
    return *this;
  }
  ~Socket();

  static Socket Tcp();
  // Goes on working after one of its datagrams has met a closed port.
  static Socket Udp();

  explicit operator bool() const { return native_ != kNone; }

  void SetBufferSizes(int send, int receive);
  // Begins to connect. Once it is ready to send, IsConnected tells how that ended.
  bool BeginConnect(Endpoint peer);
  bool IsConnected() const;
  // True when it is ready, or broken.
  bool Poll(Ready ready, uint32_t milliseconds) const;

  int Send(std::span<const uint8_t> bytes);
  int SendTo(std::span<const uint8_t> datagram, Endpoint peer);
  int Receive(std::span<uint8_t> buffer);
  // A longer datagram is cut to the buffer.
  int ReceiveFrom(std::span<uint8_t> buffer, Endpoint& sender);

  // For servers. Both give the port, which the system picks when it is asked for port 0.
  std::optional<uint16_t> Bind(Endpoint local);
  std::optional<uint16_t> Listen(Endpoint local);
  Socket Accept();
  // Closes so that the peer sees a reset.
  void Reset();

 private:
  static constexpr intptr_t kNone = -1;
  explicit Socket(intptr_t native);

  intptr_t native_ = kNone;
};

}  // namespace platform
