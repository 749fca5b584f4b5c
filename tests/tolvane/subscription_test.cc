#include <atomic>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "standins/pelvarin/control.h"
#include "standins/pelvarin/protocol.h"
#include "tests/support/hang_limit.h"
#include "tests/tolvane/tolvane_fixture.h"

namespace {

using Kind = Server::Subscription;

// The calls to the subscription library for subscriptions of `type` that are among `wanted`, oldest
// first.
Events Calls(int type, const std::set<std::string>& wanted) {
  char text[4096];
  PELVARIN_GetCalls(type, text, sizeof text);
  std::istringstream calls(text);
  Events found;
  for (std::string call; calls >> call;) {
    if (wanted.contains(call)) found.push_back(call);
  }
  return found;
}

// What a test does when the first record of a subscription arrives, on the library's thread.
struct Arrival {
  void Note() {
    if (!arrived.exchange(true)) Arrive();
  }
  virtual void Arrive() = 0;

  std::atomic<bool> arrived = false;

 protected:
  ~Arrival() = default;
};

// A kind of subscription, for the tests that start and stop it from several threads.
struct Family {
  int type;
  int(TOLVANE_CALL* start)(TOLVANE_HANDLE);
  int(TOLVANE_CALL* stop)(TOLVANE_HANDLE);
  int(TOLVANE_CALL* close)(TOLVANE_HANDLE);
  // Opens a subscription of one device whose records go to the arrival.
  void (*open)(TOLVANE_HANDLE*, Arrival*);
  Kind kind;
  Events list;  // what the server is then subscribed to
  size_t size;  // of a record
};

const Family kFamilies[] = {
    {PELVARIN_ALARMS, TOLVANE_VAStartVAChan, TOLVANE_VAStopVAChan, TOLVANE_VACloseVehiAlarm,
     [](TOLVANE_HANDLE* handle, Arrival* arrival) {
       TOLVANE_VAOpenVehiAlarm(handle);
       TOLVANE_VASetAlarmInfoCB(*handle, arrival,
                                [](const _GPSVehicleAlarm*, int, void* user)
                                    TOLVANE_CALL { static_cast<Arrival*>(user)->Note(); });
       TOLVANE_VASetAlarmDevice(*handle, Xs(32).data(), 1);
     },
     Kind::kAlarms, Events{Xs(31), "@@NOTIFY_EVENT@@"}, 748},
    {PELVARIN_RUNNING_STATUS, TOLVANE_VRStartVRChan, TOLVANE_VRStopVRChan, TOLVANE_VRCloseVehiRun,
     [](TOLVANE_HANDLE* handle, Arrival* arrival) {
       TOLVANE_VROpenVehiRun(handle);
       TOLVANE_VRSetRunningCB(*handle, arrival,
                              [](const _GPSVehicleState*, void* user)
                                  TOLVANE_CALL { static_cast<Arrival*>(user)->Note(); });
       TOLVANE_VRAddDevice(*handle, 1, Xs(31).c_str());
     },
     Kind::kStates, Events{Xs(31)}, sizeof(_GPSVehicleState)},
};

class SubscriptionTest : public LoggedInTest {
 protected:
  SubscriptionTest() { PELVARIN_ForgetCalls(); }

  // Each alarm that reaches the host is recorded by its length.
  void StartAlarmsOfOneDevice() {
    TOLVANE_VAOpenVehiAlarm(&handle_);
    TOLVANE_VASetAlarmInfoCB(handle_, user_,
                             [](const _GPSVehicleAlarm*, int length, void* user) TOLVANE_CALL {
                               static_cast<Recorder*>(user)->Add(std::to_string(length));
                             });
    TOLVANE_VASetAlarmDevice(handle_, Xs(32).data(), 1);
    EXPECT_EQ(TOLVANE_VAStartVAChan(handle_), 0);
  }

