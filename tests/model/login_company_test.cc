// The login company is worked out once a run, so it has a program of its own.

#include "merova/settings/app_info.h"
#include "tests/model/model_test.h"

namespace {

using test_fleet::Fleet;

using LoginCompanyTest = ModelTest;

TEST_F(LoginCompanyTest, ClimbsThroughCompaniesKnownOnlyToThePushToTalkList) {
  CMgrAppInfo::GetInstance()->SetLoginInfo(nullptr, 0, nullptr, _T("alice"), nullptr, nullptr);
  fleet.AddGroup(3, "team", 7);
  fleet.AddGroup(5, "depot", 3);
  fleet.Load();
  Fleet radios;
  radios.AddGroup(7, "unit", 8);
  radios.AddGroup(8, "head office");
  radios.LoadPtt();

  EXPECT_EQ(registry.GetLoginCompanyID(), 8);
}

}  // namespace
