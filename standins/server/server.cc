#include "standins/server/server.h"

#include <future>
#include <stdexcept>

#include "records/field_text.h"
#include "records/wire.h"
#include "standins/pelvarin/protocol.h"
#include "standins/server/connection.h"

namespace standin {
namespace {

using platform::kLoopback;
using platform::Socket;

constexpr Command kLogin{1, 1};
constexpr Command kKeepAlive{1, 5};
constexpr Command kChangePassword{1, 9};
constexpr Command kLogout{1, 3};
constexpr Command kSubscribe{kSubscribeMain, kSubscribeSub};
constexpr Command kUploadConnect{3, 7};
constexpr int kStillHere = 25;
constexpr int kLoggedOut = 6;
constexpr int kDevicesChanged = 13;
constexpr size_t kKeptRequests = 100;

// A port that is free for TCP may be taken for UDP.
uint16_t OpenPort(uint16_t wanted, Socket& tcp, Socket& udp) {
  // With port 0 a new round gets another number from the system, so a clash on the UDP side can
  // resolve itself. With a fixed port the rounds only repeat the same attempt.
  constexpr int kTries = 50;
  platform::StartSockets();
  for (int count = 0; count < kTries; ++count) {
    tcp = Socket::Tcp();
    udp = Socket::Udp();
    // The UDP socket must take the number that Listen returns, since with port 0 it is known only
    // then.
    const auto port = tcp.Listen({kLoopback, wanted});
    if (port && udp.Bind({kLoopback, *port})) return *port;
  }
  throw std::runtime_error("the port is taken");
}

// The model must see the real port, while the caller's options may still say 0.
Options WithPort(Options options, uint16_t port) {
  options.port = port;
  return options;
}

// Whatever else has main command 1 acknowledges a push.
bool WantsReply(Command command) {
  // For example {3, 7} gets a reply for its main command and {1, 1} by name, but {1, 5} gets none
  // here: ServeDatagrams answers keep-alives itself.
  return command.main != kLogin.main || command == kLogin || command == kChangePassword ||
         command == kLogout;
}

// Works because the IDNO is the first field of the records passed in. A record shorter than the
// field yields what it has.
std::string_view IdnoOf(std::string_view record) {
  return FieldText(record.substr(0, sizeof _tagSubsDevInfo::devIdno));
}

}  // namespace

// Members are initialized in the order of their declaration, and this relies on it: the sockets
// exist before OpenPort fills them, port_ is set before the model copies it, and the threads start
// last, when everything they touch is ready.
Server::Server(const Options& options)
    : port_(OpenPort(options.port, tcp_, udp_)),
      model_(WithPort(options, port_)),
      datagramThread_(&Server::ServeDatagrams, this),
      acceptThread_(&Server::AcceptConnections, this) {}

// The threads look at stopping_ between polls, so joining takes about one poll interval, plus the
// time that open connections need to end. The joins must come before the members go, as the
// threads use them.
Server::~Server() {
  stopping_ = true;
  datagramThread_.join();
  acceptThread_.join();
}

// The new entries queue up behind earlier ones for the same command, and all of them share one
// copy of the answer.
void Server::Script(Command command, const Answer& answer, int times) {
  const std::lock_guard lock(mutex_);
  scripts_[command].insert(scripts_[command].end(), times, std::make_shared<Answer>(answer));
}

void Server::ClearScripts() {
  const std::lock_guard lock(mutex_);
  scripts_.clear();
}

// The fleet is replaced before the client hears of it, so the download that follows finds the new
// one. The inner scope gives up mutex_ first, because PushToLogin locks it again and it is not
// recursive.
void Server::ChangeFleet(Fleet fleet) {
  {
    const std::lock_guard lock(mutex_);
    model_.fleet = std::move(fleet);
  }
  PushToLogin(kDevicesChanged);
}

void Server::PushToLogin(int sub, uint32_t fromAddress) {
  const std::lock_guard lock(mutex_);
  SendDatagram(Message({kLogin.main, sub}, 0, 0, {}), loginPeer_, fromAddress);
}

void Server::Push(Subscription subscription, std::string_view record) {
  PushAll(subscription, {std::string(record)});
}

void Server::PushAll(Subscription subscription, const std::vector<std::string>& records) {
  // The list is copied under the lock and used without it, so a client that reads slowly does not
  // hold up the rest of the server. The shared pointers keep a subscriber and its connection alive
  // even when Serve removes it meanwhile.
  std::unique_lock lock(mutex_);
  const auto subscribers = subscribers_;
  lock.unlock();
  for (const auto& subscriber : subscribers) {
    if (subscriber->subscription != subscription) continue;
    std::string packets;
    for (const std::string& record : records) {
      if (subscriber->devices.contains(IdnoOf(record))) packets += Packet(kPushPacket, record);
    }
    subscriber->connection->Send(packets);
  }
}

void Server::PushRound(int step) {
  const _tagGPSTime now = Now();
  std::vector<int> ids;
  {
    // Only the ids are taken under the lock, since PushAll and Push lock mutex_ themselves.
    const std::lock_guard lock(mutex_);
    for (const _tagGPSDevInfo& vehicle : model_.fleet.vehicles) ids.push_back(vehicle.id);
  }
  std::vector<std::string> states;
  states.reserve(ids.size());
  for (const int id : ids) states.push_back(BytesOf(StateOf(id, step, now)));
  PushAll(Subscription::kStates, states);
  if (step % 2 == 0 && !ids.empty()) {
    // The alarms go round the fleet: with three vehicles, steps 0, 2, 4 and 6 pick indices 0, 1, 2
    // and 0.
    Push(Subscription::kAlarms, BytesOf(AlarmOf(ids[step / 2 % ids.size()], step, now)));
  }
}

std::vector<Request> Server::Requests(Command command) const {
  const std::lock_guard lock(mutex_);
  const auto found = requests_.find(command);
  if (found == requests_.end()) return {};
  return {found->second.begin(), found->second.end()};
}

int Server::PacketCount(int type) const {
  const std::lock_guard lock(mutex_);
  return packetCounts_.contains(type) ? packetCounts_.at(type) : 0;
}

std::string Server::Uploaded(const Request& connect) {
  const std::lock_guard lock(mutex_);
  return model_.Stored(connect);
}

void Server::SendOnUploads(std::string_view bytes) {
  const std::lock_guard lock(mutex_);
  // The raw pointers are valid while mutex_ is held: ReadPackets takes its channel off the list
  // under the same lock before the connection can go away.
  for (Connection* channel : uploadChannels_) channel->Send(bytes);
}

void Server::ReleaseUploads() {
  const std::lock_guard lock(mutex_);
  uploadsReleased_ = true;
  uploadsReleasedChange_.notify_all();
}

int Server::OpenUploads() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(uploadChannels_.size());
}

