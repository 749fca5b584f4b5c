// Where the two systems' sockets differ. For socket.cc only.
#pragma once

#include <cstdint>

#include "platform/win32.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace platform::native {

#ifdef _WIN32
using Handle = SOCKET;
inline constexpr int kSendFlags = 0;
#else
using Handle = int;
inline constexpr int kSendFlags = MSG_NOSIGNAL;
#endif

// Makes it non-blocking, and keeps it from programs that the host starts.
void Prepare(Handle socket);
void DisableUdpReset(Handle socket);
// Lets a server that starts again take the port that it had.
void AllowRebinding(Handle socket);
void Close(Handle socket);
bool Poll(Handle socket, bool forSending, uint32_t milliseconds);

// About the last call of this thread.
bool WouldBlock();
bool DatagramWasCut();

}  // namespace platform::native
