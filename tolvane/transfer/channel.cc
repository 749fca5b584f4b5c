#include "tolvane/transfer/channel.h"

#include "tolvane/session/dir_login.h"
#include "tolvane/wire/server_addresses.h"

namespace tolvane {
namespace {

constexpr Command kLookup{3, 1};
constexpr uint32_t kConnectMs = 5000;
constexpr uint32_t kReplyMs = 10'000;
constexpr int kSendBufferSize = 102'400;
constexpr int kReceiveBufferSize = 4'096'000;

bool ConnectFirstReachable(Sock& sock, const std::vector<std::string>& hosts, uint16_t port) {
  return std::ranges::any_of(hosts, [&](const std::string& host) {
    return !sock.IsStopping() && sock.ConnectTcpHost({host, port}, kConnectMs);
  });
}

}  // namespace

ChannelStep LookUpChannel(const ChannelLookup& lookup, const CThreadBase& worker,
                          _tagSvrInfo& server) {
  const LoginState login = GetDirLogin()->State();
  auto reply = UdpOneShot(login.server, {kLookup, BytesOf(lookup), login.session}, &worker);
  if (!reply || (reply->result == 0 && reply->size < sizeof server)) return {};
  if (reply->result == 0) server = Padded<_tagSvrInfo>(reply->data());
  return {reply->result, false, std::move(*reply)};
}

ChannelStep OpenChannel(Sock& sock, const _tagSvrInfo& server, const ChannelOpening& opening,
                        ByteView description) {
  const LoginState login = GetDirLogin()->State();
  if (!ConnectFirstReachable(sock, BuildServerAddrList(server, login.server.host), server.port))
    return {};
  sock.SetBufferSizes(kSendBufferSize, kReceiveBufferSize);
  auto reply =
      OpenStream(sock, {opening.command, description, login.session}, kReplyMs, opening.replySize);
  if (!reply || reply->result != 0) sock.CloseSock();
  if (!reply) return {};
  return {reply->result, reply->result == opening.busyResult, std::move(*reply)};
}

}  // namespace tolvane
