// How the stand-in subscription library talks to the stand-in server.
//
// It connects over TCP and sends one request whose payload is the subscription's type (int32_t) and
// its _tagSubsDevInfo records. After a reply header with result 0, each pushed record is the
// payload of a stream packet. A new session or device list makes a new connection.
#pragma once

#include <cstdint>

namespace standin {

inline constexpr uint8_t kSubscribeMain = 200;
inline constexpr uint16_t kSubscribeSub = 1;
inline constexpr int kPushPacket = 17;

}  // namespace standin
