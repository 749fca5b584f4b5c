// The three libraries together, under the example host, against the stand-in server.

#include <gtest/gtest.h>

#include <future>

#include "examples/monitor/monitor.h"
#include "records/field_text.h"
#include "standins/server/server.h"
#include "tests/support/test_clock.h"

namespace {

using namespace std::chrono_literals;
using namespace standin;
using Kind = Server::Subscription;

constexpr _tagGPSTime kTime{19, 9, 22, 11, 40, 31};

// The parameter is whether the server is a V7 server.
class MonitorTest : public testing::TestWithParam<bool> {
 protected:
  MonitorTest() {
    server_.emplace(options_);
    options_.port = server_->port();
    run_ = std::async(std::launch::async, [this] {
      RunMonitor(
          {.port = options_.port}, [this](const std::string& line) { Note(line); },
          [this] { return running_.load(); });
    });
  }

  void TearDown() override {
    running_ = false;
    EXPECT_NO_THROW(run_.get());
    if (HasFailure()) std::fputs(output_.c_str(), stdout);
  }

  void Note(const std::string& line) {
    const std::lock_guard lock(mutex_);
    output_ += line + '\n';
  }

  bool Printed(const std::string& line) {
    const std::lock_guard lock(mutex_);
    return output_.find('\n' + line + '\n') != std::string::npos;
  }

  // Pushes a record until its line shows: the subscription and the address may take a moment.
  template <class Record>
  bool Shows(Kind kind, const Record& record, const std::string& line) {
    return WaitUntil([&] {
      server_->Push(kind, BytesOf(record));
      std::this_thread::sleep_for(200ms);
      return Printed(line);
    });
  }

  Options options_{.v7 = GetParam(), .zipped = true};
  std::optional<Server> server_;
  std::mutex mutex_;
  std::string output_;
  std::atomic<bool> running_ = true;
  std::future<void> run_;
};

TEST_P(MonitorTest, FollowsTheFleetThroughANewListAndAServerRestart) {
  ASSERT_TRUE(WaitUntil([&] { return Printed("Watching 3 of 3 vehicles"); }));
  EXPECT_TRUE(
      Shows(Kind::kStates, StateOf(1, 0, kTime),
            "TRUCK-1 | 2019-09-22 11:40:31 | 43.70 km/h | Nanjing Road, Huangpu, Shanghai | "
            "ACC on, Signal level 4"));
  EXPECT_TRUE(Shows(Kind::kAlarms, AlarmOf(2, 1, kTime),
                    "TRUCK-2 | 2019-09-22 11:40:31 | ALARM | Video signal lost | CH2"));

  Fleet changed(4);
  SetFieldText(changed.vehicles[3].idno, "NEW-4");
  SetFieldText(changed.vehicles[3].name, "NEW-4");
  SetFieldText(changed.relations[3].vehicleIdno, "NEW-4");
  server_->ChangeFleet(changed);
  EXPECT_TRUE(Shows(Kind::kAlarms, AlarmOf(4, 0, kTime),
                    "NEW-4 | 2019-09-22 11:40:31 | ALARM | Emergency alarm"));

  // The new server knows no session, and has the first list again.
  server_.reset();
  server_.emplace(options_);
  ASSERT_TRUE(test_clock::AdvanceUntil(20ms, [&] { return Printed("Logged in again"); }));
  EXPECT_TRUE(
      Shows(Kind::kStates, StateOf(3, 0, kTime),
            "TRUCK-3 | 2019-09-22 11:40:31 | 0.00 km/h | Shennan Avenue, Futian, Shenzhen | "
            "ACC off, Parked (ACC off)(00:10:00), Signal level 4"));
}

// Counts without the records that they announce, on every try, leave the old list in place.
TEST_P(MonitorTest, KeepsItsListWhenTheNewOneArrivesDamaged) {
  constexpr int kMostTries = 10;
  ASSERT_TRUE(WaitUntil([&] { return Printed("Watching 3 of 3 vehicles"); }));
  const Command list = GetParam() ? Command{2, 76} : Command{2, 32};
  server_->Script(list, {.payload = Int(1) + Int(1) + Int(0)}, kMostTries);
  server_->ChangeFleet(Fleet(3));
  const std::string kept = "Keeping the old list: cannot load the vehicle list (error 1)";
  const std::string emptied = "Watching 0 of 0 vehicles";
  ASSERT_TRUE(WaitUntil([&] { return Printed(kept) || Printed(emptied); }));
  EXPECT_FALSE(Printed(emptied));
  EXPECT_TRUE(Printed(kept));
  EXPECT_TRUE(
      Shows(Kind::kStates, StateOf(1, 0, kTime),
            "TRUCK-1 | 2019-09-22 11:40:31 | 43.70 km/h | Nanjing Road, Huangpu, Shanghai | "
            "ACC on, Signal level 4"));
}

INSTANTIATE_TEST_SUITE_P(, MonitorTest, testing::Bool(),
                         [](const auto& v7) { return v7.param ? "V7" : "V6"; });

}  // namespace
