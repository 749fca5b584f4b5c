// A host that loads and unloads the three libraries again and again.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/library.h"
#include "sirelle/sirelle.h"
#include "standins/server/server.h"
#include "tests/support/files.h"
#include "tests/support/test_clock.h"
#include "tests/support/wide.h"
#include "tolvane/api/tolvane.h"

#define FIND(module, name) platform::FindExport<decltype(name)>(module, #name)

namespace {

HMODULE Load(const std::string& name) {
  return LoadLibraryW((test_files::BinFolder() + Wide(name + PLATFORM_LIBRARY_SUFFIX)).c_str());
}

TEST(ReloadTest, EachLoadStartsAfresh) {
  standin::Server server;
  const int rounds = std::getenv("FLEET_SOAK") != nullptr ? 100 : 3;
  for (int round = 0; round < rounds; ++round) {
    const HMODULE tolvane = Load("libtolvane");
    const HMODULE merova = Load("libmerova");
    const HMODULE sirelle = Load("plugin\\alarm\\libsirelle");
    ASSERT_TRUE(tolvane && merova && sirelle);

    // Only a library that has really left memory has forgotten these.
    GPSVehicleAlarmBody alarm{.type = 2};
    EXPECT_EQ(FIND(sirelle, PA_IsShowAlarm)(&alarm), 0);
    FIND(sirelle, PA_Initialize)();
    EXPECT_EQ(FIND(sirelle, PA_IsShowAlarm)(&alarm), 1);
    FIND(tolvane, TOLVANE_LoginDirSvr)("127.0.0.1", server.port(), "", "dispatcher", "", 0);
    FIND(tolvane, TOLVANE_MCStartWork)();
    ASSERT_TRUE(WaitUntil([&] { return FIND(tolvane, TOLVANE_GetSvrVersion)() == 2; }));
    EXPECT_EQ(server.Requests({1, 1}).back().session, "");

    FIND(tolvane, TOLVANE_MCStopWork)();
    FIND(tolvane, TOLVANE_LogoutDirSvr)();
    for (const HMODULE module : {sirelle, merova, tolvane}) FreeLibrary(module);
  }
}

}  // namespace
