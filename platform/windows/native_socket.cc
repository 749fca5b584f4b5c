#include "platform/native_socket.h"

#include <mswsock.h>

#include "platform/socket.h"

namespace platform {

bool StartSockets() {
  WSADATA details;
  return WSAStartup(MAKEWORD(2, 2), &details) == 0;
}

void EndSockets() { WSACleanup(); }

namespace native {

void Prepare(Handle socket) {
  u_long on = 1;
  ioctlsocket(socket, FIONBIO, &on);
  SetHandleInformation(reinterpret_cast<HANDLE>(socket), HANDLE_FLAG_INHERIT, 0);
}

void DisableUdpReset(Handle socket) {
  BOOL report = FALSE;
  DWORD returned = 0;
  WSAIoctl(socket, SIO_UDP_CONNRESET, &report, sizeof report, nullptr, 0, &returned, nullptr,
           nullptr);
}

// Windows allows that anyway; its option of this name would let two servers share a port.
void AllowRebinding(Handle) {}

void Close(Handle socket) { closesocket(socket); }

bool Poll(Handle socket, bool forSending, uint32_t milliseconds) {
  fd_set wanted{1, {socket}};
  fd_set failed{1, {socket}};
  timeval limit{static_cast<long>(milliseconds / 1000),
                static_cast<long>(milliseconds % 1000 * 1000)};
  return select(0, forSending ? nullptr : &wanted, forSending ? &wanted : nullptr, &failed,
                &limit) != 0;
}

bool WouldBlock() { return WSAGetLastError() == WSAEWOULDBLOCK; }

bool DatagramWasCut() { return WSAGetLastError() == WSAEMSGSIZE; }

}  // namespace native
}  // namespace platform
