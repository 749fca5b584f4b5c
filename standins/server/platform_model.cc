#include "standins/server/platform_model.h"

#include <random>

#include "platform/format.h"
#include "records/app_info.h"
#include "records/field_text.h"
#include "records/query_requests.h"
#include "records/transfer_channel.h"
#include "records/user_config.h"
#include "records/wire.h"
#include "standins/server/zip_writer.h"

namespace standin {
namespace {

constexpr int kQueryMain = 4;
constexpr size_t kIdnoSize = 32;

_tagSvrInfo LoopbackServer(uint16_t port, uint16_t version) {
  _tagSvrInfo server{.id = 1, .gatewayPort = port, .port = port, .version = version};
  SetFieldText(server.name, "127.0.0.1");
  SetFieldText(server.address, "127.0.0.1");
  return server;
}

std::string AppInfo(const Options& options) {
  return BytesOf(
      _tagGPSAppInfo{.webPort = options.port, .version = static_cast<int8_t>(options.v7 ? 1 : 0)});
}

// The user is the administrator, with every function.
std::string UserConfig(const Request& request) {
  const std::pair<int, std::string> items[] = {
      {1, BytesOf(_tagUserPrivilege{})},
      {2, BytesOf(_tagUserMapConfig{})},
      {5, std::string(sizeof(_tagClientFunction), 1)},
  };
  int32_t flags = 0;
  std::string payload;
  for (const auto& [bit, item] : items) {
    if ((RecordAt<int32_t>(request.payload) >> bit & 1) == 0) continue;
    flags |= 1 << bit;
    payload += item;
  }
  return Int(flags) + payload;
}

constexpr int Key(int main, int sub) { return main << 16 | sub; }

}  // namespace

std::string RedirectTo(uint16_t port, std::string_view session, uint16_t version) {
  LoginReply reply{.redirect = LoopbackServer(port, version)};
  SetFieldText(reply.session, session);
  return BytesOf(reply);
}

Answer PlatformModel::AnswerTo(const Request& request) {
  if (request.command == kHttp) return {.stream = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"};

  const int key = Key(request.command.main, request.command.sub);
  switch (key) {  // These need no session.
    case Key(1, 1):
      return Login(request);
    case Key(1, 3):
      sessions_.erase(request.session);
      return Silence();
    case Key(1, 19):
      return {.result = CheckUser(request)};
    case Key(1, 21):
      return {.result = FieldText(request.payload) == options_.user && !sessions_.empty()
                            ? uint8_t{0}
                            : kUnknownUser};
    case Key(2, 48):  // the first free preset
      return {.payload = Field(Int(1), 36)};
  }
  if (!Knows(request.session)) return {.result = kUnknownSession};

  switch (key) {
    case Key(2, 13):
      return {.payload = States(request)};
    case Key(2, 32):
    case Key(2, 60):
      return {.payload = fleet.V6List()};
    case Key(2, 76):
      return {.payload = fleet.V7List(options_.zipped)};
    case Key(2, 91):
      return {.payload = Fleet().V7List(false)};
    case Key(3, 1):  // it is its own channel server
      return {.payload = BytesOf(LoopbackServer(options_.port, 0))};
    case Key(3, 5):
      return {.stream = DataPacket(16, "[device]\r\n") + Packet(packet::kEnd)};
    case Key(3, 7):
      return UploadConnect(request);
    case Key(4, 1):
    case Key(4, 22):
      return Track(request);
    case Key(6, 17):
      return {.payload = AppInfo(options_)};
    case Key(6, 49):
      return {.payload = UserConfig(request)};
  }
  // Any other query finds nothing, any other list is empty, and any other order is carried out.
  return {.stream = request.command.main == kQueryMain ? Packet(packet::kEnd) : ""};
}

uint8_t PlatformModel::CheckUser(const Request& request) const {
  const auto login = RecordAt<LoginRequest>(request.payload);
  if (FieldText(login.user) != options_.user) return kUnknownUser;
  return FieldText(login.passwordDigest) == options_.passwordDigest ? 0 : kWrongPassword;
}

Answer PlatformModel::Login(const Request& request) {
  if (const uint8_t refusal = CheckUser(request); refusal != 0) return {.result = refusal};
  std::random_device random;
  const std::string session = platform::Sprintf("%08x%08x", random(), random());
  sessions_.insert(session);
  LoginReply reply{.redirect = {.version = static_cast<uint16_t>(options_.v7 ? 2 : 0)},
                   .gateway = LoopbackServer(options_.port, 0)};
  SetFieldText(reply.session, session);
  return {.payload = BytesOf(reply)};
}

std::string PlatformModel::States(const Request& request) const {
  std::string states;
  for (size_t at = 2 * sizeof(int32_t); at + kIdnoSize <= request.payload.size(); at += kIdnoSize) {
    states += BytesOf(StateOf(VehicleOfIdno(request.payload.substr(at, kIdnoSize)), 0, Now()));
  }
  return states;
}

Answer PlatformModel::Track(const Request& request) const {
  constexpr int kPoints = 10;
  constexpr int kStateKind = 34;
  constexpr int kZippedKind = 35;
  const int vehicle = VehicleOfIdno(FieldText(RecordAt<TrackRequest>(request.payload).devIdno));
  std::string states;
  std::string packets;
  for (int step = 0; step < kPoints; ++step) {
    const std::string state = BytesOf(StateOf(vehicle, step, Now()));
    states += state;
    packets += DataPacket(kStateKind, state, step);
  }
  if (options_.zipped) packets = DataPacket(kZippedKind, ZipArchive("Track", states));
  return {.stream = packets + Packet(packet::kEnd)};
}

Answer PlatformModel::UploadConnect(const Request& request) {
  const int32_t kind = RecordAt<_tagSendInfo>(request.payload).kind;
  Answer answer{.payload = Int(static_cast<int32_t>(Stored(request).size()))};
  if (kind == kTransferUpgradeDevice || kind == kTransferDeviceConfig ||
      kind == kTransferFileToDevice) {
    answer.afterUpload = Packet(packet::kProgress, BytesOf(TransferProgress{1, 1})) +
                         Packet(packet::kSendResult, Int(0));
    return answer;
  }
  const _tagUploadResult result{0, {}, "stored.bin", static_cast<int32_t>(uploads_.size())};
  const _tagFtpFileInfo location{"127.0.0.1", 21, "anonymous", "", "/stored.bin"};
  answer.afterUpload =
      (kind == kTransferFtpFile ? Packet(packet::kFtpLocation, BytesOf(location)) : "") +
      Packet(packet::kUploadResult, BytesOf(result));
  return answer;
}

}  // namespace standin
