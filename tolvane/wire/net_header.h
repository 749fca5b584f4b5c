// The header of requests, replies and pushes.
#pragma once

#include <optional>
#include <string_view>

#include "records/wire.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {

inline constexpr size_t kNetHeaderSize = sizeof(_tagNetHeader);
inline constexpr size_t kLargestDatagram = 1460;

struct Command {
  uint8_t main;
  uint16_t sub;

  // A reply, or the acknowledgement of a push.
  constexpr Command Answer() const { return {main, static_cast<uint16_t>(sub + 1)}; }
  bool operator==(const Command&) const = default;
};

inline Command CommandOf(const _tagNetHeader& header) {
  return {header.mainCommand, header.subCommand};
}

struct Request {
  Command command;
  ByteView payload;
  std::string_view session;
  uint16_t sequence = 0;
};

_tagNetHeader BuildNetHeader(const Request& request);
// The header with the payload behind it.
Bytes BuildRequest(const Request& request);

bool CheckReplyHeader(const _tagNetHeader& header, Command request);
// True for a header of ours that declares exactly the bytes received.
bool CheckNetHeaderLength(const _tagNetHeader& header, size_t received);
// Nothing when the header declares less than itself, or more than any reply can be.
std::optional<size_t> DeclaredPayloadSize(const _tagNetHeader& header);

}  // namespace tolvane
