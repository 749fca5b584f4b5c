// What the tests of the client environment have in common.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "merova/settings/app_info.h"
#include "merova/settings/privileges.h"
#include "merova/settings/variants.h"
#include "records/field_text.h"
#include "records/user_config.h"
#include "tests/merova_support/merova_test.h"

// For what is decided once in a run: starts the program anew, runs the test up to here, and
// compares the std::string that `expression` gives there.
#define EXPECT_IN_NEW_RUN(expression, expected)                                               \
  GTEST_FLAG_SET(death_test_style, "threadsafe");                                             \
  EXPECT_EXIT((std::fputs((expression).c_str(), stderr), std::fflush(stderr), std::_Exit(0)), \
              testing::ExitedWithCode(0), testing::Eq(std::string(expected)))

class EnvironmentTest : public MerovaTest {
 protected:
  static void SetVariants(std::initializer_list<int> bits, int subWord = 0) {
    int word = 0;
    for (const int bit : bits) word |= 1 << bit;
    CVersionsMgr::GetInstance()->SetVersionValue(word);
    CVersionsMgr::GetInstance()->SetSubVersionValue(subWord);
  }

  static void SetUser(int type, std::string_view grantedIds) {
    _tagUserPrivilege record{type};
    FillField(record.grantedIds, grantedIds);
    CUserPrivilegeManger::GetInstance()->SetUserPrivilege(&record);
  }

  static void LogInAt(LPCWSTR enteredAddress, LPCWSTR user = _T("alice")) {
    CMgrAppInfo::GetInstance()->SetLoginInfo(_T("dir.invalid"), 6605, _T("Acme"), user,
                                             _T("secret"), enteredAddress);
  }
};
