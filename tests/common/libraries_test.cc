/*
 * Loads copies of probe libraries from temporary folders and checks what each reports about
 * itself. A probe is filled by the library's own export, so its values show the view from inside
 * that module.
 */
#include <gtest/gtest.h>

#include "platform/export.h"
#include "platform/library.h"
#include "tests/common/probe/probe.h"
#include "tests/support/files.h"
#include "tests/support/wide.h"

namespace {

// A probe library, copied into a folder and loaded from there.
class Loaded {
 public:
  Loaded(const WString& folder, const char* name) {
    const WString file = Formatted(_T("probe.%s%s"), name, PLATFORM_LIBRARY_SUFFIX).str();
    test_files::Write(folder + file, test_files::Read(test_files::AppFolder() + file));
    module_ = LoadLibraryW((folder + file).c_str());
    // Without the export the probe stays zeroed.
    if (const auto fill = platform::FindExport<void(Probe&)>(module_, kProbeExport)) fill(probe);
  }
  ~Loaded() { FreeLibrary(module_); }

  Probe probe{};

 private:
  HMODULE module_;
};

TEST(LibrariesTest, EachHasItsOwnServicesButTheyShareASingleton) {
  // Declared before the libraries, so the folder outlives them and is cleaned up after they are
  // unloaded.
  const test_files::TempFolder folder;
  // Only the second folder gets this setting, so the second library takes its own folder as the
  // application path and the first keeps the program's.
  test_files::Write(folder / _T("Second\\AppPath.INI"), "[APPPATH]\r\nSRC_TYPE=1\r\n");
  const Loaded first(folder / _T("First\\"), "first");
  const Loaded second(folder / _T("Second\\"), "second");

  EXPECT_EQ(first.probe.moduleName, _T("probe.first"));
  EXPECT_EQ(second.probe.moduleName, _T("probe.second"));
  EXPECT_EQ(first.probe.appPath, test_files::AppFolder());
  EXPECT_EQ(second.probe.appPath, folder / _T("Second\\"));
  EXPECT_NE(first.probe.log, second.probe.log);
  EXPECT_NE(first.probe.language, second.probe.language);

  // Without this check, two null pointers would pass as a shared singleton.
  ASSERT_NE(first.probe.singleton, nullptr);
  EXPECT_EQ(second.probe.singleton, first.probe.singleton);
  EXPECT_EQ(second.probe.singletonMember, first.probe.singleton);
}

TEST(LibrariesTest, AppPathIniLeadsToAnotherFolder) {
  const test_files::TempFolder folder;
  test_files::Write(folder / _T("Lib\\AppPath.INI"),
                    "[APPPATH]\r\nSRC_TYPE=1\r\nAPPEND=..\\Client\\\r\n");
  const Loaded library(folder / _T("Lib\\"), "first");
  EXPECT_EQ(library.probe.appPath, folder / _T("Client\\"));
  EXPECT_EQ(test_files::List(folder.path()).size(), 1u) << "loading creates nothing";
}

}  // namespace
