// A stand-in that subscribes at the stand-in server. It passes a subscription's type as the first
// value of the data function, and 0 as the fourth.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/mutex_lock.h"
#include "common/thread_base.h"
#include "outside/pelvarin.h"
#include "platform/text.h"
#include "records/wire.h"
#include "standins/pelvarin/control.h"
#include "standins/pelvarin/link.h"
#include "standins/pelvarin/protocol.h"

namespace {

using pelvarin::Link;
using pelvarin::Peer;

constexpr uint32_t kPauseMs = 200;

CMutexLock lock;  // guards all below, and the settings of every subscription
std::string currentSession;
struct Call {
  int type;
  const char* name;
};
std::vector<Call> calls;
bool refuseDevInfo = false;
bool refuseStart = false;

struct DataFunction {
  void operator()(int first, const void* record, int length) const {
    if (function != nullptr) function(first, record, length, 0, user);
  }

  void* user = nullptr;
  PELVARIN_DataCB function = nullptr;
};

class Subscription {
 public:
  // A change to any of these ends the connection.
  struct Settings {
    bool operator==(const Settings&) const = default;

    Peer server;
    int listVersion = 0;
    std::string session;
  };

  explicit Subscription(int kind) : type(kind) {}

  bool Start() { return worker_.StartThread(Entry, this); }
  bool Stop() { return worker_.StopThread() != 0; }

  const int type;
  Settings settings;
  DataFunction onData;
  std::vector<_tagSubsDevInfo> draft;
  std::string devices;  // the items of the list, as the request carries them

 private:
  static DWORD WINAPI Entry(void* self) {
    static_cast<Subscription*>(self)->Run();
    return 0;
  }

  Settings Current() {
    const CAutoLock guard(&lock);
    settings.session = currentSession;
    return settings;
  }

  void Run() {
    do {
      Listen();
    } while (!worker_.WaitForStop(Current() == used_ ? kPauseMs : 0));
  }

  void Listen() {
    CAutoLock guard(&lock);
    used_ = Current();
    const int32_t kind = type;
    std::string payload(reinterpret_cast<const char*>(&kind), sizeof kind);
    payload += devices;
    const DataFunction deliver = onData;
    guard.Release();

    auto link = Link::Open(used_.server, used_.session, payload, worker_);
    if (!link) return;
    std::vector<uint32_t> aligned;
    const auto handle = [&](int packetType, std::string_view record) {
      if (packetType != standin::kPushPacket) return;
      aligned.assign(record.size() / sizeof(uint32_t) + 1, 0);
      std::memcpy(aligned.data(), record.data(), record.size());
      deliver(type, aligned.data(), static_cast<int>(record.size()));
    };
    while (!worker_.IsStopping() && Current() == used_ && link->Receive(kPauseMs, handle)) {
    }
  }

  CThreadBase worker_;
  Settings used_;
};

// Notes the call, and does `action` under the lock.
template <class Action>
int Locked(const char* name, PELVARIN_HANDLE handle, Action action) {
  if (handle == nullptr) return 1;
  const CAutoLock guard(&lock);
  auto& subscription = *static_cast<Subscription*>(handle);
  calls.push_back({subscription.type, name});
  return action(subscription);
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
  if (handle == nullptr) return 1;
  *handle = new Subscription(type);
  return Locked("OpenSubscribe", *handle, [](Subscription&) { return 0; });
}

PELVARIN_EXPORT PELVARIN_SetSubsServer(PELVARIN_HANDLE handle, const char* host, uint16_t port) {
  return Locked("SetSubsServer", handle, [&](Subscription& s) {
    s.settings.server = {std::string(platform::ViewOf(host)), port};
    return 0;
  });
}

PELVARIN_EXPORT PELVARIN_SetSubsDataCB(PELVARIN_HANDLE handle, void* user,
                                       PELVARIN_DataCB callback) {
  return Locked("SetSubsDataCB", handle, [&](Subscription& s) {
    s.onData = {user, callback};
    return 0;
  });
}

PELVARIN_EXPORT PELVARIN_CreateDevInfo(PELVARIN_HANDLE handle, _tagSubsDevInfo** devices,
                                       int count) {
  return Locked("CreateDevInfo", handle, [&](Subscription& s) {
    if (std::exchange(refuseDevInfo, false) || count < 0) {
      *devices = nullptr;
      return 1;
    }
    s.draft.assign(count, {});
    *devices = s.draft.data();
    return 0;
  });
}

PELVARIN_EXPORT PELVARIN_SetSubsDevice(PELVARIN_HANDLE handle, const _tagSubsDevInfo* devices,
                                       int count) {
  return Locked("SetSubsDevice", handle, [&](Subscription& s) {
    const size_t size = devices != nullptr && count > 0 ? count * sizeof *devices : 0;
    s.devices.assign(reinterpret_cast<const char*>(devices), size);
    s.draft = std::vector<_tagSubsDevInfo>();
    ++s.settings.listVersion;
    return 0;
  });
}

// The worker takes the lock, so these wait outside it.
PELVARIN_EXPORT PELVARIN_StartWork(PELVARIN_HANDLE handle) {
  if (Locked("StartWork", handle, [](Subscription&) { return std::exchange(refuseStart, false); }))
    return 1;
  return static_cast<Subscription*>(handle)->Start() ? 0 : 1;
}

PELVARIN_EXPORT PELVARIN_StopWork(PELVARIN_HANDLE handle) {
  if (Locked("StopWork", handle, [](Subscription&) { return 0; }) != 0) return 1;
  return static_cast<Subscription*>(handle)->Stop() ? 0 : 1;
}

PELVARIN_EXPORT PELVARIN_CloseSubscribe(PELVARIN_HANDLE handle) {
  if (Locked("CloseSubscribe", handle, [](Subscription&) { return 0; }) != 0) return 1;
  auto* subscription = static_cast<Subscription*>(handle);
  subscription->Stop();
  delete subscription;
  return 0;
}

PELVARIN_EXPORT PELVARIN_GetCalls(int type, char* text, int size) {
  const CAutoLock guard(&lock);
  std::string names;
  for (const Call& call : calls) {
    if (call.type != type) continue;
    if (!names.empty()) names += ' ';
    names += call.name;
  }
  platform::CopyText<char>(names, text, std::max(size, 0));
  return 0;
}

PELVARIN_EXPORT PELVARIN_ForgetCalls() {
  const CAutoLock guard(&lock);
  calls.clear();
  return 0;
}

PELVARIN_EXPORT PELVARIN_RefuseNextDevInfo() {
  const CAutoLock guard(&lock);
  refuseDevInfo = true;
  return 0;
}

PELVARIN_EXPORT PELVARIN_RefuseNextStart() {
  const CAutoLock guard(&lock);
  refuseStart = true;
  return 0;
}
