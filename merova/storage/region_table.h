// The region catalogue of app.db, and the table of user.db that holds the picked cities.
//
// A text that is not found stays as it is. A query that fails finds nothing.
#pragma once

#include <map>

#include "merova/storage/table.h"

class CLocalDatabaseAdminRegion final : public CLocalDatabaseBase {
 public:
  using Ids = std::map<int, int>;  // each id to itself
  using Names = std::map<int, CString>;

  // The language file's name, such as "english", chooses among the catalogue's names.
  CLocalDatabaseAdminRegion(merova::Database& user, merova::Database& catalogue,
                            const CString& languageFile);

  void GetName(int areaId, CString& name);
  void GetMapName(int areaId, CString& name);
  void GetLongitude(int areaId, CString& longitude);
  void GetLatitude(int areaId, CString& latitude);

  Names Provinces();
  Ids ProvinceIds();
  Names Cities(int provinceId);
  // Province 0 means all.
  Ids CityIds(int provinceId);
  // With the area that has this id itself.
  Ids AreasOfCity(int id);
  // Also takes a city's id; 0 means all.
  Ids AreasOfProvince(int id);

  void SetPickedCities(TextArg cityIds);
  CString PickedCities();

 private:
  int CreateTable() override;

  void ReadText(std::string_view sql, int id, CString& text);
  Ids ReadIds(std::string_view sql, merova::SqlValues values);
  Names ReadNames(std::string_view sql, merova::SqlValues values);

  merova::Database& catalogue_;
  const int language_;  // the number that ends the names of the name columns
};