  // Opens and starts a subscription, and pushes it a record, which has reached `arrival` on return.
  void StartUntilARecordArrives(const Family& family, Arrival& arrival, TOLVANE_HANDLE& handle) {
    family.open(&handle, &arrival);
    ASSERT_EQ(family.start(handle), 0);
    ASSERT_TRUE(test_clock::AdvanceUntil(
        50ms, [&] { return server_.Subscribed(family.kind) == family.list; }));
    server_.Push(family.kind, Field(Xs(31), family.size));
    ASSERT_TRUE(WaitUntil([&] { return arrival.arrived.load(); }));
  }
};

TEST_F(SubscriptionTest, StatesComeForTheListedDevicesByTheirLength) {
  TOLVANE_VROpenVehiRun(&handle_);
  TOLVANE_VRSetRunningCB(handle_, user_,
                         [](const _GPSVehicleState* state, void* user) TOLVANE_CALL {
                           static_cast<Recorder*>(user)->Add("state "s + state->devIdno);
                         });
  TOLVANE_VRSetStateExDataCB(handle_, user_, Recorder::OnRecord);
  EXPECT_EQ(TOLVANE_VRAddDevice(handle_, 7, "DEV7"), 0);
  EXPECT_EQ(TOLVANE_VRAddDevice(handle_, 3, "DEV3"), 0);
  EXPECT_EQ(TOLVANE_VRAddDevice(handle_, 3, "other"), 1);
  EXPECT_EQ(TOLVANE_VRDelDevice(handle_, 4), 1);
  EXPECT_EQ(TOLVANE_VRStopVRChan(handle_), 1);
  EXPECT_EQ(TOLVANE_VRStartVRChan(handle_), 0);
  EXPECT_EQ(TOLVANE_VRStartVRChan(handle_), 1);
  const auto listBecomes = [&](const Events& list) {
    return test_clock::AdvanceUntil(50ms,
                                    [&] { return server_.Subscribed(Kind::kStates) == list; });
  };
  ASSERT_TRUE(listBecomes({"DEV3", "DEV7"}));

  for (const size_t size : {105, 104, 552}) server_.Push(Kind::kStates, Field("DEV7", size));
  EXPECT_EQ(events_->After(2), (Events{"state DEV7", "DEV7"}));

  TOLVANE_VRDelDevice(handle_, 3);
  TOLVANE_VRDelDevice(handle_, 7);
  EXPECT_TRUE(listBecomes({}));
  // The fixture closes it while it runs.
}

TEST_F(SubscriptionTest, AlarmsComeWithTheEventNoticesAndSurviveANewLogin) {
  StartAlarmsOfOneDevice();
  ASSERT_TRUE(WaitUntil([&] { return server_.Subscribed(Kind::kAlarms).has_value(); }));
  EXPECT_EQ(server_.Subscribed(Kind::kAlarms), (Events{Xs(31), "@@NOTIFY_EVENT@@"}));
  for (const size_t size : {747, 748, 800}) server_.Push(Kind::kAlarms, Field(Xs(31), size));
  EXPECT_EQ(events_->After(2), (Events{"748", "800"}));

  LogIn();
  TOLVANE_VASetAlarmDevice(handle_, nullptr, -1);
  EXPECT_TRUE(WaitUntil([&] { return server_.Subscribed(Kind::kAlarms) == Events{}; }));
}

// What the server sends right behind its reply to the subscription reaches the host, though
// nothing follows it: a busy library reads the two at once.
TEST_F(SubscriptionTest, AnAlarmThatArrivesWithTheSubscriptionReplyIsHandedOn) {
  server_.Script({kSubscribeMain, kSubscribeSub},
                 {.stream = Packet(kPushPacket, Field(Xs(31), 748))});
  StartAlarmsOfOneDevice();
  EXPECT_EQ(events_->After(1), (Events{"748"}));
}

TEST_F(SubscriptionTest, EachStartOfWorkHasOneStopAndACloseAfterAStopOnlyCloses) {
  struct Family {
    int type;
    int(TOLVANE_CALL* open)(TOLVANE_HANDLE*);
    int(TOLVANE_CALL* start)(TOLVANE_HANDLE);
    int(TOLVANE_CALL* stop)(TOLVANE_HANDLE);
    int(TOLVANE_CALL* close)(TOLVANE_HANDLE);
  };
  const Family states{PELVARIN_RUNNING_STATUS, TOLVANE_VROpenVehiRun, TOLVANE_VRStartVRChan,
                      TOLVANE_VRStopVRChan, TOLVANE_VRCloseVehiRun};
  const Family alarms{PELVARIN_ALARMS, TOLVANE_VAOpenVehiAlarm, TOLVANE_VAStartVAChan,
                      TOLVANE_VAStopVAChan, TOLVANE_VACloseVehiAlarm};
  const struct {
    const Family& family;
    std::string steps;  // s: start, t: stop; the close follows
    std::vector<int> results;
    Events calls;
  } cases[] = {
      {states, "", {}, {"CloseSubscribe"}},
      {states, "s", {0}, {"StartWork", "StopWork", "CloseSubscribe"}},
      {states, "st", {0, 0}, {"StartWork", "StopWork", "CloseSubscribe"}},
      {states, "tsstt", {1, 0, 1, 0, 1}, {"StartWork", "StopWork", "CloseSubscribe"}},
      {alarms, "", {}, {"CloseSubscribe"}},
      {alarms, "s", {0}, {"StartWork", "StopWork", "CloseSubscribe"}},
      {alarms, "st", {0, 0}, {"StartWork", "StopWork", "CloseSubscribe"}},
      {alarms, "tsstt", {1, 0, 1, 0, 1}, {"StartWork", "StopWork", "CloseSubscribe"}},
      {alarms,
       "stst",
       {0, 0, 0, 0},
       {"StartWork", "StopWork", "StartWork", "StopWork", "CloseSubscribe"}},
  };
  for (const auto& [family, steps, results, calls] : cases) {
    SCOPED_TRACE(std::to_string(family.type) + " " + steps);
    PELVARIN_ForgetCalls();
    TOLVANE_HANDLE handle = nullptr;
    family.open(&handle);
    std::vector<int> given;
    for (const char step : steps)
      given.push_back((step == 's' ? family.start : family.stop)(handle));
    EXPECT_EQ(given, results);
    EXPECT_EQ(family.close(handle), 0);
    EXPECT_EQ(Calls(family.type, {"StartWork", "StopWork", "CloseSubscribe"}), calls);
  }
}

// A start that the library refuses needs no stop, and the next start asks the library again.
TEST_F(SubscriptionTest, AnAlarmStartThatTheLibraryRefusesIsNotAStart) {
  TOLVANE_VAOpenVehiAlarm(&handle_);
  PELVARIN_RefuseNextStart();
  EXPECT_EQ(TOLVANE_VAStartVAChan(handle_), 1);
  EXPECT_EQ(TOLVANE_VAStopVAChan(handle_), 1);
  EXPECT_EQ(TOLVANE_VAStartVAChan(handle_), 0);
  EXPECT_EQ(TOLVANE_VAStopVAChan(handle_), 0);
  EXPECT_EQ(Calls(PELVARIN_ALARMS, {"StartWork", "StopWork"}),
            (Events{"StartWork", "StartWork", "StopWork"}));
}

// Each start that the library took has its one stop, before the next start, though two threads
// start and stop the same subscription.
TEST_F(SubscriptionTest, AlarmStartsAndStopsFromTwoThreadsReachTheLibraryInTurn) {
  constexpr int kRounds = 25;
  TOLVANE_VAOpenVehiAlarm(&handle_);
  std::atomic<size_t> started = 0;
  const auto startAndStop = [&] {
    for (int round = 0; round < kRounds; ++round) {
      started += TOLVANE_VAStartVAChan(handle_) == 0 ? 1 : 0;
      TOLVANE_VAStopVAChan(handle_);
    }
  };
  std::thread other(startAndStop);
  startAndStop();
  other.join();

  const Events calls = Calls(PELVARIN_ALARMS, {"StartWork", "StopWork"});
  ASSERT_EQ(calls.size(), 2 * started);
  for (size_t index = 0; index < calls.size(); ++index) {
    EXPECT_EQ(calls[index], index % 2 == 0 ? "StartWork" : "StopWork") << index;
  }
}

// A callback that starts its own subscription while a host thread stops it gets 1 at once, without
// the library, and the stop that waits for the callback ends.
TEST_F(SubscriptionTest, ACallbackThatStartsItsOwnSubscriptionDuringAStopLetsTheStopEnd) {
  struct StartDuringAStop final : Arrival {
    // Waits until the stop has reached the library.
    void Arrive() override {
      WaitUntil([&] { return !Calls(family->type, {"StopWork"}).empty(); });
      started = family->start(handle);
    }

    const Family* family = nullptr;
    TOLVANE_HANDLE handle = nullptr;
    std::atomic<int> started = -1;
  };
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.type);
    PELVARIN_ForgetCalls();
    StartDuringAStop during;
    during.family = &family;
    ASSERT_NO_FATAL_FAILURE(StartUntilARecordArrives(family, during, during.handle));
    EXPECT_EQ(hang_limit::ReturnsOrEnd("the stop", [&] { return family.stop(during.handle); }), 0);
    EXPECT_EQ(during.started, 1);
    EXPECT_EQ(Calls(family.type, {"StartWork", "StopWork"}), (Events{"StartWork", "StopWork"}));
    family.close(during.handle);
  }
}

