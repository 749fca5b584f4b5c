// A stand-in for the platform: directory, channel and subscription server on one port of loopback,
// over UDP and TCP. It serves from its construction to its destruction, on threads of its own, in
// real time. Every method is safe from any thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/socket.h"
#include "standins/server/platform_model.h"

namespace standin {

class Connection;

class Server {
 public:
  enum class Subscription { kStates = 2, kAlarms = 3 };

  // Throws when the port is taken.
  explicit Server(const Options& options = {});
  ~Server();

  uint16_t port() const { return port_; }

  // The next `times` requests with this command get this answer in place of the usual one.
  void Script(Command command, const Answer& answer, int times = 1);
  void ClearScripts();
  // Tells the client, which then downloads the list again.
  void ChangeFleet(Fleet fleet);

  // Sends main command 1 to the client that logged in last.
  void PushToLogin(int sub, uint32_t fromAddress = 0);
  // To everybody whose list holds the IDNO that the record begins with.
  void Push(Subscription subscription, std::string_view record);
  void PushAll(Subscription subscription, const std::vector<std::string>& records);
  // A state of every vehicle, and every other step an alarm of one.
  void PushRound(int step);

  // The latest hundred, oldest first. A subscription comes without its list: see Subscribed.
  std::vector<Request> Requests(Command command) const;
  // How many stream packets of this type have arrived.
  int PacketCount(int type) const;
  std::string Uploaded(const Request& connect);
  // Writes on every upload channel that is still open, as a server may that has more to say after
  // its result.
  void SendOnUploads(std::string_view bytes);
  // Lets every upload channel that its answer holds be read, from now on.
  void ReleaseUploads();
  // How many upload channels are open.
  int OpenUploads() const;
  // What the last upload channel that has closed left unread behind its last whole packet: the
  // start of a packet that it ended inside.
  std::string UnfinishedUpload() const;
  // The list of the newest subscriber that is still there.
  std::optional<std::vector<std::string>> Subscribed(Subscription subscription) const;

 private:
  struct Subscriber {
    Subscription subscription;
    std::vector<std::string> list;
    std::set<std::string, std::less<>> devices;
    std::shared_ptr<Connection> connection;
  };

  void ServeDatagrams();
  void AcceptConnections();
  void Serve(const std::shared_ptr<Connection>& connection);
  void ReadPackets(Connection& connection, const Request& request, const Answer& answer);
  void SendDatagram(std::string_view bytes, platform::Endpoint peer, uint32_t fromAddress);
  // Records the request.
  std::shared_ptr<const Answer> Decide(const Request& request);

  platform::Socket tcp_;
  platform::Socket udp_;
  const uint16_t port_;
  std::atomic<bool> stopping_ = false;

  mutable std::mutex mutex_;  // guards all below but the threads
  PlatformModel model_;
  std::map<Command, std::deque<std::shared_ptr<const Answer>>> scripts_;
  std::map<Command, std::deque<Request>> requests_;
  std::map<int, int> packetCounts_;
  std::list<std::shared_ptr<const Subscriber>> subscribers_;
  platform::Endpoint loginPeer_;
  std::list<Connection*> uploadChannels_;  // each while ReadPackets serves it
  bool uploadsReleased_ = false;
  std::condition_variable uploadsReleasedChange_;
  std::string unfinishedUpload_;

  std::thread datagramThread_;
  std::thread acceptThread_;
};

}  // namespace standin
