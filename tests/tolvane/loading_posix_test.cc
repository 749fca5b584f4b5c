// Loads and unloads whose outcome depends on the Linux loader and on the thread keys of POSIX.

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/library.h"
#include "standins/server/server.h"
#include "tests/support/files.h"
#include "tests/support/hang_limit.h"
#include "tests/support/test_clock.h"
#include "tests/support/wide.h"
#include "tests/tolvane/thread_presence.h"
#include "tolvane/api/tolvane.h"

namespace {

using namespace std::literals;

constexpr standin::Command kLogin{1, 1};
constexpr standin::Command kLogout{1, 3};
constexpr auto kHangLimit = hang_limit::kLimit;
constexpr auto kSettleLimit = 2s;

// A login may outlast its test.
std::atomic<int> lastMessage;
std::atomic<thread_presence::Id> loginThread;
std::atomic<bool> unloading;

HMODULE Load(const char* name) {
  return LoadLibraryW(
      (test_files::AppFolder() + Wide(std::string(name) + PLATFORM_LIBRARY_SUFFIX)).c_str());
}

template <class Function>
Function* Find(HMODULE module, const char* name) {
  return platform::FindExport<Function>(module, name);
}

// Whether the library that holds this address is in memory.
bool IsLoaded(const void* inside) {
  HMODULE found = nullptr;
  return GetModuleHandleExW(
             GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
             static_cast<LPCWSTR>(inside), &found) != FALSE;
}

// Inside the network library, which `module` is or uses.
const void* AddressIn(HMODULE module) {
  return reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(
      Find<decltype(TOLVANE_Initialize)>(module, "TOLVANE_Initialize")));
}

// How many more thread keys the process could make.
int FreeThreadKeys() {
  std::vector<pthread_key_t> keys;
  for (pthread_key_t key{}; pthread_key_create(&key, nullptr) == 0;) keys.push_back(key);
  for (const pthread_key_t key : keys) pthread_key_delete(key);
  return static_cast<int>(keys.size());
}

// The key that the next creation would make, which is the lowest free one.
pthread_key_t FirstFreeKey() {
  pthread_key_t key{};
  pthread_key_create(&key, nullptr);
  pthread_key_delete(key);
  return key;
}

// A hang would keep the loader's lock for good, so that the program could not even end.
void UnloadOrEnd(HMODULE module) {
  EXPECT_TRUE(hang_limit::ReturnsOrEnd("the unload", [module] { return FreeLibrary(module); }));
}

template <class Done>
void WaitAtMost(std::chrono::steady_clock::duration limit, Done done) {
  for (const auto end = std::chrono::steady_clock::now() + limit;
       !done() && std::chrono::steady_clock::now() < end;) {
    std::this_thread::yield();
  }
}

void TOLVANE_CALL NoteMessage(int message, void*) {
  loginThread = thread_presence::Current();
  lastMessage = message;
}

// The refusal ends the login thread only once the plug-in unloads, under the loader's lock.
void TOLVANE_CALL NoteRefusalThenWait(int message, void*) {
  NoteMessage(message, nullptr);
  WaitAtMost(kHangLimit, [] { return unloading.load(); });
}

// Lets the login thread go on, and gives it the time to take its library along into its end,
// where it makes a key and then waits for the loader's lock.
void LetTheThreadEnd() {
  const pthread_key_t before = FirstFreeKey();
  unloading = true;
  WaitAtMost(kSettleLimit, [&] { return FirstFreeKey() != before; });
}