// Keeps the library's thread in the first callback until the test lets it go.
struct Held final : Arrival {
  void Arrive() override {
    WaitUntil([&] { return released.load(); });
  }

  std::atomic<bool> released = false;
};

// A first host thread's stop waits for a callback. Then, from other threads, come a close, or
// further stops, which wait for the first, and a close. The close waits for the stop under way and
// every stop behind it, and frees the subscription only once none of them is inside it any more.
TEST_F(SubscriptionTest, ACloseWaitsForAStopUnderWayAndEveryStopBehindIt) {
  // The waiters wake together when the first stop ends, and a close that frees the subscription
  // too early does harm only when it is not the last of them to take the lock. The more stops
  // wait, the likelier that is.
  constexpr int kWaitingStops = 7;
  for (const int waitingStops : {kWaitingStops, 0}) {
    for (const Family& family : kFamilies) {
      SCOPED_TRACE(std::to_string(family.type) +
                   " with waiting stops: " + std::to_string(waitingStops));
      PELVARIN_ForgetCalls();
      Held held;
      TOLVANE_HANDLE handle = nullptr;
      ASSERT_NO_FATAL_FAILURE(StartUntilARecordArrives(family, held, handle));
      std::atomic<int> stopped = -1;
      std::atomic<int> stoppedLater = 0;  // the sum of their results, which are 1
      std::atomic<int> closed = -1;
      std::vector<std::thread> threads;
      threads.emplace_back([&] { stopped = family.stop(handle); });
      EXPECT_TRUE(WaitUntil([&] { return !Calls(family.type, {"StopWork"}).empty(); }));
      for (int stop = 0; stop < waitingStops; ++stop) {
        threads.emplace_back([&] { stoppedLater += family.stop(handle); });
      }
      // The stops should wait by the time the close comes, and the close by the time the callback
      // ends; nothing shows when they do, so the sleeps only make it likely. A stop that came after
      // the close had freed the subscription would run on freed memory, and the sanitizers would
      // report it.
      if (waitingStops > 0) std::this_thread::sleep_for(100ms);
      threads.emplace_back([&] { closed = family.close(handle); });
      std::this_thread::sleep_for(100ms);
      held.released = true;
      hang_limit::ReturnsOrEnd("the stops and the close", [&] {
        for (std::thread& thread : threads) thread.join();
        return true;
      });
      EXPECT_EQ(stopped, 0);
      EXPECT_EQ(stoppedLater, waitingStops);
      EXPECT_EQ(closed, 0);
      EXPECT_EQ(Calls(family.type, {"StartWork", "StopWork", "CloseSubscribe"}),
                (Events{"StartWork", "StopWork", "CloseSubscribe"}));
    }
  }
}

