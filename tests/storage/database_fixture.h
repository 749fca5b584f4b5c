// Gives each test a login folder and a database manager of its own, and no region catalogue.
#pragma once

#include <optional>

#include "merova/settings/client_folders.h"
#include "merova/settings/variants.h"
#include "merova/storage/local_database_mgr.h"
#include "tests/merova_support/merova_test.h"
#include "tests/storage/sql_file.h"
#include "tests/support/files.h"

class DatabaseTest : public MerovaTest {
 protected:
  struct Manager : CLocalDatabaseMgr {
    using CLocalDatabaseMgr::InitLocalDatabase;
  };

  DatabaseTest() {
    test_files::Remove(AppFile(_T("app.db")));
    LogIn(_T("singleton"));  // which keeps the first folder that it gets
    LogIn(Wide(testing::UnitTest::GetInstance()->current_test_info()->name()).c_str());
    CVersionsMgr::GetInstance()->SetVersionValue(1 << variant::kPersonnel);
    db.emplace();
  }

  // As at the first login of a new run.
  void Open() { db.emplace().InitLocalDatabase(1); }

  static WString UserPath() {
    return (CMgrConfig::GetInstance()->GetUserAppDataPath() + _T("\\user.db")).str();
  }
  static std::string UserSql(const std::string& sql) { return SqlFile(UserPath())(sql); }

  static _tagCaptureImage_S Capture(WStringView path) {
    _tagCaptureImage_S capture{};
    capture.time = {19, 9, 22, 11, 40, 31};
    platform::CopyText(path, capture.path, std::size(capture.path));
    return capture;
  }

  static _tagAlarmBaseAction Action(int vehicleId, int alarmType) {
    _tagAlarmBaseAction action{};
    action.vehicleId = vehicleId;
    action.alarmType = alarmType;
    return action;
  }

  std::optional<Manager> db;
};
