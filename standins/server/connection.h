// One client's TCP connection to the stand-in server. Its reads are for one thread; any may send.
#pragma once

#include <atomic>
#include <mutex>

#include "platform/socket.h"
#include "standins/server/messages.h"

namespace standin {

// How long a thread of the server waits before it looks whether the server is to stop.
inline constexpr uint32_t kStopCheckMs = 10;

// From a header and what follows it.
Request ParseRequest(std::string_view bytes);

// Every call gives up when the client is gone or `stopping` is set.
class Connection {
 public:
  struct ReceivedPacket {
    int type;
    std::string_view payload;  // until the next read
  };

  Connection(platform::Socket socket, const std::atomic<bool>& stopping)
      : socket_(std::move(socket)), stopping_(stopping) {}

  std::optional<Request> ReadRequest();
  std::optional<ReceivedPacket> ReadPacket();
  void Send(std::string_view bytes);
  void Reset();
  // What has arrived and is not read yet; until the next read.
  std::string_view Unread() const { return std::string_view(received_).substr(readCount_); }

 private:
  // Waits until `count` bytes are unread.
  bool Fill(size_t count);
  std::string_view Take(size_t count);
  std::optional<Request> ReadHttpRequest();

  std::mutex sendMutex_;
  platform::Socket socket_;
  const std::atomic<bool>& stopping_;
  std::string received_;
  size_t readCount_ = 0;
};

}  // namespace standin
