// How a transfer gets its connection: the login's server names a channel server over UDP, and a
// request over TCP opens the channel there.
#pragma once

#include "records/transfer_channel.h"
#include "tolvane/api/tolvane.h"
#include "tolvane/net/exchange.h"

namespace tolvane {

inline constexpr uint32_t kLookupPauseMs = 500;
inline constexpr uint32_t kConnectPauseMs = 1000;

// How one try ended.
struct ChannelStep {
  int error = TOLVANE_ERROR_UNREACHABLE;
  bool tryAgain = true;
  Reply reply;  // the server's, if there was one
};

// On success it fills `server`.
ChannelStep LookUpChannel(const ChannelLookup& lookup, const CThreadBase& worker,
                          _tagSvrInfo& server);

struct ChannelOpening {
  Command command;
  size_t replySize;
  uint8_t busyResult;  // the one refusal that is worth another try
};

// On success `sock` is the open channel.
ChannelStep OpenChannel(Sock& sock, const _tagSvrInfo& server, const ChannelOpening& opening,
                        ByteView description);

}  // namespace tolvane
