// This program does not link merova, so that freeing the plug-in would unload it.

#include <gtest/gtest.h>

#include "platform/export.h"
#include "platform/library.h"
#include "standins/ombrel/control.h"
#include "tests/support/files.h"
#include "tests/support/test_clock.h"

namespace {

using namespace std::chrono_literals;

// The program's clean end, with the lookup still running, is part of the test.
TEST(UnloadTest, AnswersAfterAnUnloadWithoutFreeDoNoHarm) {
  const WString path = test_files::AppFolder() + _T("careless_plugin") PLATFORM_LIBRARY_SUFFIX;
  const HMODULE plugin = LoadLibraryW(path.c_str());
  ASSERT_NE(plugin, nullptr);
  OMBREL_Hold(true);
  ASSERT_EQ(platform::FindExport<int(int)>(plugin, "QueueAddresses")(200), 200);
  ASSERT_TRUE(FreeLibrary(plugin));

  OMBREL_Hold(false);
  EXPECT_TRUE(test_clock::AdvanceUntil(1s, [] { return OMBREL_UnansweredCount() == 0; }));
}

}  // namespace