std::string Server::UnfinishedUpload() const {
  const std::lock_guard lock(mutex_);
  return unfinishedUpload_;
}

std::optional<std::vector<std::string>> Server::Subscribed(Subscription subscription) const {
  const std::lock_guard lock(mutex_);
  for (const auto& subscriber : subscribers_) {
    // Serve adds subscribers at the front, so the first match is the newest.
    if (subscriber->subscription == subscription) return subscriber->list;
  }
  return std::nullopt;
}

// Records the request first, then takes the front of the script for its command, and asks the
// model only when that script is empty. A scripted request therefore leaves the model as it was.
// The lock covers the model too, which allows one caller at a time.
std::shared_ptr<const Answer> Server::Decide(const Request& request) {
  const std::lock_guard lock(mutex_);
  auto& kept = requests_[request.command];
  // A client resubscribes whenever its list changes, a list of 100,000 devices is 3.6 MB, and the
  // subscriber holds its own while it lasts: of a subscription only the kind is kept.
  kept.push_back(request.command != kSubscribe
                     ? request
                     : Request{request.command, request.sequence, request.session, request.header,
                               request.payload.substr(0, sizeof(Subscription))});
  if (kept.size() > kKeptRequests) kept.pop_front();

  auto& script = scripts_[request.command];
  if (script.empty()) return std::make_shared<Answer>(model_.AnswerTo(request));
  auto answer = std::move(script.front());
  script.pop_front();
  return answer;
}

