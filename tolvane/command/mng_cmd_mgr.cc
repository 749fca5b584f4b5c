#include "tolvane/command/mng_cmd_mgr.h"

#include <thread>

#include "common/lazy.h"
#include "common/log_file.h"
#include "tolvane/net/trace.h"
#include "tolvane/session/dir_login.h"

namespace tolvane {
namespace {

constexpr uint32_t kPassMs = 200;
constexpr uint32_t kTickMs = 500;
constexpr uint32_t kTcpPassMs = 100;
constexpr uint8_t kDeviceDidNotRespond = 22;

constexpr Command kAcceptedReplies[] = {
    {1, 10}, {2, 4},  {2, 6},  {2, 8},  {2, 10}, {2, 12}, {2, 16}, {2, 18}, {2, 20},
    {2, 22}, {2, 24}, {2, 26}, {2, 28}, {2, 30}, {2, 35}, {2, 37}, {2, 47}, {2, 49},
    {2, 51}, {2, 53}, {2, 55}, {2, 57}, {2, 63}, {2, 65}, {2, 69}, {2, 84}, {2, 86},
    {6, 2},  {6, 8},  {6, 20}, {6, 24}, {6, 28}, {6, 30}, {6, 35}, {6, 37}, {6, 39},
    {6, 41}, {6, 43}, {6, 55}, {6, 71}, {6, 95}, {6, 99}, {7, 3},  {7, 5},
};

constinit Lazy<CIMngCmdMgr> manager;

}  // namespace

// The thread of a command that goes over TCP. Destroy it outside the manager's lock.
class CIMngCmdMgr::CIMngCmdTcp final : public Job {
 public:
  CIMngCmdTcp(CIMngCmdMgr& owner, Pending& pending) : owner_(owner), pending_(pending) {}
  ~CIMngCmdTcp() override { Stop(); }
  using Job::Start;

 private:
  void Run() override;

