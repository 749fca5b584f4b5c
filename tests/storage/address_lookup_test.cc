#include "merova/storage/address_lookup.h"

#include <atomic>
#include <thread>

#include "merova/storage/local_database_mgr.h"
#include "platform/clock.h"
#include "standins/ombrel/control.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/test_clock.h"

namespace {

// The key of the request the engine received last. It lets a test answer that request itself, or
// show that no new one was made.
intptr_t LastKey() {
  intptr_t key = 0;
  OMBREL_GetLastKey(&key);
  return key;
}

using namespace std::chrono_literals;

constexpr int kLongitude = 116'404'000;
constexpr WCHAR kAddress[] = _T("Wangfujing Street, Dongcheng, Beijing");

// Makes a protected method nameable. The pointer to it still has the type of the base class, so
// Ask() can apply it to the real manager without a cast.
struct Access : CGPSAddreeParseManager {
  using CGPSAddreeParseManager::AddGPSAddressParse;
};

// Adds one entry for each call, so a request answered twice or not at all shows up in the text.
// user2 comes before user1 here, the reverse of their order in the request.
void CALLBACK NoteAnswer(int result, LPCWSTR address, LPCWSTR city, void* user2, void* user1) {
  EXPECT_EQ(user2, nullptr);
  static_cast<CString*>(user1)->AppendFormat(_T("%d|%s|%s;"), result, address, city);
}

class AddressLookupTest : public MerovaTest {
 protected:
  AddressLookupTest() {
    LogIn();
    // Init() returns 1 only for a lookup that was not running, so this also fails if an earlier
    // test left it on.
    EXPECT_EQ(lookup.Init(), 1);
  }
  ~AddressLookupTest() override {
    lookup.Free();
    // Otherwise the next test would start with an engine that does not answer.
    OMBREL_Hold(false);
  }

  // One in Beijing that no test has used, for the cache outlives them.
  static int NewLatitude() {
    // Atomic because several threads draw latitudes at once in the last test.
    static std::atomic<int> latitude = 39'800'000;
    return latitude += 4;
  }

  static void AwaitAnswers() {
    // On a timeout ASSERT_TRUE leaves only this helper; the test is marked as failed but goes on.
    ASSERT_TRUE(WaitUntil([] { return OMBREL_UnansweredCount() == 0; }));
  }

  // Asks the database and not the lookup's memory, so it stays false while an answer still waits
  // to be written.
  bool IsCached(int latitude) { return !cache.MA_FindAddress(kLongitude, latitude).IsEmpty(); }

  // The answer is appended to `answers`.
  int Ask(int longitude, int latitude, CString* answers) {
    auto* request = new _tagGPSAdressInfo{NoteAnswer, answers, nullptr, longitude, latitude};
    const int queued = (lookup.*&Access::AddGPSAddressParse)(request);
    // A queued request belongs to the lookup; one it refused is still ours to delete.
    if (!queued) delete request;
    return queued;
  }

