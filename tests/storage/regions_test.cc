/*
 * Checks the choice of regions, which lives in two places: the chosen areas in the region
 * singleton, and the chosen cities as comma-separated text in the database. Init carries the
 * second into the first. Both outlive a test, so the fixture's destructor clears them with id 0,
 * which stands for everything.
 */
#include "merova/storage/administrative_region.h"
#include "merova/storage/local_database_mgr.h"
#include "tests/merova_support/merova_test.h"

namespace {

class RegionsTest : public MerovaTest {
 protected:
  RegionsTest() { LogIn(); }
  ~RegionsTest() override {
    regions.DelSelID(0);
    regions.DelSelCityID(0);
  }

  std::string Rows() {
    std::string rows;
    // Reads one row beyond either end, where the answer must be -1.
    for (int row = -1; row <= regions.GetSelIDCount(); ++row) {
      rows += std::to_string(regions.GetAreaIDFromSelID(row)) + " ";
    }
    return rows;
  }

  CString Stored() {
    CString cities;
    EXPECT_EQ(databases.AR_GetSelCityID(cities), 1);
    return cities;
  }

  CAdministrativeRegion& regions = *CAdministrativeRegion::GetInstance();
  CLocalDatabaseMgr& databases = *CLocalDatabaseMgr::GetInstance();
};

TEST_F(RegionsTest, InitSelectsTheAreasOfTheStoredCitiesWhereRegionsAreShown) {
  databases.AR_SetSelCityID(_T("4,,1,"));
  regions.Init();
  EXPECT_EQ(regions.IsEnable(), 0);
  EXPECT_EQ(regions.IsSelCity(4), 0);

  Set(setting::kShowRegions, 1);
  regions.Init();
  EXPECT_EQ(regions.IsEnable(), 1);
  EXPECT_EQ(regions.IsSelCity(4), 1);
  EXPECT_EQ(Rows(), "-1 10 11 40 41 -1 ");
}

TEST_F(RegionsTest, AnIdChoosesEverythingAProvinceACityOrAnArea) {
  EXPECT_EQ(regions.AddSelID(0), 8);
  // 100'003 is a province, 1 a city and 41 an area. Of the 8 areas the province takes 4 and the
  // city 2, which leaves 20 and 21.
  EXPECT_EQ(regions.DelSelID(100'003), 4);
  EXPECT_EQ(regions.DelSelID(1), 2);
  EXPECT_EQ(regions.AddSelID(41), 3);
  EXPECT_EQ(Rows(), "-1 20 21 41 -1 ");
  EXPECT_EQ(regions.DelSelID(0), 0);

  regions.AddSelCityID(100'003);
  regions.AddSelCityID(1);
  EXPECT_EQ(Stored(), _T("1,3,4,5,"));
  regions.AddSelCityID(0);
  regions.DelSelCityID(100'003);
  EXPECT_EQ(Stored(), _T("1,2,"));
}

TEST_F(RegionsTest, AnAreaHasNamesAndAPosition) {
  EXPECT_EQ(regions.GetName(41) + _T("/") + regions.GetAreaName(41),
            _T("Nanshan/Nanshan, Shenzhen"));
  CString longitude, latitude;
  EXPECT_EQ(regions.GetJingDu(41, longitude), 1);
  EXPECT_EQ(regions.GetWeiDu(41, latitude), 1);
  // Id 99 also returns 1 but leaves the text alone, so the latitude of area 41 survives.
  EXPECT_EQ(regions.GetWeiDu(99, latitude), 1);
  EXPECT_EQ(longitude + _T(",") + latitude, _T("113.930,22.533"));
}

}  // namespace