  CIMngCmdMgr& owner_;
  Pending& pending_;
};

struct CIMngCmdMgr::Pending {
  std::unique_ptr<CIMngCmd> command;
  CommandCallback callback;
  Bytes datagram;
  uint32_t sentTo = 0;  // only this address may answer
  // Numbered, but its first datagram is still being made: the tick leaves it alone.
  bool numbered = false;
  bool delivered = false;
  // The command is freed once both are false.
  bool heldByMessage = true;  // by the manager until there is one
  bool heldByHandle = false;
  std::optional<CIMngCmdTcp> tcp;
};

void CIMngCmdMgr::CIMngCmdTcp::Run() {
  CIMngCmd& command = *pending_.command;
  while (!worker_.WaitForStop(kTcpPassMs)) {
    CAutoLock before(&owner_.lock_);
    if (pending_.delivered || command.IsTimeout() || owner_.abandoned_) return;
    if (!command.IsNeedResend()) continue;
    before.Release();

    const auto reply =
        AskLoginServer(command.command(), command.payload(), worker_, command.sequence);
    const CAutoLock after(&owner_.lock_);
    command.NoteTry();
    if (!reply || pending_.delivered) continue;
    if (reply->result == 0) command.OnReply(reply->data());
    owner_.NotifyCmdResult(pending_, reply->result);
    DebugPrint("CIMngCmdTcp:%p RecvProcess Return:%d", &command, reply->result);
  }
}

CIMngCmdMgr::CIMngCmdMgr() = default;

CIMngCmdMgr::~CIMngCmdMgr() { StopWork(); }

bool CIMngCmdMgr::StartWork() {
  const CAutoLock guard(&lock_);
  if (IsStarted() || !ReplaceSocket(true)) return false;
  if (!pin_) pin_.emplace();
  return Start();
}

void CIMngCmdMgr::StopWork() {
  Stop();
  decltype(pending_) voided;
  {
    const CAutoLock guard(&lock_);
    ReplaceSocket(false);
    voided.swap(pending_);
    for (const auto& [sequence, pending] : voided) pending->delivered = true;
  }
  voided.clear();
  const CAutoLock guard(&lock_);
  // A command sent meanwhile may run a thread of its own, which still needs the library.
  if (std::ranges::none_of(pending_,
                           [](const auto& entry) { return entry.second->tcp.has_value(); }))
    pin_.reset();
}

bool CIMngCmdMgr::ReplaceSocket(bool open) {
  // A sender needs no lock to end its send, which the stop cuts short.
  while (senders_ != 0) std::this_thread::yield();
  sock_.CloseSock();
  return open && sock_.CreateUdpSock();
}

bool CIMngCmdMgr::Abandon() {
  if (!pin_) return false;
  abandoned_ = true;
  worker_.AbandonThread();
  return true;
}

void CIMngCmdMgr::SetMsgCB(CommandCallback callback) {
  const CAutoLock guard(&lock_);
  onMessage_ = callback;
}

int CIMngCmdMgr::SendMngCmd(std::unique_ptr<CIMngCmd> command, CommandCallback callback,
                            TOLVANE_HANDLE* handle) {
  const LoginState login = GetDirLogin()->State();
  if (!login.loggedIn) return TOLVANE_ERROR_UNREACHABLE;
  if (kNetHeaderSize + command->payload().size() > kLargestCommandDatagram) return 1;

  auto fresh = std::make_shared<Pending>();
  fresh->command = std::move(command);
  fresh->callback = callback;
  fresh->heldByHandle = handle != nullptr;
  CAutoLock guard(&lock_);
  if (pending_.size() > UINT16_MAX) return 1;
  while (pending_.contains(++lastSequence_)) {
  }
  fresh->command->sequence = lastSequence_;
  if (fresh->command->IsTcpCmd()) {
    if (!pin_) pin_.emplace();
    if (!fresh->tcp.emplace(*this, *fresh).Start()) return 1;
  } else {
    fresh->numbered = true;
  }
  pending_[lastSequence_] = fresh;
  guard.Release();

  if (handle != nullptr) *handle = fresh->command.get();
  if (!fresh->tcp) SendFirstPacket(fresh, login);
  return 0;
}

void CIMngCmdMgr::SendFirstPacket(const std::shared_ptr<Pending>& pending,
                                  const LoginState& login) {
  const CIMngCmd& command = *pending->command;
  Bytes datagram =
      BuildRequest({command.command(), command.payload(), login.session, command.sequence});
  const platform::Endpoint server = ResolveHost(login.server);
  {
    const CAutoLock guard(&lock_);
    pending->numbered = false;
    if (pending->delivered) return;
    // Set before the datagram leaves, since the reply may come before the send returns.
    pending->datagram = std::move(datagram);
    pending->sentTo = server.address;
    pending->command->NoteTry();
    ++senders_;
  }
  // Nobody writes the datagram any more, and the worker's resends only read it.
  sock_.SendToWait(pending->datagram, server, kPassMs);
  --senders_;
}

void CIMngCmdMgr::Run() {
  uint8_t buffer[kLargestCommandDatagram];
  for (Stopwatch lastTick; !worker_.IsStopping();) {
    if (const auto datagram = sock_.RecvFromWait(buffer, kPassMs)) OnRecvPacket(*datagram);
    if (lastTick.Passed(kTickMs) && !worker_.IsStopping()) {
      ManageMngCmd();
      lastTick.Restart();
    }
  }
}

void CIMngCmdMgr::OnRecvPacket(const Datagram& datagram) {
  ByteReader reader(datagram.bytes);
  const auto header = reader.Read<_tagNetHeader>();
  if (!CheckNetHeaderLength(header, datagram.bytes.size()) ||
      std::ranges::count(kAcceptedReplies, CommandOf(header)) == 0) {
    return;
  }
  const CAutoLock guard(&lock_);
  const auto found = pending_.find(header.sequence);
  if (found == pending_.end() || found->second->sentTo != datagram.sender.address) return;
  DoCmdSMSRtn(*found->second, header.result, reader.rest());
}

void CIMngCmdMgr::DoCmdSMSRtn(Pending& pending, uint8_t result, ByteView data) {
  if (pending.delivered) return;
  if (result == kDeviceDidNotRespond && pending.command->tries() == 1) {
    WriteLog(GetGlobalLog(), kLogDetail,
             "CIMngCmdMgr[%08X]::DoCmdSMSRtn GPS_ERR_DEV_NO_RESP Retran",
             reinterpret_cast<uintptr_t>(pending.command.get()));
    return;
  }
  pending.command->OnReply(data);
  NotifyCmdResult(pending, result);
}

void CIMngCmdMgr::ManageMngCmd() {
  // Declared first, so that they are destroyed outside the lock.
  std::vector<std::shared_ptr<Pending>> released;
  std::vector<std::shared_ptr<Pending>> resent;
  CAutoLock guard(&lock_);
  for (auto entry = pending_.begin(); entry != pending_.end();) {
    Pending& pending = *entry->second;
    if (pending.numbered) {
      ++entry;
      continue;
    }
    if (!pending.heldByMessage && !pending.heldByHandle) {
      released.push_back(std::move(entry->second));
      entry = pending_.erase(entry);
      continue;
    }
    if (!pending.delivered && !pending.tcp && pending.command->IsNeedResend()) {
      pending.command->NoteTry();
      resent.push_back(entry->second);
    } else if (!pending.delivered && pending.command->IsTimeout()) {
      DebugPrint("CIMngCmdMgr::ManageMngCmd(%d)", entry->first);
      NotifyCmdResult(pending, TOLVANE_ERROR_UNREACHABLE);
    }
    ++entry;
  }
  guard.Release();

  // Only this thread and a stop, which waits for it, free a command, and only this thread writes
  // the address that may answer once the first datagram has gone.
  if (resent.empty()) return;
  const platform::Endpoint server = ResolveHost(GetDirLogin()->State().server);
  for (const auto& pending : resent) {
    pending->sentTo = server.address;
    sock_.SendToWait(pending->datagram, server, kPassMs);
  }
}

void CIMngCmdMgr::NotifyCmdResult(Pending& pending, int result) {
  pending.delivered = true;
  // A copy, since the callback may detach itself.
  CommandCallback callback = pending.callback;
  if (!callback && onMessage_.HasUser()) {
    DebugPrint(" CIMngCmdMgr::CBCmdMsg %d-%d", lastSequence_, result);
    callback = onMessage_;
  }
  pending.heldByMessage = callback && !abandoned_;
  if (pending.heldByMessage) callback(pending.command->MakeMsg(result));
}

CIMngCmdMgr::Pending* CIMngCmdMgr::Find(TOLVANE_HANDLE handle) {
  // Without any command, it can only be one that a stop has freed.
  if (handle == nullptr || pending_.empty()) return nullptr;
  const auto found = pending_.find(static_cast<CIMngCmd*>(handle)->sequence);
  return found != pending_.end() && found->second->command.get() == handle ? found->second.get()
                                                                           : nullptr;
}

void CIMngCmdMgr::ReleaseMsg(const _tagMngCmdMsg* message) {
  const CAutoLock guard(&lock_);
  if (message == nullptr || pending_.empty()) return;
  if (Pending* pending = Find(message->hCmd)) pending->heldByMessage = false;
}

void CIMngCmdMgr::ReleaseHandle(TOLVANE_HANDLE handle) {
  const CAutoLock guard(&lock_);
  if (Pending* pending = Find(handle)) {
    pending->callback = {};
    pending->heldByHandle = false;
  }
}

CIMngCmdMgr* GetMngCmdMgr() { return manager.Get(); }

void UnloadMngCmdMgr() {
  if (manager.Peek() != nullptr && !manager.Peek()->Abandon()) manager.Free();
}

}  // namespace tolvane
