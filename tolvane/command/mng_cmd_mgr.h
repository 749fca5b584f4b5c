// Carries the management commands: numbers them, sends them again, matches their replies, and
// delivers one outcome for each.
//
// One lock guards everything, and callbacks run inside it; it is recursive, so they may send and
// release. Looking up the server and sending to it happen outside it, since a name may take long.
// StartWork and StopWork are for one host thread at a time, the rest for any thread.
#pragma once

#include <map>
#include <memory>

#include "platform/library.h"
#include "tolvane/command/mng_cmd.h"
#include "tolvane/net/sock.h"
#include "tolvane/session/host_object.h"

namespace tolvane {

struct LoginState;
using CommandCallback = Callback<TOLVANE_CommandCB>;

class CIMngCmdMgr final : private Job {
 public:
  CIMngCmdMgr();
  ~CIMngCmdMgr() override;

  // False when it works already, or cannot.
  bool StartWork();
  // Frees every command, whoever still refers to it.
  void StopWork();
  // As CIDirLogin::Abandon.
  bool Abandon();

  void SetMsgCB(CommandCallback callback);
  // Gives the result for the host. On success, `handle` (which may be null) refers to the command.
  int SendMngCmd(std::unique_ptr<CIMngCmd> command, CommandCallback callback,
                 TOLVANE_HANDLE* handle);
  void ReleaseMsg(const _tagMngCmdMsg* message);
  void ReleaseHandle(TOLVANE_HANDLE handle);

  void OnRecvPacket(const Datagram& datagram);

 private:
  struct Pending;
  class CIMngCmdTcp;

  void Run() override;
  void ManageMngCmd();
  // Outside the lock. A stop may have voided the command meanwhile.
  void SendFirstPacket(const std::shared_ptr<Pending>& pending, const LoginState& login);
  // Closes the socket and makes a new one when `open`; under the lock.
  bool ReplaceSocket(bool open);
  void DoCmdSMSRtn(Pending& pending, uint8_t result, ByteView data);
  void NotifyCmdResult(Pending& pending, int result);
  Pending* Find(TOLVANE_HANDLE handle);

  CMutexLock lock_;
  // A sender keeps its command alive through the first send, also when a stop frees it.
  std::map<uint16_t, std::shared_ptr<Pending>> pending_;
  uint16_t lastSequence_ = 0;
  CommandCallback onMessage_;
  Sock sock_{&worker_};
  // Host threads that are sending their first datagram outside the lock. Each began under the
  // lock, so the socket stays while there are any.
  std::atomic<int> senders_ = 0;

  std::atomic<bool> abandoned_ = false;
  std::optional<platform::LibraryPin> pin_;
};

CIMngCmdMgr* GetMngCmdMgr();
// At unload: frees the manager, or abandons it while a thread of its own may be running.
void UnloadMngCmdMgr();

}  // namespace tolvane