// The unload must return, and a thread that has ended by itself must then let the library go. The
// test holds the library too, so that its own unload is the last: another thread's would leave the
// thread sanitizer unaware of the loader's locks when the next test loads the library again.
TEST(LoadingTest, ALogoutInAPluginsDestructorLetsTheUnloadReturn) {
  const struct {
    const char* name;
    std::optional<standin::Answer> reply;  // none: the server's own
    int message;
    TOLVANE_LoginCB onMessage;
    void (*atUnload)();
    size_t logouts;
  } cases[] = {
      {"logged in", std::nullopt, TOLVANE_LOGIN_OK, NoteMessage, nullptr, 2},
      {"ending by itself", standin::Answer{.result = standin::kUnknownUser},
       TOLVANE_LOGIN_REFUSED_1, NoteRefusalThenWait, LetTheThreadEnd, 0},
  };
  for (const auto& [name, reply, message, onMessage, atUnload, logouts] : cases) {
    SCOPED_TRACE(name);
    standin::Server server;
    if (reply) server.Script(kLogin, *reply);
    const HMODULE library = Load("libtolvane");
    const HMODULE plugin = Load("logout_plugin");
    ASSERT_TRUE(library && plugin);
    const void* inside = AddressIn(library);
    lastMessage = -1;
    unloading = false;
    Find<void(uint16_t, TOLVANE_LoginCB, void (*)())>(plugin, "LogIn")(server.port(), onMessage,
                                                                       atUnload);
    ASSERT_TRUE(WaitUntil([&] { return lastMessage == message; }));

    UnloadOrEnd(plugin);
    EXPECT_TRUE(WaitUntil([] { return !thread_presence::Runs(loginThread); }));
    EXPECT_TRUE(WaitUntil([&] { return server.Requests(kLogout).size() == logouts; }))
        << server.Requests(kLogout).size();
    FreeLibrary(library);
    EXPECT_FALSE(IsLoaded(inside));
  }
}

// The process has as many keys after each kind of run as before it, however often it is repeated.
TEST(LoadingTest, LoadsAndUnloadsLeaveTheProcessAllItsThreadKeys) {
  constexpr int kRounds = 3;
  const struct {
    const char* name;
    bool logIn;
    std::optional<standin::Answer> reply;  // none: the server's own
    int message;
    bool logOut;
  } cases[] = {
      {"no login", false, std::nullopt, 0, false},
      {"login and logout", true, std::nullopt, TOLVANE_LOGIN_OK, true},
      {"login that has ended by itself", true, standin::Answer{.result = standin::kUnknownUser},
       TOLVANE_LOGIN_REFUSED_1, false},
  };
  const int before = FreeThreadKeys();
  ASSERT_GT(before, 0);
  for (const auto& [name, logIn, reply, message, logOut] : cases) {
    SCOPED_TRACE(name);
    standin::Server server;
    for (int round = 0; round < kRounds; ++round) {
      const HMODULE library = Load("libtolvane");
      ASSERT_NE(library, nullptr);
      const void* inside = AddressIn(library);
      if (logIn) {
        if (reply) server.Script(kLogin, *reply);
        lastMessage = -1;
        Find<decltype(TOLVANE_Initialize)>(library, "TOLVANE_Initialize")(0);
        Find<decltype(TOLVANE_RegLoginMsg)>(library, "TOLVANE_RegLoginMsg")(nullptr, NoteMessage);
        Find<decltype(TOLVANE_LoginDirSvr)>(library, "TOLVANE_LoginDirSvr")(
            "127.0.0.1", server.port(), "", "dispatcher", "", 0);
        ASSERT_TRUE(WaitUntil([&] { return lastMessage == message; }));
        // Also a thread that ends by itself, so that the last unload is the test's own.
        ASSERT_TRUE(logOut || WaitUntil([] { return !thread_presence::Runs(loginThread); }));
      }
      if (logOut) {
        Find<decltype(TOLVANE_LogoutDirSvr)>(library, "TOLVANE_LogoutDirSvr")();
        Find<decltype(TOLVANE_UnInitialize)>(library, "TOLVANE_UnInitialize")();
      }
      FreeLibrary(library);
      ASSERT_FALSE(IsLoaded(inside));
    }
    EXPECT_EQ(FreeThreadKeys(), before);
  }
}

}  // namespace
