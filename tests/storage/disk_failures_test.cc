// Settings files and databases on a disk that is full, and in folders that cannot be written.
// Linux only.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "tests/storage/database_fixture.h"

namespace {

using merova::Settings;

// While it lives, no file of the process can be written beyond `bytes`.
class FullDisk {
 public:
  // `bytes` is an offset in a file: writes that end at or before it still succeed.
  explicit FullDisk(size_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Just the soft limit goes down. The hard one stays, so that the destructor can raise the soft
    // one again without privilege.
    const rlimit limit{bytes, before_.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FullDisk() {
    // The limit goes first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  // Set before the constructor's body runs. By default SIGXFSZ would end the process at the first
  // write past the limit; ignored, it lets that write fail with EFBIG.
  const sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit before_{};
};

// While it lives, this thread can make no file in the folder, not even as root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(TextArg folder) : path_(Utf8(platform::SystemPath(folder))) {
    EXPECT_EQ(chmod(path_.c_str(), S_IRUSR | S_IXUSR), 0);
    EXPECT_EQ(syscall(SYS_capget, &header_, before_), 0);
    __user_cap_data_struct reduced[] = {before_[0], before_[1]};
    // Root passes over a folder's mode through CAP_DAC_OVERRIDE, so chmod alone would not stop it.
    // The permitted bit stays, which lets the destructor make the capability effective again.
    reduced[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    EXPECT_EQ(syscall(SYS_capset, &header_, reduced), 0);
  }
  ~ReadOnlyFolder() {
    // Of two objects alive together, the later one has saved the reduced set, so they must end in
    // reverse order for the full set to return.
    syscall(SYS_capset, &header_, before_);
    chmod(path_.c_str(), S_IRWXU);
  }

 private:
  const std::string path_;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct before_[_LINUX_CAPABILITY_U32S_3]{};
};

class DiskFailureTest : public DatabaseTest {
 protected:
  // Stores the old values that later checks look for. Success is nonzero from WriteIniInt, 1 from
  // US_SetSetting and 0 from MA_InsertData.
  DiskFailureTest() {
    Open();
    EXPECT_NE(Settings().WriteIniInt(setting::kAlarmCloseSeconds, 7), 0);
    EXPECT_EQ(db->US_SetSetting(_T("k"), _T("old")), 1);
    EXPECT_EQ(db->MA_InsertData(4, 4, _T("old"), _T("")), 0);
  }

  // The bytes of every file in the application-data folder and in the login's.
  std::map<WString, std::string> Files() const {
    std::map<WString, std::string> files;
    for (const WString& folder : {dataFolder, userFolder}) {
      for (const WString& name : test_files::List(folder)) {
        const WString path = folder + name;
        if (!test_files::IsFolder(path)) files[path] = test_files::Read(path);
      }
    }
    return files;
  }

  void ExpectWritesToFailWith(int sqliteCode) {
    EXPECT_EQ(Settings().WriteIniInt(setting::kAlarmCloseSeconds, 8), 0);
    EXPECT_EQ(db->US_SetSetting(_T("k"), _T("new")), 0);
    EXPECT_EQ(db->MA_InsertData(4, 4, _T("new"), _T("")), sqliteCode);
    EXPECT_EQ(db->CI_InsertData(Capture(_T("a"))), sqliteCode);
    EXPECT_EQ(db->LAL_InsertData(Action(7, 11)), sqliteCode);

    EXPECT_EQ(Settings().ReadIniInt(setting::kAlarmCloseSeconds), 7);
    EXPECT_EQ(db->US_GetSetting(_T("k")), _T("old"));
    EXPECT_EQ(db->MA_FindAddress(4, 4), _T("old"));

    // The result of this save shows when the caller compares Files() with its earlier copy.
    Set(setting::kAlarmCloseSeconds, 9);
    Settings().SaveINIToFile();
  }

  void ExpectWritesToWorkAgain() {
    EXPECT_NE(Settings().WriteIniInt(setting::kAlarmCloseSeconds, 8), 0);
    EXPECT_EQ(db->MA_InsertData(4, 4, _T("new"), _T("")), 0);
    EXPECT_EQ(db->CI_InsertData(Capture(_T("b"))), 0);
    // A lone "b" shows that the failed insert of "a" left no row behind.
    EXPECT_EQ(UserSql("SELECT Path FROM TableClientImage"), "b");
  }

  const WString dataFolder = DataFile({});
  const WString userFolder = (CMgrConfig::GetInstance()->GetUserAppDataPath() + _T("\\")).str();
};

TEST_F(DiskFailureTest, AFullDiskFailsEveryWriteAndChangesNoFile) {
  const auto before = Files();
  {
    const FullDisk full(10);
    // SQLite keeps SQLITE_FULL for ENOSPC; the EFBIG of the limit comes out as SQLITE_IOERR.
    ExpectWritesToFailWith(SQLITE_IOERR);
  }
  EXPECT_TRUE(Files() == before);
  ExpectWritesToWorkAgain();
}

TEST_F(DiskFailureTest, ADiskThatFillsDuringACommitUndoesTheWholeTransaction) {
  const auto before = Files();
  {
    // The journal fits, and so do the pages that the file has already.
    const FullDisk full(before.at(UserPath()).size());
    EXPECT_EQ(db->LAL_Begin(), 0);
    // The setting joins the transaction that LAL_Begin opened, so its 1 is provisional: after the
    // failed commit the old value is back.
    EXPECT_EQ(db->US_SetSetting(_T("k"), _T("new")), 1);
    for (int vehicle = 0; vehicle < 200; ++vehicle) db->LAL_InsertData(Action(vehicle, 11));
    EXPECT_EQ(db->LAL_Commit(), SQLITE_IOERR);
    EXPECT_EQ(db->US_GetSetting(_T("k")), _T("old"));
  }
  EXPECT_TRUE(Files() == before);
  ExpectWritesToWorkAgain();
}

TEST_F(DiskFailureTest, AFirstStartOnAFullDiskLeavesNoHalfSettingsFile) {
  test_files::Write(AppFile(_T("config.ini.bak")), "[CONFIG]\r\nALARMCOLSESEC=1234\r\n");
  test_files::Remove(DataFile(_T("config.ini")));
  {
    // std::size counts the terminator, so the limit is 26 bytes and a copy cut there would end in
    // ALARMCOLSESEC=12. Taken for a finished file, it would give 12 instead of 1234 after the
    // second Restart.
    const FullDisk full(std::size("[CONFIG]\r\nALARMCOLSESEC=1"));
    Restart();
  }
  Restart();
  EXPECT_EQ(Settings().ReadIniInt(setting::kAlarmCloseSeconds), 1234);
}

TEST_F(DiskFailureTest, ReadOnlyFoldersFailEveryWriteAndChangeNoFile) {
  const auto before = Files();
  {
    // The database files keep their own modes. What the folder refuses is the journal that SQLite
    // has to create beside them, hence SQLITE_READONLY.
    const ReadOnlyFolder data(dataFolder), user(userFolder);
    Restart();
    Open();
    ExpectWritesToFailWith(SQLITE_READONLY);
  }
  EXPECT_TRUE(Files() == before);
  ExpectWritesToWorkAgain();
}

TEST_F(DiskFailureTest, ALoginWhoseFolderCannotBeMadeHasNoTablesButKeepsTheAddressCache) {
  const ReadOnlyFolder data(dataFolder);
  LogIn(_T("newcomer"));
  Open();
  EXPECT_EQ(db->CI_InsertData(Capture(_T("a"))), 1);
  EXPECT_EQ(db->US_SetSetting(_T("k"), _T("new")), 0);
  EXPECT_EQ(db->US_GetSetting(_T("k"), _T("5")), _T("5"));
  // The cache lies in the data folder and not in the login's, so the row from the constructor is
  // there for the new login too.
  EXPECT_EQ(db->MA_FindAddress(4, 4), _T("old"));
}

}  // namespace
