#include "tolvane/session/dir_login.h"

#include "common/calendar.h"
#include "common/lazy.h"
#include "common/log_file.h"
#include "common/paths.h"
#include "common/split.h"
#include "outside/drassel.h"
#include "outside/pelvarin.h"
#include "records/field_text.h"
#include "tolvane/net/trace.h"
#include "tolvane/session/login_messages.h"
#include "tolvane/wire/server_addresses.h"

namespace tolvane {
namespace {

constexpr Command kLogout{1, 3};
constexpr Command kKeepAlive{1, 5};

constexpr char kClientVersion[] = "V3.0.1.2 120109";
constexpr uint32_t kBuildDate = 20190117;
constexpr size_t kLongestHost = 79;

constexpr uint32_t kKeepAliveMs = 10'000;
constexpr uint32_t kSilenceMs = 120'000;
constexpr uint32_t kRetryMs = 10'000;
constexpr uint32_t kLoginWaitMs = 5000;
constexpr uint32_t kPushWaitMs = 1000;
constexpr uint32_t kIdleMs = 10;
constexpr uint32_t kSendMs = 100;
constexpr int kAttempts = 3;
constexpr int kAttemptsBeforeSwitch = 2;
constexpr int kDatagramsPerAttempt = 3;

// Neither a message nor a result: the login goes on at another server.
constexpr int kRedirected = -1;

constinit Lazy<CIDirLogin> login;
constinit Lazy<CIDirDev> deviceChange;

std::string GetSelfIniPath() {
  return GetModuleDirectory(GetSelfModuleHandle()) + GetModuleName(nullptr, true) + ".ini";
}

std::vector<int> ReadLoginPort() {
  char value[128] = {};
  std::vector<std::string> pieces;
  if (GetPrivateProfileString("CONFIG", "LoginPort", "", value, sizeof value,
                              GetSelfIniPath().c_str()) != 0) {
    SplitStringA(value, ';', pieces);
  }
  std::vector<int> ports(pieces.size());
  std::ranges::transform(pieces, ports.begin(), [](auto& piece) { return platform::ToInt(piece); });
  return ports;
}

HostAndPort Bounded(const HostAndPort& server) {
  return {server.host.substr(0, kLongestHost), server.port};
}

}  // namespace

CIDirLogin::~CIDirLogin() {
  LogoutDirSvr();
  dispatch_ = 0;
}

void CIDirLogin::SetMsgCB(Callback<TOLVANE_LoginCB> callback) {
  const CAutoLock guard(&lock_);
  onMessage_ = callback;
}

bool CIDirLogin::LoginDirSvr(const HostAndPort& directory, Credentials credentials) {
  LogoutDirSvr();
  {
    const CAutoLock guard(&lock_);
    state_.directory = Bounded(directory);
  }
  credentials_ = std::move(credentials);
  if (credentials_.loginType == 0) credentials_.loginType = 1;
  if (!sock_.CreateUdpSock()) return false;
  loginEnabled_ = loginNow_ = true;
  portList_ = ReadLoginPort();
  // An unload could not wait for the thread, which needs the loader's lock to end.
  pin_.emplace();
  if (Start()) return true;
  pin_.reset();
  return false;
}

void CIDirLogin::LogoutDirSvr() {
  // A thread that has ended by itself took the pin along, and needs the loader's lock to end, which
  // the host may hold here when it logs out from a library destructor. It is past our code then, so
  // it goes unwaited; any other thread returns as usual once it is stopped.
  if (IsStarted() && !pin_->HoldForStop()) worker_.AbandonThread();
  Stop();
  MarkLoggedOut();
  sock_.CloseSock();
  pin_.reset();
}

bool CIDirLogin::Abandon() {
  if (!IsStarted()) return false;
  abandoned_ = true;
  // A thread that has given up its pin is past the last of our code, yet it may still need the
  // loader's lock to end.
  worker_.AbandonThread();
  return pin_->Abandon();
}

LoginState CIDirLogin::State() const {
  const CAutoLock guard(&lock_);
  return state_;
}

void CIDirLogin::SetUserSvrInfo(const HostAndPort& server) {
  const CAutoLock guard(&lock_);
  state_.server = Bounded(server);
  state_.loggedIn = true;
}

LoginRequest CIDirLogin::MakeLoginRequest(const Credentials& credentials) const {
  LoginRequest request{.loginType = credentials.loginType, .toVersion2 = State().IsVersion2()};
  SetFieldText(request.clientVersion, kClientVersion);
  SetFieldText(request.loginText, credentials.loginText);
  SetFieldText(request.user, credentials.user);
  SetFieldText(request.passwordDigest, credentials.passwordDigest);
  return request;
}

void CIDirLogin::Run() {
  LoginProcess();
  // A login that has ended by itself ends the thread here and lets the library go, so that the host
  // may unload it without a logout. After a stop this returns, since the logout that waits for the
  // thread has held the pin for itself.
  pin_->EndThread();
}

void CIDirLogin::LoginProcess() {
  bool firstRun = true;
  Stopwatch lastAttempt;
  do {
    if (State().loggedIn) {
      KeepLoggedIn();
    } else if (loginEnabled_ && (loginNow_ || lastAttempt.Passed(kRetryMs))) {
      const int message = LoginOnce();
      lastAttempt.Restart();
      loginNow_ = false;
      Report(message);
      if (message != TOLVANE_LOGIN_OK && firstRun) break;
      firstRun = false;
    }
  } while (!worker_.WaitForStop(loginNow_ || State().loggedIn ? 0 : kIdleMs));

  if (const LoginState state = State(); state.loggedIn) {
    // Twice, since nothing confirms it.
    Send(kLogout, {}, ResolveHost(state.server), kSendMs);
    Send(kLogout, {}, ResolveHost(state.server), kSendMs);
  }
}

void CIDirLogin::KeepLoggedIn() {
  Stopwatch lastKeepAlive;
  Stopwatch lastTraffic;
  uint8_t buffer[kLargestDatagram];
  while (!worker_.IsStopping() && State().loggedIn) {
    if (lastKeepAlive.Passed(kKeepAliveMs)) {
      lastKeepAlive.Restart();
      Send(kKeepAlive, {}, ResolveHost(State().server), kSendMs);
    }
    const auto datagram = sock_.RecvFromWait(buffer, kPushWaitMs);
    if (datagram && (datagram->sender.address == acceptedBy_ ||
                     datagram->sender.address == ResolveHost(State().server).address)) {
      lastTraffic.Restart();
      AnalyRecvData(*datagram);
    } else if (lastTraffic.Passed(kSilenceMs) && !worker_.IsStopping()) {
      WriteLog(GetGlobalLog(), kLogNotable, "CIDirLogin::LoginProcess GPS_LOGIN_DISCNT");
      Report(TOLVANE_LOGIN_DISCONNECTED);
      MarkLoggedOut();
      loginNow_ = loginEnabled_;
    }
  }
}

void CIDirLogin::AnalyRecvData(const Datagram& datagram) {
  auto header = Padded<_tagNetHeader>(datagram.bytes);
  if (!CheckNetHeaderLength(header, datagram.bytes.size()) || header.mainCommand != kLogin.main) {
    return;
  }
  const Push* push = std::ranges::find(kPushes, header.subCommand, &Push::sub);
  if (push == std::end(kPushes)) {
    DebugPrint("CIDirLogin::AnalyRecvData unkown Packet:%d", header.subCommand);
    return;
  }

  header.subCommand = CommandOf(header).Answer().sub;
  header.totalLength = kNetHeaderSize;
  const auto acknowledgeIf = [&](Push::Acknowledge when) {
    if (push->acknowledge == when) sock_.SendToWait(BytesOf(header), datagram.sender, kSendMs);
  };
  acknowledgeIf(Push::kBefore);
  if (push->effect == Push::kDevicesChanged) {
    if (!abandoned_) (*GetDirDev())(0);
  } else if (push->effect != Push::kNothing) {
    MarkLoggedOut();
    if (push->effect == Push::kLoginEnded) loginEnabled_ = false;
    Report(push->message);
  }
  acknowledgeIf(Push::kAfter);
}

int CIDirLogin::LoginOnce() {
  HostAndPort target = State().directory;
  uint16_t socketPort = target.port;
  uint8_t buffer[kLargestDatagram];
  for (int attempts = 0; !worker_.IsStopping() && attempts < kAttempts;) {
    ++attempts;
    if (std::exchange(socketPort, target.port) != target.port) sock_.CreateUdpSock();
    LoginRequest request = MakeLoginRequest(credentials_);
    request.buildDate = kBuildDate;
    const platform::Endpoint peer = ResolveHost(target);
    if (!Send(kLogin, BytesOf(request), peer, kLoginWaitMs)) continue;

    for (int count = 0; count < kDatagramsPerAttempt; ++count) {
      const auto datagram = sock_.RecvFromWait(buffer, kLoginWaitMs, peer.address);
      if (!datagram) {
        if (attempts >= kAttemptsBeforeSwitch && !worker_.IsStopping())
          SwitchTarget(target, attempts);
        break;
      }
      const auto answer = ParseLoginReply(datagram->bytes);
      if (!answer) continue;
      acceptedBy_ = peer.address;
      const int message = AnalyLoginReply(*answer, target);
      if (message != kRedirected) return message;
      break;
    }
  }
  return TOLVANE_LOGIN_FAILED;
}

void CIDirLogin::SwitchTarget(HostAndPort& target, int& attempts) {
  if (listPosition_ < portList_.size()) {
    target.port = static_cast<uint16_t>(portList_[listPosition_++]);
    attempts = 0;
  } else if (portList_.empty() && listPosition_ < addressList_.size()) {
    target.host = addressList_[listPosition_++];
    attempts = 0;
  }
}

int CIDirLogin::AnalyLoginReply(const LoginAnswer& answer, HostAndPort& target) {
  if (answer.result != kResultAccepted && answer.result != kResultRedirect) {
    if (answer.result == kResultRefusedForGood) loginEnabled_ = false;
    const Refusal* refusal = std::ranges::find(kRefusals, answer.result, &Refusal::result);
    return refusal != std::end(kRefusals) ? refusal->message : TOLVANE_LOGIN_FAILED;
  }

  const LoginReply& reply = answer.reply;
  const std::string session(FieldText(reply.session).substr(0, sizeof reply.session - 1));
  CAutoLock guard(&lock_);
  state_.session = session;
  if (answer.result == kResultRedirect) {
    addressList_ = BuildServerAddrList(reply.redirect, state_.directory.host);
    target = {addressList_.front(), reply.redirect.port};
    listPosition_ = 1;
    state_.serverVersion = reply.redirect.version;
    return kRedirected;
  }

  state_.server = Bounded(target);
  if (reply.redirect.version == LoginState::kVersion2) state_.serverVersion = LoginState::kVersion2;
  if (answer.isFull) {
    state_.gateway = reply.gateway;
    state_.workMode = reply.workMode;
    dispatch_ = reply.dispatch;
    state_.mayModifyPassword = reply.passwordFixed != 1;
  }
  state_.loggedIn = true;
  guard.Release();

  if (abandoned_) return TOLVANE_LOGIN_OK;
  DRASSEL_SetDirSvr(target.host.c_str(), target.port);
  DRASSEL_SetSession(session.c_str());
  PELVARIN_SetSession(session.c_str());
  return TOLVANE_LOGIN_OK;
}

bool CIDirLogin::Send(Command command, ByteView payload, platform::Endpoint peer,
                      uint32_t timeoutMs) {
  return sock_.SendToWait(BuildRequest({command, payload, State().session, NextSequence()}), peer,
                          timeoutMs);
}

void CIDirLogin::MarkLoggedOut() {
  const CAutoLock guard(&lock_);
  state_.loggedIn = false;
}

void CIDirLogin::Report(int message) {
  CAutoLock guard(&lock_);
  const Callback<TOLVANE_LoginCB> callback = onMessage_;
  guard.Release();
  if (!abandoned_) callback(message);
}

CIDirLogin* GetDirLogin() { return login.Get(); }
CIDirDev* GetDirDev() { return deviceChange.Get(); }

void FreeDirLogin() {
  // The thread's last message may still ask for the login.
  if (login.Peek() != nullptr) login.Peek()->LogoutDirSvr();
  login.Free();
}

void FreeDirDev() { deviceChange.Free(); }

bool AbandonDirLogin() { return login.Peek() != nullptr && login.Peek()->Abandon(); }

std::optional<Reply> AskLoginServer(Command command, ByteView payload, const CThreadBase& worker,
                                    uint16_t sequence) {
  const LoginState state = GetDirLogin()->State();
  return TcpOneShot(state.server, {command, payload, state.session, sequence}, &worker);
}

}  // namespace tolvane
