// The provinces, cities and areas of the region catalogue, and the user's choice among them.
//
// The choice belongs to the host's interface thread; names and positions may be asked for from any.
// Where an id chooses, 0 means everything, one above 100,000 a province, and any other a city.
#pragma once

#include <set>
#include <vector>

#include "merova/settings/static_object.h"
#include "platform/controls.h"
#include "platform/mfc/string.h"

class CTreeCtrl;

DECLARE_SINGLETON(MEROVA_API, CAdministrativeRegion);

class MEROVA_API CAdministrativeRegion : public CStaticObject<CAdministrativeRegion> {
 public:
  // After the login. Enables the regions when the language has them and the catalogue is there,
  // and selects the areas of the cities that the user picked before.
  void Init();
  void UnInit();
  int IsEnable();

  // The selected areas, which live in memory only. Both return how many there are now.
  int AddSelID(int id);
  int DelSelID(int id);
  int GetSelIDCount();
  // Rows are in id order; -1 outside them.
  int GetAreaIDFromSelID(int row);

  // The picked cities. A change is stored at once, and does not touch the selected areas.
  void AddSelCityID(int id);
  void DelSelCityID(int id);
  int IsSelCity(int cityId);

  // Empty for an unknown area.
  CString GetName(int areaId);
  CString GetAreaName(int areaId);
  // 0 without the catalogue. The text stays as it is for an unknown area.
  int GetJingDu(int areaId, CString& longitude);
  int GetWeiDu(int areaId, CString& latitude);

  // Appends the country with its provinces and cities; an item's data is its id. The state image 3
  // marks what is picked, and 2 what is picked in part.
  void InitTreeCtrlItem(CTreeCtrl& tree);
  // The rows are the selected areas; the columns id, name, longitude and latitude.
  void Getdispinfo(LVITEMW& cell);

 private:
  friend class CStaticObject<CAdministrativeRegion>;
  CAdministrativeRegion() = default;
  ~CAdministrativeRegion() = default;

  bool ReadSelCityID();
  void WriteSelCityID();
  int RebuildRows();

  bool enabled_ = false;
  std::set<int> areas_;
  std::vector<int> rows_;  // `areas_` by row of the host's list
  std::set<int> cities_;
};
