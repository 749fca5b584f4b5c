// The packets of one open TCP channel, with its watch for silence. For the channel's worker only.
#pragma once

#include "common/calendar.h"
#include "tolvane/net/sock.h"
#include "tolvane/wire/stream.h"

namespace tolvane {

class PacketStream {
 public:
  enum class State { kOpen, kBroken, kSilent };

  explicit PacketStream(Sock& sock) : sock_(sock) {}

  // Reads what arrives within the time, and calls `handle` with each whole packet.
  template <class Handler>
  State Receive(uint32_t timeoutMs, Handler handle) {
    const int count = sock_.RecvWait(buffer_, timeoutMs);
    if (count == 0) return lastReceived_.Passed(kSilenceMs) ? State::kSilent : State::kOpen;
    lastReceived_.Restart();
    const bool read = count > 0 && reader_.Feed(ByteView(buffer_).first(count), handle);
    return read ? State::kOpen : State::kBroken;
  }

  // A packet without a payload. A dead connection shows in the next Receive.
  void Send(PacketType type, uint32_t timeoutMs) {
    sock_.SendAllWait(BytesOf(BuildStreamHeader(type)), timeoutMs);
    lastSent_.Restart();
  }

  void KeepAlive(uint32_t periodMs, uint32_t timeoutMs) {
    if (lastSent_.Passed(periodMs)) Send(PacketType::kKeepAlive, timeoutMs);
  }
  // For an owner that has sent on the socket itself.
  void NoteSent() { lastSent_.Restart(); }

 private:
  static constexpr uint32_t kSilenceMs = 60'000;

  Sock& sock_;
  CAVParse reader_;
  Bytes buffer_ = Bytes(size_t{64} << 10);
  Stopwatch lastReceived_;
  Stopwatch lastSent_;
};

}  // namespace tolvane
