// The fixture for tests that use merova. Link `merova_support`, and `merova` or `merova_internal`.
//
// Each test starts like a fresh installation that its host has set up: no settings files, no host
// callbacks, no variant, nobody logged in, a V6 server for vehicles, and a language whose text for
// id N is "[N]". The fleet and the databases are not reset.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "merova/settings/settings_store.h"
#include "tests/support/wide.h"

class MerovaTest : public testing::Test {
 protected:
  // The reset is here, so that a derived fixture need not call anything.
  MerovaTest();
  // Takes the test's callbacks away from the library.
  ~MerovaTest() override;

  // Change a setting for this test, in memory.
  static void Set(int id, int value);
  static void Set(int id, LPCTSTR text);

  // The host's start-up calls: settings and language are read from their files again.
  static void Restart();
  // Sets up the folders and databases of a login.
  static void LogIn(LPCTSTR user = _T("alice"), LPCTSTR server = _T("srv1"));

  // Gives these ids words (in UTF-8); the others still show as "[N]".
  static void UseWords(const std::map<int, std::string>& words);
  // Switches to the English file that is shipped.
  static void UseEnglish();

  // Paths in the program folder and in the application-data folder.
  static WString AppFile(WStringView name);
  static WString DataFile(WStringView name);
};
