#include <sqlite3.h>

#include "merova/storage/administrative_region.h"
#include "platform/file.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/controls.h"
#include "tests/support/files.h"

namespace {

constexpr char kCatalogue[] = R"(
  CREATE TABLE AdminRegion_Province (ID INT, Name2 TEXT);
  INSERT INTO AdminRegion_Province VALUES (100002, 'South'), (100001, 'North');
  CREATE TABLE AdminRegion_City (ID INT, ProvinceID INT, Name2 TEXT);
  INSERT INTO AdminRegion_City VALUES (2, 100001, 'N2'), (1, 100001, 'N1'), (3, 100002, 'S1');
  CREATE TABLE AdminRegion_District (ID INT, CityID INT, Name2 TEXT);
  INSERT INTO AdminRegion_District VALUES (22, 2, 'Docks'), (21, 2, 'Hill'), (31, 3, 'Bay');
  CREATE TABLE AdminRegion_JWD (ID INT, JingDu TEXT, WeiDu TEXT);
  INSERT INTO AdminRegion_JWD VALUES (21, '116.4', '39.9');
)";

class RegionControlsTest : public MerovaTest {
 protected:
  void SetUp() override {
    const WString path = AppFile(_T("app.db"));
    if (!test_files::Exists(path)) {
      sqlite3* catalogue = nullptr;
      sqlite3_open16(platform::SystemPath(path).c_str(), &catalogue);
      EXPECT_EQ(sqlite3_exec(catalogue, kCatalogue, nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(catalogue);
    }
    LogIn();
  }

  CAdministrativeRegion& regions_ = *CAdministrativeRegion::GetInstance();
};

TEST_F(RegionControlsTest, TheTreeShowsWhatIsPickedWhollyAndInPart) {
  const std::pair<std::vector<int>, const char*> kCases[] = {
      {{}, "CHINA:1{North:1{N1:1 N2:1} South:1{S1:1}}"},
      {{1}, "CHINA:2{North:2{N1:3 N2:1} South:1{S1:1}}"},
      {{2, 3}, "CHINA:2{North:2{N1:1 N2:3} South:3{S1:3}}"},
      {{3}, "CHINA:2{North:1{N1:1 N2:1} South:3{S1:3}}"},
      {{1, 2, 3}, "CHINA:3{North:3{N1:3 N2:3} South:3{S1:3}}"},
  };
  for (const auto& [cities, states] : kCases) {
    regions_.DelSelCityID(0);
    for (const int city : cities) regions_.AddSelCityID(city);
    test_controls::Tree tree;
    regions_.InitTreeCtrlItem(tree);
    EXPECT_EQ(tree.StateImages(), states);
    EXPECT_EQ(tree.Data(), "CHINA:0{North:100001{N1:1 N2:2} South:100002{S1:3}}");
    EXPECT_EQ(tree.OpenItems(), "CHINA+{North{N1 N2} South{S1}}");
  }
}

TEST_F(RegionControlsTest, TheListShowsTheSelectedAreas) {
  ASSERT_EQ(regions_.AddSelID(2), 2);
  test_controls::List list([&](LVITEMW& cell) { regions_.Getdispinfo(cell); });
  EXPECT_EQ(list.Cells(3, 5), "21|Hill|116.4|39.9|\n22|Docks|||\n||||\n");
}

}  // namespace
