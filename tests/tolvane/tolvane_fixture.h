// A stand-in server with the library logged in to it, and a record of what the library calls back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <mutex>

#include "standins/server/server.h"
#include "tests/support/test_clock.h"
#include "tolvane/api/tolvane.h"

using namespace std::literals;
using namespace standin;

using Events = std::vector<std::string>;

// Pass it as the user value of one of its callbacks, each of which notes a line of text.
class Recorder {
 public:
  void Add(std::string event);
  Events Now() const;
  // Waits in real time until there are that many.
  Events After(size_t count) const;
  // The same, while the clock runs ahead.
  Events AfterAdvancing(size_t count, std::chrono::milliseconds step = 100ms) const;

  // "message"
  static void TOLVANE_CALL OnLogin(int message, void* self);
  // "message,parameter"
  static void TOLVANE_CALL OnMessage(int message, int parameter, void* self);
  // The first four bytes.
  static void TOLVANE_CALL OnRecord(const void* record, void* self);
  // "message:the first byte of the data", or "2:error" and "3" at the end.
  static void TOLVANE_CALL OnNotice(int message, const void* data, void* self);
  // The same with "/length" or "#type" behind it.
  static void TOLVANE_CALL OnSized(int message, const void* data, int length, void* self);
  static void TOLVANE_CALL OnTyped(int message, int type, const void* data, void* self);

 private:
  mutable std::mutex mutex_;
  Events events_;
};

inline constexpr char kHost[] = "127.0.0.1";
inline constexpr Command kLogin{1, 1};
// The MD5 of "abc".
inline constexpr char kDigest[] = "900150983cd24fb0d6963f7d28e17f72";

// Another loopback address than the server's. 0 under Wine, which sends everything from 127.0.0.1.
uint32_t StrangerAddress();
// An answer that the library must not take.
inline Answer FromStranger(std::string payload = {}) {
  return StrangerAddress() != 0 ? Answer{.payload = payload, .fromAddress = StrangerAddress()}
                                : Silence();
}

// Arguments that many requests take.
inline const std::string kBegin(16, 'b');
inline const std::string kEnd(16, 'e');
inline const std::string kDevices = Field("DEV1", 32) + Field("DEV2", 32);
inline constexpr int32_t kIds[] = {7, 8};
inline const std::string kFiller(230'000, 'x');
inline std::string Xs(size_t count) { return std::string(count, 'x'); }

class TolvaneTest : public testing::Test {
 protected:
  explicit TolvaneTest(Options options = {});
  ~TolvaneTest() override;

  void StartLogin(const char* password = "abc");
  void LogIn();
  // Waits until that many have arrived.
  std::vector<Request> Received(Command command, size_t count = 1);
  // Closes the handle, and forgets the events.
  void Finish();

  Server server_;
  Recorder login_;
  std::unique_ptr<Recorder> events_ = std::make_unique<Recorder>();
  Recorder* user_ = events_.get();
  TOLVANE_HANDLE handle_ = nullptr;
};

class LoggedInTest : public TolvaneTest {
 protected:
  explicit LoggedInTest(Options options = {}) : TolvaneTest(options) { LogIn(); }
};
