// A login thread that ends by itself after the host has unloaded the library takes the library
// along: the unload then runs on that thread as it exits.
//
// This case has the program to itself. The loader's lock orders that unload with any later load or
// unload, but the thread sanitizer cannot see that lock, so it would take the statics that the
// thread destroys, and what the loader allocates for it, for races with the next. The host's unload
// comes first for certain, so that everything the host did before it is ordered with the thread's
// end where the sanitizer sees it too.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/library.h"
#include "standins/drassel/control.h"
#include "standins/server/server.h"
#include "tests/support/files.h"
#include "tests/support/hang_limit.h"
#include "tests/support/test_clock.h"
#include "tests/support/wide.h"
#include "tolvane/api/tolvane.h"

namespace {

constexpr standin::Command kLogin{1, 1};

std::atomic<int> lastMessage = -1;
std::atomic<bool> unloaded = false;

HMODULE Load(const char* name) {
  return LoadLibraryW(
      (test_files::AppFolder() + Wide(std::string(name) + PLATFORM_LIBRARY_SUFFIX)).c_str());
}

// The refusal ends the login thread only once the host has unloaded the library.
void TOLVANE_CALL NoteRefusalThenWait(int message, void*) {
  lastMessage = message;
  for (const auto end = std::chrono::steady_clock::now() + hang_limit::kLimit;
       !unloaded && std::chrono::steady_clock::now() < end;) {
    std::this_thread::yield();
  }
}

TEST(ThreadUnloadTest, ALoginThatEndsByItselfAfterTheHostsUnloadUnloadsAndReleasesTheLibrary) {
  standin::Server server;
  server.Script(kLogin, {.result = standin::kUnknownUser});
  // Kept loaded by the test, so that it remembers what it has been told, and to the end of the
  // program, since its unload would free what the loader took on the thread's unload.
  const HMODULE media = Load("libdrassel");
  const auto told = [&] {
    char text[128] = {};
    platform::FindExport<decltype(DRASSEL_Describe)>(media, "DRASSEL_Describe")(text, sizeof text);
    return std::string(text);
  };

  const HMODULE library = Load("libtolvane");
  ASSERT_TRUE(library && media);
  const auto inside = reinterpret_cast<LPCWSTR>(reinterpret_cast<uintptr_t>(
      platform::FindExport<decltype(TOLVANE_Initialize)>(library, "TOLVANE_Initialize")));
  const auto loaded = [&] {
    HMODULE found = nullptr;
    return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              inside, &found) != FALSE;
  };
  platform::FindExport<decltype(TOLVANE_Initialize)>(library, "TOLVANE_Initialize")(0);
  platform::FindExport<decltype(TOLVANE_RegLoginMsg)>(library, "TOLVANE_RegLoginMsg")(
      nullptr, NoteRefusalThenWait);
  platform::FindExport<decltype(TOLVANE_LoginDirSvr)>(library, "TOLVANE_LoginDirSvr")(
      "127.0.0.1", server.port(), "", "dispatcher", "", 0);
  ASSERT_TRUE(WaitUntil([] { return lastMessage == TOLVANE_LOGIN_REFUSED_1; }));
  EXPECT_TRUE(told().starts_with("0,128,2000,2 "));

  FreeLibrary(library);
  EXPECT_TRUE(loaded());  // the thread's own hold
  unloaded = true;
  EXPECT_TRUE(WaitUntil([&] { return !loaded(); }));
  EXPECT_TRUE(told().starts_with(" "));
}

}  // namespace
