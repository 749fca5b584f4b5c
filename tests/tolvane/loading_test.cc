#include <gtest/gtest.h>

#include "platform/library.h"
#include "standins/server/server.h"
#include "tests/support/files.h"
#include "tests/support/test_clock.h"
#include "tests/support/wide.h"
#include "tests/tolvane/thread_presence.h"
#include "tolvane/api/tolvane.h"

namespace {

using namespace std::literals;

constexpr standin::Command kLogin{1, 1};

// A login may outlast its test.
std::atomic<int> lastMessage;
std::atomic<thread_presence::Id> loginThread;

HMODULE Load(const char* name) {
  return LoadLibraryW(
      (test_files::AppFolder() + Wide(std::string(name) + PLATFORM_LIBRARY_SUFFIX)).c_str());
}

HMODULE LoadAndLogIn(uint16_t port) {
  const HMODULE library = Load("libtolvane");
  platform::FindExport<decltype(TOLVANE_Initialize)>(library, "TOLVANE_Initialize")(0);
  lastMessage = -1;
  platform::FindExport<decltype(TOLVANE_RegLoginMsg)>(library, "TOLVANE_RegLoginMsg")(
      nullptr, [](int message, void*) TOLVANE_CALL {
        loginThread = thread_presence::Current();
        lastMessage = message;
      });
  platform::FindExport<decltype(TOLVANE_LoginDirSvr)>(library, "TOLVANE_LoginDirSvr")(
      "127.0.0.1", port, "", "dispatcher", "", 0);
  return library;
}

TEST(LoadingTest, TriesThePortsOfItsIniFileWhileServersAreSilent) {
  standin::Server servers[3];
  for (standin::Server& server : servers) server.Script(kLogin, standin::Silence(), 10);
  const WString ini = test_files::AppFolder() + _T("libtolvane.ini");
  test_files::Write(ini, platform::Sprintf("[CONFIG]\r\nLoginPort=%d;%d\r\n", servers[1].port(),
                                           servers[2].port()));

  const HMODULE library = LoadAndLogIn(servers[0].port());
  EXPECT_TRUE(test_clock::AdvanceUntil(100ms, [] { return lastMessage == TOLVANE_LOGIN_FAILED; }));
  const auto counts = [&] {
    return std::tuple(servers[0].Requests(kLogin).size(), servers[1].Requests(kLogin).size(),
                      servers[2].Requests(kLogin).size());
  };
  EXPECT_TRUE(WaitUntil([&] { return counts() == std::tuple(2u, 2u, 3u); }));
  // The failed login ends its thread, which lets the library go. The test's unload comes after
  // that, so that the library leaves on this thread and not on that one as it exits.
  EXPECT_TRUE(WaitUntil([] { return !thread_presence::Runs(loginThread); }));
  platform::FindExport<decltype(TOLVANE_UnInitialize)>(library, "TOLVANE_UnInitialize")();
  FreeLibrary(library);
  test_files::Remove(ini);
}

// The program then ends with the login still running, which must not hang or crash either.
TEST(LoadingTest, AnUnloadWithARunningLoginNeitherWaitsNorCrashes) {
  standin::Server server;
  const HMODULE library = LoadAndLogIn(server.port());
  EXPECT_TRUE(WaitUntil([] { return lastMessage == TOLVANE_LOGIN_OK; }));
  FreeLibrary(library);
  server.PushToLogin(13);
  EXPECT_TRUE(WaitUntil([&] { return !server.Requests({1, 14}).empty(); }));
}

}  // namespace
