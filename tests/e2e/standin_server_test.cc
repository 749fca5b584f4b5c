// What the stand-in server keeps of its clients' requests, which the long run counts as heap.

#include <gtest/gtest.h>

#include "platform/socket.h"
#include "records/wire.h"
#include "standins/pelvarin/protocol.h"
#include "standins/server/fleet.h"
#include "standins/server/server.h"
#include "tests/support/test_clock.h"

namespace {

using namespace standin;
using platform::Socket;

constexpr Command kSubscribe{kSubscribeMain, kSubscribeSub};
constexpr uint32_t kWaitMs = 100;

// A subscription request for vehicles 1 to `devices`, on a connection that the caller keeps.
Socket Subscribe(uint16_t port, int devices) {
  std::string payload = Int(static_cast<int32_t>(Server::Subscription::kStates));
  for (int vehicle = 1; vehicle <= devices; ++vehicle)
    payload += Field(DeviceIdno(vehicle), sizeof(_tagSubsDevInfo));
  const std::string bytes = Message(kSubscribe, 0, 0, payload);

  Socket socket = Socket::Tcp();
  EXPECT_TRUE(socket.BeginConnect({platform::kLoopback, port}));
  for (size_t sent = 0; sent < bytes.size();) {
    socket.Poll(Socket::Ready::kToSend, kWaitMs);
    const int count =
        socket.Send({reinterpret_cast<const uint8_t*>(bytes.data()) + sent, bytes.size() - sent});
    if (count == Socket::kBroken) break;
    sent += static_cast<size_t>(count);
  }
  return socket;
}

// A client resubscribes with each change of its list. Were each list kept, a fleet of 100,000
// would leave a hundred lists of 3.6 MB at the server.
TEST(StandinServerTest, KeepsOfASubscriptionOnlyItsKind) {
  constexpr int kDevices = 1000;
  constexpr size_t kSubscriptions = 3;
  Server server;
  std::vector<Socket> clients;
  for (size_t count = 0; count < kSubscriptions; ++count) {
    clients.push_back(Subscribe(server.port(), kDevices));
  }
  ASSERT_TRUE(WaitUntil([&] { return server.Requests(kSubscribe).size() == kSubscriptions; }));
  for (const Request& request : server.Requests(kSubscribe)) {
    EXPECT_EQ(request.payload.size(), sizeof(int32_t));
    EXPECT_EQ(RecordAt<Server::Subscription>(request.payload), Server::Subscription::kStates);
  }
}

}  // namespace
