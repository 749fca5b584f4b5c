// A login thread that ends by itself holds the library until it has ended, whether the host's
// unload comes before that end or after it.
//
// The cases run in this order, and nothing loads the library after the last of them: there the
// unload runs on the thread as it exits. The loader's lock orders that unload with any later load
// or unload, but the thread sanitizer cannot see that lock, so it would take the statics that the
// thread destroys, and what the loader allocates for it, for races with the next. The host's unload
// comes first for certain, so that everything the host did before it is ordered with the thread's
// end where the sanitizer sees it too.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/library.h"
#include "standins/drassel/control.h"
#include "standins/server/server.h"
#include "tests/support/files.h"
#include "tests/support/hang_limit.h"
#include "tests/support/test_clock.h"
#include "tests/support/wide.h"
#include "tests/tolvane/thread_presence.h"
#include "tolvane/api/tolvane.h"

namespace {

constexpr standin::Command kLogin{1, 1};

std::atomic<int> lastMessage;
std::atomic<thread_presence::Id> loginThread;

// Whether the refusal keeps the login thread until the host has unloaded the library.
std::mutex unloadLock;
std::condition_variable unloadChanged;
bool waitForUnload = false;
bool unloaded = false;

void TOLVANE_CALL NoteMessage(int message, void*) {
  loginThread = thread_presence::Current();
  lastMessage = message;
  std::unique_lock guard(unloadLock);
  if (message == TOLVANE_LOGIN_REFUSED_1 && waitForUnload) {
    unloadChanged.wait_for(guard, hang_limit::kLimit, [] { return unloaded; });
  }
}

void SetUnloadWait(bool wait, bool done) {
  const std::lock_guard guard(unloadLock);
  waitForUnload = wait;
  unloaded = done;
  unloadChanged.notify_all();
}

HMODULE Load(const char* name) {
  return LoadLibraryW(
      (test_files::AppFolder() + Wide(std::string(name) + PLATFORM_LIBRARY_SUFFIX)).c_str());
}

TEST(ThreadUnloadTest, ALoginThatEndsByItselfLetsTheLibraryUnloadAndReleaseAfterItsEnd) {
  const struct {
    const char* name;
    bool hostFirst;
  } cases[] = {{"the thread ends first", false}, {"the host unloads first", true}};
  standin::Server server;
  // Kept loaded by the test, so that it remembers what it has been told, and to the end of the
  // program, since its unload would free what the loader took on the thread's unload.
  const HMODULE media = Load("libdrassel");
  ASSERT_NE(media, nullptr);
  const auto told = [&] {
    char text[128] = {};
    platform::FindExport<decltype(DRASSEL_Describe)>(media, "DRASSEL_Describe")(text, sizeof text);
    return std::string(text);
  };

  for (const auto& [name, hostFirst] : cases) {
    SCOPED_TRACE(name);
    server.Script(kLogin, {.result = standin::kUnknownUser});
    const HMODULE library = Load("libtolvane");
    ASSERT_NE(library, nullptr);
    const auto inside = reinterpret_cast<LPCWSTR>(reinterpret_cast<uintptr_t>(
        platform::FindExport<decltype(TOLVANE_Initialize)>(library, "TOLVANE_Initialize")));
    const auto loaded = [&] {
      HMODULE found = nullptr;
      return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                    GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                inside, &found) != FALSE;
    };
    lastMessage = -1;
    SetUnloadWait(hostFirst, false);
    platform::FindExport<decltype(TOLVANE_Initialize)>(library, "TOLVANE_Initialize")(0);
    platform::FindExport<decltype(TOLVANE_RegLoginMsg)>(library, "TOLVANE_RegLoginMsg")(
        nullptr, NoteMessage);
    platform::FindExport<decltype(TOLVANE_LoginDirSvr)>(library, "TOLVANE_LoginDirSvr")(
        "127.0.0.1", server.port(), "", "dispatcher", "", 0);
    ASSERT_TRUE(WaitUntil([] { return lastMessage == TOLVANE_LOGIN_REFUSED_1; }));
    EXPECT_TRUE(told().starts_with("0,128,2000,2 "));

    if (!hostFirst) {
      EXPECT_TRUE(WaitUntil([] { return !thread_presence::Runs(loginThread); }));
      EXPECT_TRUE(loaded());  // the host's own hold
    }
    EXPECT_TRUE(
        hang_limit::ReturnsOrEnd("the host's unload", [&] { return FreeLibrary(library); }));
    if (hostFirst) {
      EXPECT_TRUE(loaded());  // the thread's hold
      SetUnloadWait(true, true);
    }
    // An unload that hangs holds the loader's lock, which the look-up needs too.
    EXPECT_TRUE(hang_limit::ReturnsOrEnd("the unload, or the library's leaving",
                                         [&] { return WaitUntil([&] { return !loaded(); }); }));
    EXPECT_TRUE(told().starts_with(" "));
  }
}

}  // namespace
