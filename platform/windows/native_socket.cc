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

static bool IsReady(Handle socket, bool forSending) {
  fd_set wanted{1, {socket}};
  fd_set failed{1, {socket}};
  timeval now{};
  return select(0, forSending ? nullptr : &wanted, forSending ? &wanted : nullptr, &failed, &now) !=
         0;
}

// The wait is on an event, because a select that times out just as its socket gets ready brings
// down the server of Wine 8. Of two threads that wait on one socket, one may wait its whole time.
bool Poll(Handle socket, bool forSending, uint32_t milliseconds) {
  const bool ready = IsReady(socket, forSending);
  if (ready || milliseconds == 0) return ready;
  const WSAEVENT event = WSACreateEvent();
  WSAEventSelect(socket, event,
                 FD_CLOSE | (forSending ? FD_WRITE | FD_CONNECT : FD_READ | FD_ACCEPT));
  if (!IsReady(socket, forSending)) WaitForSingleObject(event, milliseconds);
  WSAEventSelect(socket, nullptr, 0);
  WSACloseEvent(event);
  return IsReady(socket, forSending);
}

bool WouldBlock() { return WSAGetLastError() == WSAEWOULDBLOCK; }

bool DatagramWasCut() { return WSAGetLastError() == WSAEMSGSIZE; }

}  // namespace native
}  // namespace platform
