#include "platform/socket.h"

#include <algorithm>

#include "platform/native_socket.h"

namespace platform {
namespace {

native::Handle Native(intptr_t socket) { return static_cast<native::Handle>(socket); }

class Address {
 public:
  explicit Address(Endpoint endpoint = {}) {
    value_.sin_family = AF_INET;
    value_.sin_port = htons(endpoint.port);
    value_.sin_addr.s_addr = endpoint.address;
  }

  sockaddr* get() { return reinterpret_cast<sockaddr*>(&value_); }
  Endpoint endpoint() const {
    return {static_cast<uint32_t>(value_.sin_addr.s_addr), ntohs(value_.sin_port)};
  }

  socklen_t size = sizeof(sockaddr_in);

 private:
  sockaddr_in value_{};
};

template <class T>
void SetOption(intptr_t socket, int level, int option, const T& value) {
  setsockopt(Native(socket), level, option, reinterpret_cast<const char*>(&value), sizeof value);
}

// What one call may move.
int Portion(size_t size) { return static_cast<int>(std::min<size_t>(size, 1 << 30)); }

int Outcome(ptrdiff_t result) {
  if (result >= 0) return static_cast<int>(result);
  return native::WouldBlock() ? 0 : Socket::kBroken;
}

}  // namespace

uint32_t FindHostAddress(const char* host) {
  if (host == nullptr || *host == 0) return 0;
  if (in_addr dotted{}; inet_pton(AF_INET, host, &dotted) == 1) return dotted.s_addr;
  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host, nullptr, &wanted, &found) != 0) return 0;
  const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(found);
  return address;
}

Socket::Socket(intptr_t native) : native_(native) {
  if (*this) native::Prepare(Native(native_));
}

Socket::~Socket() {
  if (*this) native::Close(Native(native_));
}

Socket Socket::Tcp() { return Socket(static_cast<intptr_t>(socket(AF_INET, SOCK_STREAM, 0))); }

Socket Socket::Udp() {
  Socket made(static_cast<intptr_t>(socket(AF_INET, SOCK_DGRAM, 0)));
  if (made) native::DisableUdpReset(Native(made.native_));
  return made;
}

void Socket::SetBufferSizes(int send, int receive) {
  SetOption(native_, SOL_SOCKET, SO_SNDBUF, send);
  SetOption(native_, SOL_SOCKET, SO_RCVBUF, receive);
}

bool Socket::BeginConnect(Endpoint peer) {
  Address address(peer);
  return connect(Native(native_), address.get(), address.size) == 0 || native::WouldBlock();
}

bool Socket::IsConnected() const {
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(Native(native_), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error),
                    &size) == 0 &&
         error == 0;
}

bool Socket::Poll(Ready ready, uint32_t milliseconds) const {
  return !*this || native::Poll(Native(native_), ready == Ready::kToSend, milliseconds);
}

int Socket::Send(std::span<const uint8_t> bytes) {
  return Outcome(send(Native(native_), reinterpret_cast<const char*>(bytes.data()),
                      Portion(bytes.size()), native::kSendFlags));
}

int Socket::SendTo(std::span<const uint8_t> datagram, Endpoint peer) {
  Address address(peer);
  return Outcome(sendto(Native(native_), reinterpret_cast<const char*>(datagram.data()),
                        Portion(datagram.size()), native::kSendFlags, address.get(), address.size));
}

int Socket::Receive(std::span<uint8_t> buffer) {
  const auto count =
      recv(Native(native_), reinterpret_cast<char*>(buffer.data()), Portion(buffer.size()), 0);
  return count == 0 ? kBroken : Outcome(count);
}

int Socket::ReceiveFrom(std::span<uint8_t> buffer, Endpoint& sender) {
  Address address;
  const auto count = recvfrom(Native(native_), reinterpret_cast<char*>(buffer.data()),
                              Portion(buffer.size()), 0, address.get(), &address.size);
  const int outcome =
      count < 0 && native::DatagramWasCut() ? Portion(buffer.size()) : Outcome(count);
  sender = address.endpoint();
  return outcome;
}

std::optional<uint16_t> Socket::Bind(Endpoint local) {
  Address address(local);
  if (bind(Native(native_), address.get(), address.size) != 0 ||
      getsockname(Native(native_), address.get(), &address.size) != 0) {
    return std::nullopt;
  }
  return address.endpoint().port;
}

std::optional<uint16_t> Socket::Listen(Endpoint local) {
  native::AllowRebinding(Native(native_));
  const auto port = Bind(local);
  return port && listen(Native(native_), SOMAXCONN) == 0 ? port : std::nullopt;
}

Socket Socket::Accept() {
  Socket accepted(static_cast<intptr_t>(accept(Native(native_), nullptr, nullptr)));
  if (accepted) SetOption(accepted.native_, IPPROTO_TCP, TCP_NODELAY, 1);
  return accepted;
}

void Socket::Reset() {
  SetOption(native_, SOL_SOCKET, SO_LINGER, linger{1, 0});
  *this = {};
}

}  // namespace platform
