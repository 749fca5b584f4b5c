#include "tolvane/net/exchange.h"

#include <new>

namespace tolvane {
namespace {

constexpr uint32_t kConnectMs = 10'000;
constexpr uint32_t kStreamSendMs = 10'000;
constexpr uint32_t kTcpWaitMs = 30'000;
constexpr uint32_t kUdpSendMs = 100;
constexpr uint32_t kUdpReplyMs = 10'000;
constexpr int kSystemBufferSize = 512'000;

// The block is not cleared, since a vehicle list may fill 200 MB of it.
std::optional<Reply> EmptyReply(const _tagNetHeader& header, std::optional<size_t> size) {
  if (!size) return std::nullopt;
  Reply reply{header.result, std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[*size]), *size};
  if (reply.block == nullptr) return std::nullopt;
  return reply;
}

// Without `payloadSize`, the reply is as long as it declares.
std::optional<Reply> TcpRequestReply(Sock& sock, const Request& request, uint32_t sendMs,
                                     uint32_t receiveMs, std::optional<size_t> payloadSize) {
  uint8_t headerBytes[kNetHeaderSize];
  if (!sock.SendAllWait(BuildRequest(request), sendMs) ||
      !sock.RecvAllWait(headerBytes, receiveMs)) {
    return std::nullopt;
  }
  const auto header = Padded<_tagNetHeader>(headerBytes);
  if (!CheckReplyHeader(header, request.command)) return std::nullopt;
  auto reply = EmptyReply(header, payloadSize ? payloadSize : DeclaredPayloadSize(header));
  if (!reply || !sock.RecvAllWait({reply->block.get(), reply->size}, receiveMs))
    return std::nullopt;
  return reply;
}

}  // namespace

std::optional<Reply> TcpOneShot(const HostAndPort& server, const Request& request,
                                const CThreadBase* worker) {
  Sock sock(worker);
  if (!sock.ConnectTcpHost(server, kConnectMs)) return std::nullopt;
  sock.SetBufferSizes(kSystemBufferSize, kSystemBufferSize);
  return TcpRequestReply(sock, request, kTcpWaitMs, kTcpWaitMs, std::nullopt);
}

std::optional<Reply> UdpOneShot(const HostAndPort& server, const Request& request,
                                const CThreadBase* worker) {
  Sock sock(worker);
  const Bytes datagram = BuildRequest(request);
  const platform::Endpoint peer = ResolveHost(server);
  if (datagram.size() > kLargestDatagram || !sock.CreateUdpSock()) return std::nullopt;
  sock.SetBufferSizes(kSystemBufferSize, kSystemBufferSize);
  if (!sock.SendToWait(datagram, peer, kUdpSendMs)) return std::nullopt;

  uint8_t buffer[kLargestDatagram];
  const auto answer = sock.RecvFromWait(buffer, kUdpReplyMs, peer.address);
  if (!answer) return std::nullopt;
  ByteReader reader(answer->bytes);
  const auto header = reader.Read<_tagNetHeader>();
  const auto size = DeclaredPayloadSize(header);
  const ByteView payload = reader.Take(size.value_or(0));
  if (!reader.ok() || !CheckReplyHeader(header, request.command)) return std::nullopt;
  auto reply = EmptyReply(header, size);
  if (reply) std::ranges::copy(payload, reply->block.get());
  return reply;
}

std::optional<Reply> OpenStream(Sock& sock, const Request& request, uint32_t replyTimeoutMs,
                                size_t payloadSize) {
  return TcpRequestReply(sock, request, kStreamSendMs, replyTimeoutMs, payloadSize);
}

}  // namespace tolvane
