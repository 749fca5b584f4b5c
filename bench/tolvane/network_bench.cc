// Both sides of each row talk to a peer that only moves ready bytes, since the work of the stand-in
// server would hide the difference.

#include <future>

#include "bench/support/ratio.h"
#include "bench/tolvane/large_file.h"
#include "platform/file.h"
#include "records/track_point.h"
#include "records/wire.h"
#include "standins/server/server.h"
#include "tolvane/api/tolvane.h"

namespace {

using namespace standin;
using platform::Socket;

constexpr uint32_t kWaitMs = 1000;
constexpr size_t kChunkSize = 4096;
constexpr size_t kHeaderSize = sizeof(_tagNetHeader);

void SendAll(Socket& socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const int sent = socket.Send({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (sent == Socket::kBroken) return;
    if (sent == 0) socket.Poll(Socket::Ready::kToSend, kWaitMs);
    bytes.remove_prefix(sent);
  }
}

// Fills a buffer of that size again and again until `total` bytes have come, or the peer closes.
void Receive(Socket& socket, size_t total, size_t bufferSize = 1 << 16) {
  const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(bufferSize);
  for (size_t done = 0; done < total;) {
    const size_t at = done % bufferSize;
    const int got = socket.Receive({&buffer[at], bufferSize - at});
    if (got == Socket::kBroken) return;
    if (got == 0) socket.Poll(Socket::Ready::kToReceive, kWaitMs);
    done += got;
  }
}

// Serves one connection: a request, `reply`, `expected` further bytes, then `lastWords`.
class Peer {
 public:
  explicit Peer(std::string_view reply, size_t expected = 0, std::string lastWords = {})
      : port_(listener_.Listen({platform::kLoopback, 0}).value()), thread_([=, this] {
          while (!listener_.Poll(Socket::Ready::kToReceive, kWaitMs)) {
          }
          Socket client = listener_.Accept();
          Receive(client, kHeaderSize);
          SendAll(client, reply);
          Receive(client, expected);
          SendAll(client, lastWords);
          Receive(client, SIZE_MAX);
        }) {}

  uint16_t port() const { return port_; }

  Socket Ask() const {
    Socket socket = Socket::Tcp();
    socket.BeginConnect({platform::kLoopback, port_});
    socket.Poll(Socket::Ready::kToSend, kWaitMs);
    SendAll(socket, Zeros(kHeaderSize));
    return socket;
  }

 private:
  Socket listener_ = Socket::Tcp();
  const uint16_t port_;
  const std::jthread thread_;
};

using Outcome = std::promise<int>;

void Settle(void* outcome, int message) { static_cast<Outcome*>(outcome)->set_value(message); }

struct LoggedIn {
  LoggedIn() {
    Outcome outcome;
    TOLVANE_RegLoginMsg(&outcome, [](int message, void* user) { Settle(user, message); });
    TOLVANE_LoginDirSvr("127.0.0.1", server.port(), "", "dispatcher", "", 0);
    outcome.get_future().wait();
    TOLVANE_RegLoginMsg(nullptr, nullptr);
  }
  ~LoggedIn() { TOLVANE_UnInitialize(); }

  Server server;
};

void Expect(benchmark::State& state, Outcome& outcome, int message) {
  if (outcome.get_future().get() != message) state.SkipWithError("the run failed");
}

const std::string& FleetReply() {
  static const std::string reply = Message({2, 77}, 0, 0, Fleet(100'000).V7List(false));
  return reply;
}

void DownloadFleet(benchmark::State& state) {
  const std::string& reply = FleetReply();
  const LoggedIn login;
  for (auto _ : state) {
    const Peer peer(reply);
    TOLVANE_SetUserSvrInfo("127.0.0.1", peer.port());
    Outcome outcome;
    TOLVANE_HANDLE handle = nullptr;
    TOLVANE_DEVOpenDevDownEx(&handle);
    TOLVANE_DEVRegDevDownCBEx(handle, &outcome, [](int message, const void*, void* user) {
      if (message == TOLVANE_REQUEST_DONE || message == TOLVANE_REQUEST_FAILED)
        Settle(user, message);
    });
    TOLVANE_DEVStartDevDownEx(handle, 0, 0);
    Expect(state, outcome, TOLVANE_REQUEST_DONE);
    TOLVANE_DEVCloseDevDownEx(handle);
  }
}

void ReadBare(benchmark::State& state, const std::string& reply, size_t bufferSize) {
  for (auto _ : state) {
    const Peer peer(reply);
    Socket socket = peer.Ask();
    Receive(socket, reply.size(), bufferSize);
  }
}

const std::string& TrackReply() {
  static const std::string reply = [] {
    const std::string point = DataPacket(6, Zeros(sizeof(_tagGPSTrackPoint)));
    std::string bytes = Message({4, 23}, 0, 0, {});
    for (int count = 0; count < 1'000'000; ++count) bytes += point;
    return bytes += Packet(packet::kEnd);
  }();
  return reply;
}

void StreamTrack(benchmark::State& state) {
  const std::string& reply = TrackReply();
  const LoggedIn login;
  for (auto _ : state) {
    const Peer peer(reply);
    TOLVANE_SetUserSvrInfo("127.0.0.1", peer.port());
    Outcome outcome;
    TOLVANE_HANDLE handle = nullptr;
    TOLVANE_VTOpenVehiTrack(&handle);
    TOLVANE_VTSetVTrackDataCB(handle, nullptr, [](const void*, void*) {});
    TOLVANE_VTSetVTrackMsgCB(handle, &outcome,
                             [](int message, int, void* user) { Settle(user, message); });
    TOLVANE_VTStartVehiTrack(handle, "", nullptr, nullptr, 0, 0, 0);
    Expect(state, outcome, TOLVANE_QUERY_COMPLETE);
    TOLVANE_VTCloseVehiTrack(handle);
  }
}

void Upload(benchmark::State& state) {
  const WString& path = LargeFile();
  const size_t streamSize = kLargeFileSize / kChunkSize * DataPacket(0, Zeros(kChunkSize)).size();
  const std::string reply = Message({3, 8}, 0, 0, Int(0));
  LoggedIn login;
  for (auto _ : state) {
    const Peer peer(reply, streamSize, Packet(packet::kUploadResult, Int(0)));
    login.server.Script(
        {3, 1}, {.payload = BytesOf(_tagSvrInfo{.address = "127.0.0.1", .port = peer.port()})});
    Outcome outcome;
    TOLVANE_HANDLE handle = nullptr;
    TOLVANE_ULOpenDevParamFileW(&handle, path.c_str());
    TOLVANE_ULSetUploadMsgCB(handle, &outcome, [](int message, int, void* user) {
      if (message != TOLVANE_UPLOAD_PROGRESS) Settle(user, message);
    });
    TOLVANE_ULStartUpload(handle);
    Expect(state, outcome, TOLVANE_UPLOAD_DONE);
    TOLVANE_ULCloseUpload(handle);
  }
}

void SendBare(benchmark::State& state) {
  const WString& path = LargeFile();
  for (auto _ : state) {
    const Peer peer("?", kLargeFileSize, "!");
    Socket socket = peer.Ask();
    Receive(socket, 1);
    platform::File file(path.c_str(), platform::File::Mode::kRead);
    char chunk[kChunkSize];
    while (const size_t count = file.Read(chunk, sizeof chunk).value_or(0))
      SendAll(socket, {chunk, count});
    Receive(socket, 1);
  }
}

const bench::Ratio kFleet("fleet-download", 1.3, DownloadFleet, [](benchmark::State& state) {
  ReadBare(state, FleetReply(), FleetReply().size());
});
const bench::Ratio kTrack("track-stream", 2, StreamTrack,
                          [](benchmark::State& state) { ReadBare(state, TrackReply(), 1 << 16); });
const bench::Ratio kUpload("upload", 2, Upload, SendBare);

}  // namespace