  // Being a member, it stops the clock before the constructor calls Init() and until after Free()
  // in the destructor.
  test_clock::Frozen frozen;
  CGPSAddreeParseManager& lookup = *CGPSAddreeParseManager::GetInstance();
  CLocalDatabaseMgr& cache = *CLocalDatabaseMgr::GetInstance();
};

TEST_F(AddressLookupTest, AnAddressComesFromTheEngineAndInTheNextRunFromTheCache) {
  CString address, city;
  EXPECT_EQ(lookup.Init(), 0);
  EXPECT_EQ(lookup.GetGPSAddressEx(kLongitude, 39'915'000, address, 1, 0, 1), 1);
  EXPECT_EQ(address, _T("39.915000,116.404000"));
  AwaitAnswers();
  EXPECT_FALSE(IsCached(39'915'000));
  // The point asked for above, 116.404 and 39.915, as it lies on the map after conversion.
  EXPECT_EQ(lookup.GetGPSAddress(116'410'244, 39'916'404, address), 1) << "in map coordinates";
  EXPECT_EQ(address, kAddress);

  // Writes the answers to the cache. Free() and Init() together stand for a new run: the memory is
  // empty, so GetGPSAddress() finds nothing, while GetGPSAddressCity() reads the cache.
  EXPECT_EQ(lookup.Free(), 1);
  EXPECT_EQ(lookup.Free(), 0);
  lookup.Init();
  EXPECT_EQ(lookup.GetGPSAddress(116'410'244, 39'916'404, address), 0);
  EXPECT_EQ(lookup.GetGPSAddressCity(kLongitude, 39'915'000, address, city, 0, 0, 0), 1);
  EXPECT_EQ(address + _T("/") + city, CString(kAddress) + _T("/Beijing"));
  EXPECT_EQ(lookup.GetGPSCityEx(kLongitude, 39'915'000, city), 1);

  const intptr_t lastKey = LastKey();
  EXPECT_EQ(lookup.AddGPSAddressParseEx(kLongitude, 39'915'000, 0, 1), 1);
  EXPECT_EQ(LastKey(), lastKey) << "it was known";
}

TEST_F(AddressLookupTest, TheSettingsSwitchTheCacheAndTheLookupOff) {
  const int cached = NewLatitude();
  const int asked = NewLatitude();
  cache.MA_InsertData(kLongitude, cached, _T("Cached"), _T("City"));
  CString text;

  Set(setting::kAddressCache, 0);
  EXPECT_EQ(lookup.GetGPSAddressEx(kLongitude, cached, text, 0, 0, 0), 0);
  EXPECT_EQ(lookup.AddGPSAddressParseEx(kLongitude, asked, 0, 0), 1);
  AwaitAnswers();
  // Free() would store the answer now, so the check that follows shows that the setting prevents
  // it.
  lookup.Free();
  EXPECT_FALSE(IsCached(asked));

  lookup.Init();
  Set(setting::kAddressCache, 1);
  Set(setting::kAddressLookup, 0);
  EXPECT_EQ(lookup.GetGPSAddressEx(kLongitude, cached, text, 0, 0, 0), 0);
  EXPECT_EQ(lookup.AddGPSAddressParseEx(kLongitude, asked, 0, 0), 0);
  text = _T("kept");
  EXPECT_EQ(lookup.GetGPSAddress(kLongitude, cached, text), 0);
  EXPECT_EQ(text, _T("kept"));
  EXPECT_EQ(lookup.GetGPSCity(kLongitude, cached, text), 1);
  EXPECT_EQ(text, _T(""));
}

TEST_F(AddressLookupTest, NoPositionAndOneOffTheGlobeAreNotQueued) {
  EXPECT_EQ(lookup.AddGPSAddressParseEx(0, NewLatitude(), 0, 0), 0);
  EXPECT_EQ(lookup.AddGPSAddressParseEx(kLongitude, 0, 0, 0), 0);
  // 95 degrees is beyond the pole. A longitude or latitude of 0 counts as no position.
  EXPECT_EQ(lookup.AddGPSAddressParseEx(kLongitude, 95'000'000, 0, 0), 0);
}

TEST_F(AddressLookupTest, AFewAnswersWaitHalfAMinuteAndManyDoNot) {
  const int first = NewLatitude();
  lookup.AddGPSAddressParseEx(kLongitude, first, 0, 0);
  AwaitAnswers();
  int64_t start = platform::SteadyMs();
  ASSERT_TRUE(test_clock::AdvanceUntil(500ms, [&] { return IsCached(first); }));
  EXPECT_GE(platform::SteadyMs() - start, 30'000);

  lookup.Free();
  lookup.Init();
  int last = 0;
  for (int i = 0; i < 101; ++i) lookup.AddGPSAddressParseEx(kLongitude, last = NewLatitude(), 0, 0);
  AwaitAnswers();
  start = platform::SteadyMs();
  EXPECT_TRUE(WaitUntil([&] {
    // Stops the clock short of the 30 seconds after which even a single answer is written, so only
    // the number of answers can cause the write.
    if (platform::SteadyMs() - start < 29'000) test_clock::Advance(10ms);
    return IsCached(last);
  }));
}

TEST_F(AddressLookupTest, EachRequestOfACallerIsAnsweredOnce) {
  CString answers;
  EXPECT_EQ(Ask(kLongitude, NewLatitude(), &answers), 1);
  EXPECT_EQ(Ask(1'000'000, 1'000'000, &answers), 1);
  EXPECT_EQ(Ask(kLongitude, 95'000'000, &answers), 0);
  AwaitAnswers();
  // The engine has no address for the second point, which still gets its answer, with result 0.
  // The refused third request gets none.
  EXPECT_EQ(answers, Formatted(_T("1|%s|Beijing;0||;"), kAddress));

  answers.Empty();
  OMBREL_Hold(true);
  Ask(kLongitude, NewLatitude(), &answers);
  Ask(kLongitude, NewLatitude(), &answers);
  // Free() answers the two held requests with result 0. The late answer after it must not reach
  // the caller again.
  lookup.Free();
  lookup.DoParseAddressCB(1, _T("Late"), _T(""), LastKey(), 0);
  EXPECT_EQ(answers, _T("0||;0||;"));
  EXPECT_EQ(Ask(kLongitude, NewLatitude(), &answers), 0);
}

TEST_F(AddressLookupTest, ALateAnswerForADroppedTrackPointLandsNowhere) {
  const int dropped = NewLatitude(), plain = NewLatitude(), next = NewLatitude();
  OMBREL_Hold(true);
  lookup.AddGPSAddressParseEx(kLongitude, plain, 0, 0);
  lookup.AddGPSAddressParseEx(kLongitude, dropped, 1, 0);
  // Has to be read before the next request, which replaces the last key.
  const intptr_t droppedKey = LastKey();
  lookup.ClearTrackPoint();
  // A new track point after the clearing: the late answer must not be taken for its own, so its
  // address has to be kAddress and not Late.
  lookup.AddGPSAddressParseEx(kLongitude, next, 1, 0);
  lookup.DoParseAddressCB(1, _T("Late"), _T(""), droppedKey, 0);
  OMBREL_Hold(false);
  AwaitAnswers();
  lookup.Free();
  EXPECT_FALSE(IsCached(dropped));
  EXPECT_TRUE(IsCached(plain));
  EXPECT_EQ(cache.MA_FindAddress(kLongitude, next), kAddress);
}

TEST_F(AddressLookupTest, AnswersMayArriveDuringClearingFreeingAndAChangeOfMap) {
  std::atomic<bool> stop = false;
  std::atomic<int> queued = 0;
  const auto repeat = [&](auto step) {
    // Copies step, which is a parameter of repeat and gone once the thread runs, but refers to
    // stop, which lives in the test.
    return std::thread([&stop, step] {
      for (; !stop; std::this_thread::sleep_for(50us)) step();
    });
  };
  std::thread threads[] = {
      repeat([&] { queued += lookup.AddGPSAddressParseEx(kLongitude, NewLatitude(), 0, 1); }),
      repeat([&] { lookup.AddGPSAddressParseEx(kLongitude, NewLatitude(), 1, 0); }),
      repeat([&] { lookup.ClearTrackPoint(); }),
      repeat([&] { cache.MA_ChangeMapType(); }),
  };
  for (int round = 0; round < 5; ++round) {
    queued = 0;
    // Only accepted requests are counted, so each round frees a lookup that has had real work.
    EXPECT_TRUE(test_clock::AdvanceUntil(1s, [&] { return queued > 200; }));
    EXPECT_EQ(lookup.Free(), 1);
    EXPECT_EQ(OMBREL_UnansweredCount(), 0);
    EXPECT_EQ(lookup.Init(), 1);
  }
  stop = true;
  // The threads use variables of this test and have to end before it does; destroying an unjoined
  // one would also terminate the program.
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