TEST_F(SubscriptionTest, AStateListThatGetsNoArrayIsOfferedAgain) {
  TOLVANE_VROpenVehiRun(&handle_);
  TOLVANE_VRAddDevice(handle_, 3, "DEV3");
  PELVARIN_RefuseNextDevInfo();
  TOLVANE_VRStartVRChan(handle_);
  EXPECT_TRUE(test_clock::AdvanceUntil(
      50ms, [&] { return server_.Subscribed(Kind::kStates) == Events{"DEV3"}; }));
  EXPECT_EQ(Calls(PELVARIN_RUNNING_STATUS, {"CreateDevInfo", "SetSubsDevice"}),
            (Events{"CreateDevInfo", "CreateDevInfo", "SetSubsDevice"}));
}

TEST_F(SubscriptionTest, ThePollWaitsFiveMinutesAndHandsOnWholeRecords) {
  server_.Script({2, 13}, {.cutAt = 0, .ending = Answer::Ending::kClose});
  server_.Script({2, 13}, {.payload = Field("DEV1", 104) + "rest"});
  TOLVANE_VSOpenVehiStatus(&handle_);
  TOLVANE_VSSetStatusCB(
      handle_, user_,
      [](const _GPSVehicleState* states, const void* rest, int count, void* user) TOLVANE_CALL {
        static_cast<Recorder*>(user)->Add(std::to_string(count) + states->devIdno);
        Recorder::OnRecord(rest, user);
      });
  TOLVANE_VSSetStatusDevice(handle_, kDevices.data(), 2);
  const int64_t start = platform::SteadyMs();
  TOLVANE_VSStartVSChan(handle_);
  EXPECT_EQ(events_->AfterAdvancing(2, 500ms), (Events{"1DEV1", "rest"}));
  EXPECT_GE(platform::SteadyMs() - start, 302'000);
  EXPECT_EQ(Received({2, 13}, 2)[1].payload, Int(2) + Int(0) + kDevices);
}

}  // namespace
