// A stand-in that subscribes at the stand-in server.

#include "standins/pelvarin/pelvarin.h"

#include "platform/text.h"
#include "standins/pelvarin/protocol.h"
#include "tolvane/net/exchange.h"
#include "tolvane/net/packet_stream.h"
#include "tolvane/session/host_object.h"

namespace {

using namespace tolvane;

constexpr uint32_t kConnectMs = 5000;
constexpr uint32_t kPauseMs = 200;

CMutexLock lock;  // guards the session, and the settings of every subscription
std::string currentSession;

class Subscription final : public Job {
 public:
  using Job::Start;

  // A change to any of these ends the connection.
  struct Settings {
    bool operator==(const Settings&) const = default;

    std::string host;
    uint16_t port = 0;
    int listVersion = 0;
    std::string session;
  };

  int type = 0;
  Settings settings;
  Callback<PELVARIN_DataCB> onData;
  std::vector<_tagSubsDevInfo> draft;
  Bytes devices;

 private:
  Settings Current() {
    const CAutoLock guard(&lock);
    settings.session = currentSession;
    return settings;
  }

  void Run() override {
    do {
      Listen();
    } while (!worker_.WaitForStop(Current() == used_ ? kPauseMs : 0));
  }

  void Listen() {
    CAutoLock guard(&lock);
    used_ = Current();
    const Bytes payload = ByteWriter().Int(type).Raw(devices).bytes();
    const Callback<PELVARIN_DataCB> deliver = onData;
    guard.Release();

    Sock sock(&worker_);
    if (!sock.ConnectTcpHost({used_.host, used_.port}, kConnectMs)) return;
    const Request request{
        {standin::kSubscribeMain, standin::kSubscribeSub}, payload, used_.session};
    const auto reply = OpenStream(sock, request, kConnectMs);
    if (!reply || reply->result != 0) return;

    PacketStream stream(sock);
    std::vector<uint32_t> aligned;
    const auto handle = [&](const StreamPacket& packet) {
      if (static_cast<int>(packet.type) != standin::kPushPacket) return;
      aligned.resize(packet.payload.size() / sizeof(uint32_t) + 1);
      std::ranges::copy(packet.payload, reinterpret_cast<uint8_t*>(aligned.data()));
      deliver(type, static_cast<const void*>(aligned.data()),
              static_cast<int>(packet.payload.size()), 0);
    };
    // A fleet may have nothing to say for long, so silence is no failure.
    while (!worker_.IsStopping() && Current() == used_ &&
           stream.Receive(kPauseMs, handle) != PacketStream::State::kBroken) {
    }
  }

  Settings used_;
};

template <class Action>
int Locked(PELVARIN_HANDLE handle, Action action) {
  if (handle == nullptr) return 1;
  const CAutoLock guard(&lock);
  action(*static_cast<Subscription*>(handle));
  return 0;
}

}  // namespace

// tolvane, the only caller, has started the sockets.
PELVARIN_EXPORT PELVARIN_Initialize(int) { return 0; }

PELVARIN_EXPORT PELVARIN_UnInitialize() { return PELVARIN_SetSession(""); }

PELVARIN_EXPORT PELVARIN_SetSession(const char* session) {
  const CAutoLock guard(&lock);
  currentSession = platform::ViewOf(session);
  return 0;
}

PELVARIN_EXPORT PELVARIN_OpenSubscribe(PELVARIN_HANDLE* handle, int type) {
  *handle = new Subscription;
  return Locked(*handle, [&](Subscription& s) { s.type = type; });
}

PELVARIN_EXPORT PELVARIN_SetSubsServer(PELVARIN_HANDLE handle, const char* host, uint16_t port) {
  return Locked(handle, [&](Subscription& s) {
    s.settings.host = platform::ViewOf(host);
    s.settings.port = port;
  });
}

PELVARIN_EXPORT PELVARIN_SetSubsDataCB(PELVARIN_HANDLE handle, void* user,
                                       PELVARIN_DataCB callback) {
  return Locked(handle, [&](Subscription& s) { s.onData = {user, callback}; });
}

PELVARIN_EXPORT PELVARIN_CreateDevInfo(PELVARIN_HANDLE handle, _tagSubsDevInfo** devices,
                                       int count) {
  return Locked(handle, [&](Subscription& s) {
    s.draft.assign(std::max(count, 0), {});
    *devices = s.draft.data();
  });
}

PELVARIN_EXPORT PELVARIN_SetSubsDevice(PELVARIN_HANDLE handle, const _tagSubsDevInfo* devices,
                                       int count) {
  return Locked(handle, [&](Subscription& s) {
    const ByteView list = RecordList::FromHost(devices, count, sizeof *devices).bytes;
    s.devices.assign(list.begin(), list.end());
    s.draft = std::vector<_tagSubsDevInfo>();
    ++s.settings.listVersion;
  });
}

PELVARIN_EXPORT PELVARIN_StartWork(PELVARIN_HANDLE handle) {
  return handle != nullptr && static_cast<Subscription*>(handle)->Start() ? 0 : 1;
}

PELVARIN_EXPORT PELVARIN_StopWork(PELVARIN_HANDLE handle) {
  return handle != nullptr && static_cast<Subscription*>(handle)->Stop() ? 0 : 1;
}

PELVARIN_EXPORT PELVARIN_CloseSubscribe(PELVARIN_HANDLE handle) {
  PELVARIN_StopWork(handle);
  delete static_cast<Subscription*>(handle);
  return 0;
}
