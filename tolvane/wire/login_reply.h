// The directory server's answer to a login.
#pragma once

#include <optional>

#include "tolvane/wire/net_header.h"

namespace tolvane {

inline constexpr Command kLogin{1, 1};
inline constexpr uint8_t kResultAccepted = 0;
inline constexpr uint8_t kResultRedirect = 8;

struct LoginAnswer {
  uint8_t result;
  LoginReply reply;
  bool isFull;  // the gateway and what follows it count
};

// Nothing for another datagram, and for one that lacks a field which its result needs.
inline std::optional<LoginAnswer> ParseLoginReply(ByteView datagram) {
  constexpr size_t kNeededSize = offsetof(LoginReply, redirect.reserved2);
  ByteReader reader(datagram);
  const auto header = reader.Read<_tagNetHeader>();
  const bool needsFields = header.result == kResultAccepted || header.result == kResultRedirect;
  if (!reader.ok() || !CheckReplyHeader(header, kLogin) ||
      (needsFields && reader.rest().size() < kNeededSize)) {
    return std::nullopt;
  }
  return LoginAnswer{header.result, Padded<LoginReply>(reader.rest()),
                     reader.rest().size() == sizeof(LoginReply)};
}

}  // namespace tolvane
