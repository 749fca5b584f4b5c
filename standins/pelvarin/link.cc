#include "standins/pelvarin/link.h"

#include <cstring>

#include "platform/clock.h"
#include "records/wire.h"
#include "standins/pelvarin/protocol.h"

namespace pelvarin {
namespace {

using platform::Deadline;
using platform::Socket;

constexpr char kRequestMark = '#';
constexpr uint8_t kProtocol = 8;
constexpr uint32_t kConnectMs = 5000;
constexpr uint32_t kReplyMs = 5000;
constexpr uint32_t kSliceMs = 20;
constexpr size_t kReadSize = 4096;  // bytes taken from the socket at a time
constexpr std::string_view kPacketMark = "@@@";
constexpr size_t kSessionLength = 32;

std::string Header(std::string_view session, size_t payloadSize) {
  _tagNetHeader header{};
  header.mark = kRequestMark;
  header.protocol = kProtocol;
  header.mainCommand = standin::kSubscribeMain;
  header.subCommand = standin::kSubscribeSub;
  header.totalLength = static_cast<uint32_t>(sizeof header + payloadSize);
  session.substr(0, kSessionLength).copy(header.session, kSessionLength);
  return {reinterpret_cast<const char*>(&header), sizeof header};
}

_tagStreamHeader StreamHeaderOf(std::string_view bytes) {
  _tagStreamHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  return header;
}

// The whole length of the packet whose header begins `bytes`, header included.
size_t PacketLength(const _tagStreamHeader& header) {
  if (header.shortForm != 0) return header.lengthLow;
  return header.lengthLow | size_t{header.lengthHigh[0]} << 16 | size_t{header.lengthHigh[1]} << 24;
}

}  // namespace

std::optional<Link> Link::Open(const Peer& peer, std::string_view session, std::string_view payload,
                               const CThreadBase& worker) {
  Link link(Socket::Tcp(), worker);
  if (!link.Connect(peer) ||
      !link.SendAll(Header(session, payload.size()) + std::string(payload)) || !link.ReadReply()) {
    return std::nullopt;
  }
  return link;
}

bool Link::Connect(const Peer& peer) {
  const uint32_t address = platform::FindHostAddress(peer.host.c_str());
  if (!socket_ || address == 0 || !socket_.BeginConnect({address, peer.port})) return false;
  for (const Deadline deadline(kConnectMs); !deadline.Passed() && !worker_->IsStopping();) {
    if (socket_.Poll(Socket::Ready::kToSend, std::min(kSliceMs, deadline.NextWaitMs()))) {
      return socket_.IsConnected();
    }
  }
  return false;
}

bool Link::SendAll(std::string_view bytes) {
  for (const Deadline deadline(kConnectMs); !bytes.empty();) {
    if (deadline.Passed() || worker_->IsStopping()) return false;
    const int sent = socket_.Send({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (sent == Socket::kBroken) return false;
    if (sent == 0) socket_.Poll(Socket::Ready::kToSend, std::min(kSliceMs, deadline.NextWaitMs()));
    bytes.remove_prefix(sent);
  }
  return true;
}

bool Link::Fill(size_t count, uint32_t milliseconds) {
  uint8_t buffer[kReadSize];
  for (const Deadline deadline(milliseconds); unread_.size() < count;) {
    if (worker_->IsStopping()) return false;
    const size_t missing = std::min(count - unread_.size(), sizeof buffer);
    const int got = socket_.Receive(std::span(buffer, missing));
    if (got == Socket::kBroken) return false;
    if (got > 0) {
      unread_.append(reinterpret_cast<const char*>(buffer), got);
    } else if (deadline.Passed()) {
      return false;
    } else {
      socket_.Poll(Socket::Ready::kToReceive, std::min(kSliceMs, deadline.NextWaitMs()));
    }
  }
  return true;
}

bool Link::ReadReply() {
  if (!Fill(sizeof(_tagNetHeader), kReplyMs)) return false;
  _tagNetHeader header;
  std::memcpy(&header, unread_.data(), sizeof header);
  if (header.mark != kRequestMark || header.protocol != kProtocol ||
      header.mainCommand != standin::kSubscribeMain ||
      header.subCommand != standin::kSubscribeSub + 1 || header.totalLength < sizeof header ||
      !Fill(header.totalLength, kReplyMs)) {
    return false;
  }
  unread_.erase(0, header.totalLength);
  return header.result == 0;
}

bool Link::Receive(uint32_t milliseconds, const PacketHandler& handle) {
  uint8_t buffer[kReadSize];
  // A fleet may have nothing to say for long, so silence is no failure.
  for (const Deadline deadline(milliseconds); !worker_->IsStopping();) {
    const int got = socket_.Receive(buffer);
    if (got == Socket::kBroken) return false;
    if (got > 0) {
      unread_.append(reinterpret_cast<const char*>(buffer), got);
      HandPackets(handle);
      return true;
    }
    if (deadline.Passed()) return true;
    socket_.Poll(Socket::Ready::kToReceive, std::min(kSliceMs, deadline.NextWaitMs()));
  }
  return false;
}

void Link::HandPackets(const PacketHandler& handle) {
  constexpr size_t kHeaderSize = sizeof(_tagStreamHeader);
  while (true) {
    const size_t at = unread_.find(kPacketMark);
    if (at == std::string::npos) {
      // A header may begin in the last bytes.
      if (unread_.size() > kHeaderSize - 1) unread_.erase(0, unread_.size() - (kHeaderSize - 1));
      return;
    }
    unread_.erase(0, at);
    if (unread_.size() < kHeaderSize) return;
    const _tagStreamHeader header = StreamHeaderOf(unread_);
    const size_t length = PacketLength(header);
    if (length < kHeaderSize) {
      unread_.erase(0, kPacketMark.size());
      continue;
    }
    if (unread_.size() < length) return;
    const std::string packet = unread_.substr(0, length);
    unread_.erase(0, length);
    handle(header.type, std::string_view(packet).substr(kHeaderSize));
  }
}

}  // namespace pelvarin