void Server::SendDatagram(std::string_view bytes, platform::Endpoint peer, uint32_t fromAddress) {
  Socket stranger;
  // A sender address other than 0 means a socket of its own, bound to that address and a port the
  // system picks, so the datagram does not seem to come from the server's port.
  if (fromAddress != 0) {
    stranger = Socket::Udp();
    stranger.Bind({fromAddress, 0});
  }
  // UDP can carry an empty datagram, so without this check an answer with no bytes would still
  // reach the client as something.
  if (bytes.empty()) return;
  (stranger ? stranger : udp_)
      .SendTo({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, peer);
}

void Server::ServeDatagrams() {
  uint8_t buffer[4096];
  while (!stopping_) {
    udp_.Poll(Socket::Ready::kToReceive, kStopCheckMs);
    platform::Endpoint peer;
    const int size = udp_.ReceiveFrom(buffer, peer);
    // The poll also ends when its time is up with nothing to read; going round again is what
    // checks stopping_.
    if (size <= 0) continue;
    const Request request =
        ParseRequest({reinterpret_cast<const char*>(buffer), static_cast<size_t>(size)});
    // The peer is noted whatever the answer will be, so even a refused login becomes the target of
    // PushToLogin. The lock ends before Decide, which takes it again.
    if (request.command == kLogin) {
      const std::lock_guard lock(mutex_);
      loginPeer_ = peer;
    }
    const auto answer = Decide(request);
    // A keep-alive is answered with a message of its own kind: sub command 25 for result 0,
    // otherwise 6. With cutAt 0 it falls through both branches and gets silence.
    if (request.command == kKeepAlive && answer->cutAt != 0) {
      SendDatagram(Message({kLogin.main, answer->result == 0 ? kStillHere : kLoggedOut}, 0, 0, {}),
                   peer, 0);
    } else if (WantsReply(request.command)) {
      SendDatagram(WireForm(request, *answer), peer, answer->fromAddress);
    }
  }
}

void Server::AcceptConnections() {
  std::list<std::future<void>> served;
  while (!stopping_) {
    tcp_.Poll(Socket::Ready::kToReceive, kStopCheckMs);
    if (Socket socket = tcp_.Accept()) {
      // The future has to be kept: the destructor of one from std::async waits for its task, so
      // dropping it here would serve one connection at a time. Those left at the end make the
      // thread wait for their connections.
      served.push_back(std::async(std::launch::async, [this, socket = std::move(socket)]() mutable {
        Serve(std::make_shared<Connection>(std::move(socket), stopping_));
      }));
    }
    served.remove_if([](const std::future<void>& done) {
      return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
  }
}

void Server::Serve(const std::shared_ptr<Connection>& connection) {
  const auto request = connection->ReadRequest();
  if (!request) return;
  const auto answer = Decide(*request);
  const std::string bytes = WireForm(*request, *answer);
  const size_t pieceSize = answer->byteByByte ? 1 : bytes.size();
  // An empty reply gives a piece size of 0, but then the loop does not run at all.
  for (size_t at = 0; at < bytes.size(); at += pieceSize) {
    connection->Send(std::string_view(bytes).substr(at, pieceSize));
    if (answer->byteByByte) std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  if (answer->ending == Answer::Ending::kReset) connection->Reset();
  if (answer->ending != Answer::Ending::kStayOpen) return;

  // A refused subscription is not listed and gets no pushes; its connection is merely read until
  // it ends.
  if (request->command != kSubscribe || answer->result != 0)
    return ReadPackets(*connection, *request, *answer);
  auto subscriber = std::make_shared<Subscriber>(
      Subscriber{RecordAt<Subscription>(request->payload), {}, {}, connection});
  // The payload is the kind followed by records of fixed size. The list keeps their order for
  // Subscribed, the set serves the lookups of PushAll.
  for (size_t at = sizeof(Subscription); at < request->payload.size();
       at += sizeof(_tagSubsDevInfo)) {
    subscriber->list.emplace_back(IdnoOf(std::string_view(request->payload).substr(at)));
  }
  subscriber->devices.insert(subscriber->list.begin(), subscriber->list.end());
  // The subscriber is listed only after the reply has been sent, so no push can overtake it, and
  // stays listed until ReadPackets returns.
  std::unique_lock lock(mutex_);
  subscribers_.push_front(subscriber);
  lock.unlock();
  ReadPackets(*connection, *request, *answer);
  lock.lock();
  subscribers_.remove(subscriber);
}

void Server::ReadPackets(Connection& connection, const Request& request, const Answer& answer) {
  std::unique_lock listing(mutex_);
  // The iterator stays valid while other channels come and go, as this is a std::list. The end
  // iterator marks a connection that is no upload.
  const auto listed = request.command == kUploadConnect
                          ? uploadChannels_.insert(uploadChannels_.end(), &connection)
                          : uploadChannels_.end();
  // What the client writes meanwhile fills the buffers of both sides.
  while (answer.holdsUpload && !uploadsReleased_ && !stopping_) {
    // The wait is limited because the destructor sets stopping_ without notifying anybody.
    uploadsReleasedChange_.wait_for(listing, std::chrono::milliseconds(kStopCheckMs));
  }
  listing.unlock();

  while (const auto received = connection.ReadPacket()) {
    std::unique_lock lock(mutex_);
    ++packetCounts_[received->type];
    if (received->type == packet::kData && received->payload.size() >= sizeof(DataSubHeader)) {
      // The bytes are kept by the payload of the connect request, so a later connection with the
      // same payload continues them: with 4096 bytes stored, its first chunk must have offset
      // 4096.
      std::string& stored = model_.Stored(request);
      // A chunk that does not continue the file would leave a gap, or write over it.
      if (RecordAt<DataSubHeader>(received->payload).offset != stored.size()) break;
      stored += received->payload.substr(sizeof(DataSubHeader));
      // The chunk that reaches the limit is kept whole: with a limit of 1000 and chunks of 600
      // bytes, the reset comes at 1200. Without a limit, SIZE_MAX is out of reach.
      if (stored.size() >= answer.breakUploadAt.value_or(SIZE_MAX)) {
        connection.Reset();
        break;
      }
    }
    lock.unlock();
    if (received->type == packet::kEnd && answer.afterUpload) connection.Send(*answer.afterUpload);
    if (received->type == packet::kKeepAlive && answer.echoesKeepAlives) {
      connection.Send(Packet(packet::kKeepAlive));
    }
  }

  listing.lock();
  if (listed == uploadChannels_.end()) return;
  uploadChannels_.erase(listed);
  unfinishedUpload_ = connection.Unread();
}

}  // namespace standin
