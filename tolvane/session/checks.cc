#include "tolvane/session/checks.h"

#include "tolvane/session/dir_login.h"
#include "tolvane/wire/md5.h"

namespace tolvane {
namespace {

constexpr Command kCheckLogin{1, 19};
constexpr Command kCheckOnline{1, 21};
constexpr Command kPresetQuery{2, 48};
constexpr size_t kOnlineNameSize = 40;

int ResultOf(const std::optional<Reply>& reply) { return reply ? reply->result : 1; }

}  // namespace

int CheckLogin(const char* user, const char* password, const HostAndPort& server) {
  const LoginRequest request =
      GetDirLogin()->MakeLoginRequest({.user = std::string(platform::ViewOf(user)),
                                       .passwordDigest = Md5HexOfText(platform::ViewOf(password)),
                                       .loginType = 1});
  return ResultOf(TcpOneShot(server, {kCheckLogin, BytesOf(request)}));
}

int CheckOnline(const char* name, const HostAndPort& server) {
  return ResultOf(TcpOneShot(server, {kCheckOnline, ByteWriter().Text(name, kOnlineNameSize)}));
}

int FreePresetGet(const char* devIdno, int value, const HostAndPort& server, int& answer) {
  const auto reply =
      UdpOneShot(server, {.command = kPresetQuery,
                          .payload = ByteWriter().Text(devIdno, kIdnoSize).Int(value),
                          .sequence = GetDirLogin()->NextSequence()});
  if (ResultOf(reply) == 0 && reply->size >= sizeof(int32_t))
    answer = Padded<int32_t>(reply->data());
  return ResultOf(reply);
}

}  // namespace tolvane
