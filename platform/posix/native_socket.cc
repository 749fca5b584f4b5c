#include "platform/native_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/socket.h"

namespace platform {

bool StartSockets() { return true; }
void EndSockets() {}

namespace native {

void Prepare(Handle socket) {
  fcntl(socket, F_SETFL, O_NONBLOCK);
  fcntl(socket, F_SETFD, FD_CLOEXEC);
}

// Linux tells only connected sockets of a closed port.
void DisableUdpReset(Handle) {}

void AllowRebinding(Handle socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void Close(Handle socket) { close(socket); }

bool Poll(Handle socket, bool forSending, uint32_t milliseconds) {
  pollfd wanted{socket, static_cast<short>(forSending ? POLLOUT : POLLIN), 0};
  return poll(&wanted, 1, static_cast<int>(milliseconds)) > 0;
}

bool WouldBlock() { return errno == EAGAIN || errno == EINPROGRESS || errno == EINTR; }

// Linux cuts a datagram without failing.
bool DatagramWasCut() { return false; }

}  // namespace native
}  // namespace platform
