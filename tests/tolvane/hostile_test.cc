// Every family against a server that misbehaves, and against a host that stops it at any moment.
// FLEET_SOAK makes both thorough: every cut-off point, and 10,000 stops.

#include <cstdlib>
#include <random>

#include "tests/tolvane/families.h"

namespace {

const bool kSoak = std::getenv("FLEET_SOAK") != nullptr;

void Stop(TOLVANE_HANDLE handle) {
  if (handle == nullptr) TOLVANE_MCStopWork();
  TOLVANE_CMDReleaseHandle(handle);
}

class HostileTest : public LoggedInTest, public testing::WithParamInterface<size_t> {
 protected:
  // All that the family says, up to its stop, when every try meets this answer.
  Events Outcome(const Answer& answer, std::chrono::milliseconds step) {
    TOLVANE_SetRecntCount(1);
    server_.ClearScripts();
    server_.Script(family_.command, answer, 2);
    Recorder events;
    const TOLVANE_HANDLE handle = family_.start(&events);
    test_clock::AdvanceUntil(
        step, [&] { return !events.Now().empty() && events.Now().back() != "data"; });
    Stop(handle);
    return events.Now();
  }

  void ExpectOneFailure(const Answer& answer) {
    Events events = Outcome(answer, 500ms);
    std::erase(events, "data");
    EXPECT_EQ(events, Events{"failed"});
  }

  const Family& family_ = Families()[GetParam()];
  Answer answer_ = family_.good;
};

TEST_P(HostileTest, TakesAnAnswerThatComesByteByByte) {
  answer_.byteByByte = family_.overTcp;
  Events expected(family_.pieces, "data");
  expected.push_back("done");
  EXPECT_EQ(Outcome(answer_, 0ms), expected);
}

TEST_P(HostileTest, FailsOnceWhereverTheAnswerIsCutOff) {
  const size_t size = WireForm({family_.command}, answer_).size();
  // Long runs of equal bytes teach nothing.
  for (size_t cut = size; cut-- > 0; cut -= kSoak && cut < 200 ? 0 : cut / 3) {
    SCOPED_TRACE(cut);
    answer_.cutAt = cut;
    answer_.ending = cut % 2 == 0 ? Answer::Ending::kClose : Answer::Ending::kReset;
    ExpectOneFailure(answer_);
  }
}

TEST_P(HostileTest, FailsOnceWhenTheServerFallsSilent) {
  ExpectOneFailure(Silence());
  answer_.cutAt = WireForm({family_.command}, answer_).size() - 1;
  ExpectOneFailure(answer_);
}

TEST_P(HostileTest, AStopEndsAWaitThatTimeNeverWould) {
  server_.Script(family_.command, Silence());
  const TOLVANE_HANDLE handle = family_.start(user_);
  Received(family_.command);
  const test_clock::Frozen frozen;
  Stop(handle);
  EXPECT_EQ(events_->Now(), Events{});
}

INSTANTIATE_TEST_SUITE_P(, HostileTest, testing::Range<size_t>(0, Families().size()),
                         [](const auto& param) { return Families()[param.param].name; });

using RandomStopTest = LoggedInTest;

TEST_F(RandomStopTest, NothingHangsAndNoRunEndsTwice) {
  std::mt19937 random(1);
  for (int round = 0; round < (kSoak ? 10'000 : 100); ++round) {
    const Family& family = Families()[random() % Families().size()];
    server_.ClearScripts();
    Answer answer = family.good;
    if (random() % 2 == 0) answer.cutAt = random() % 100;
    server_.Script(family.command, answer);

    // Each is destroyed right after its stop, so a late callback is a use after free.
    auto events = std::make_unique<Recorder>();
    TOLVANE_HANDLE states = nullptr;
    TOLVANE_VROpenVehiRun(&states);
    TOLVANE_VRStartVRChan(states);
    const TOLVANE_HANDLE handle = family.start(events.get());
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 1500));
    test_clock::Advance(std::chrono::milliseconds(random() % 200));
    if (round % 20 == 0) LogIn();
    Stop(handle);
    TOLVANE_VRCloseVehiRun(states);
    Events ends = events->Now();
    std::erase(ends, "data");
    EXPECT_LE(ends.size(), 1u) << family.name;
  }
}

}  // namespace
