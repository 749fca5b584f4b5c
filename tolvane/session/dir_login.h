// The login at the directory server: what it has taught us, and the thread that keeps it alive.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/library.h"
#include "tolvane/api/tolvane.h"
#include "tolvane/net/exchange.h"
#include "tolvane/session/host_object.h"
#include "tolvane/wire/login_reply.h"

namespace tolvane {

// Outlives a logout; only a later reply replaces it.
struct LoginState {
  static constexpr int kVersion2 = 2;  // a V7 server

  bool IsVersion2() const { return serverVersion == kVersion2; }

  bool loggedIn = false;
  HostAndPort directory;  // as the host named it
  HostAndPort server;     // the one that answered, to which everything goes
  std::string session;
  int serverVersion = 0;
  int workMode = 0;
  bool mayModifyPassword = true;
  _tagSvrInfo gateway{};
};

struct Credentials {
  std::string loginText;
  std::string user;
  std::string passwordDigest;
  int loginType = 0;
};

// LoginDirSvr and LogoutDirSvr are for one host thread at a time; the rest is safe from any thread.
class CIDirLogin final : private Job {
 public:
  ~CIDirLogin() override;

  void SetMsgCB(Callback<TOLVANE_LoginCB> callback);
  // False when there is no socket or thread for it.
  bool LoginDirSvr(const HostAndPort& directory, Credentials credentials);
  void LogoutDirSvr();
  // For the unload, when nothing may wait. While the thread runs, which can only be at the end of
  // the process, it is to end without calling the host, and the object must stay: true. False when
  // no thread runs any more, even one that has not yet been stopped: the object may go.
  bool Abandon();

  LoginState State() const;
  // Needs neither lock nor object, since merova asks for every device and on any thread, even while
  // the login is being freed.
  static int IsDispatch() { return dispatch_; }
  void SetUserSvrInfo(const HostAndPort& server);
  uint16_t NextSequence() { return ++sequence_; }
  LoginRequest MakeLoginRequest(const Credentials& credentials) const;

  // Acts on a push. For the login thread.
  void AnalyRecvData(const Datagram& datagram);

 private:
  void Run() override;
  void LoginProcess();
  // Until the login is lost or the thread is to stop.
  void KeepLoggedIn();
  // Each gives the message for the host.
  int LoginOnce();
  int AnalyLoginReply(const LoginAnswer& answer, HostAndPort& target);
  void SwitchTarget(HostAndPort& target, int& attempts);

  bool Send(Command command, ByteView payload, platform::Endpoint peer, uint32_t timeoutMs);
  void MarkLoggedOut();
  void Report(int message);

  mutable CMutexLock lock_;  // guards the next two
  LoginState state_;
  Callback<TOLVANE_LoginCB> onMessage_;

  static inline std::atomic<int> dispatch_ = 0;
  std::atomic<uint16_t> sequence_ = 0;
  std::atomic<bool> abandoned_ = false;
  // Made for each thread. One that ends by itself takes it along; else the logout drops it once the
  // thread has returned.
  std::optional<platform::LibraryPin> pin_;

  // The thread's own while it runs.
  Sock sock_{&worker_};
  Credentials credentials_;
  std::vector<int> portList_;
  std::vector<std::string> addressList_;
  size_t listPosition_ = 0;  // in either list; only a redirect sets it back
  uint32_t acceptedBy_ = 0;
  bool loginEnabled_ = false;
  bool loginNow_ = false;
};

// Passes on the server's word that the device list has changed.
using CIDirDev = LockedCallback<TOLVANE_LoginCB>;

CIDirLogin* GetDirLogin();
CIDirDev* GetDirDev();
void FreeDirLogin();
void FreeDirDev();
// CIDirLogin::Abandon, if there is a login.
bool AbandonDirLogin();

// One exchange over TCP with the server of the current login.
std::optional<Reply> AskLoginServer(Command command, ByteView payload, const CThreadBase& worker,
                                    uint16_t sequence = 0);

}  // namespace tolvane
