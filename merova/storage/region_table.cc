/*
 * Answers questions about provinces, cities and areas from a read-only catalogue, and keeps the
 * user's picked cities in a table of its own. The catalogue queries differ in their SQL and run
 * through ReadText, ReadIds or ReadNames. The picked cities go through ExecSql of the base class
 * to the other database. The constructor settles the language column once, so another language
 * needs a new object.
 */
#include "merova/storage/region_table.h"

using merova::SqlRow;
using merova::SqlValues;
using platform::Sprintf;
using Ids = CLocalDatabaseAdminRegion::Ids;
using Names = CLocalDatabaseAdminRegion::Names;

namespace {

// Case does not matter, and a name that is not one of the two Chinese ones gives 2. With
// "english", GetName therefore reads the column Name2.
int LanguageColumn(const CString& languageFile) {
  if (languageFile.CompareNoCase(_T("chinese")) == 0) return 1;
  return languageFile.CompareNoCase(_T("chinese traditional")) == 0 ? 3 : 2;
}

}  // namespace

CLocalDatabaseAdminRegion::CLocalDatabaseAdminRegion(merova::Database& user,
                                                     merova::Database& catalogue,
                                                     const CString& languageFile)
    : CLocalDatabaseBase(user, "AdminRegion_Sel"),
      catalogue_(catalogue),
      language_(LanguageColumn(languageFile)) {}

int CLocalDatabaseAdminRegion::CreateTable() {
  // The unique ID with its REPLACE rule lets a new row push out an old one with the same ID.
  return ExecSql(
      "CREATE TABLE %s ([ID] INT NOT NULL ON CONFLICT REPLACE UNIQUE ON CONFLICT REPLACE, "
      "[SelID] TEXT );");
}

void CLocalDatabaseAdminRegion::GetName(int areaId, CString& name) {
  // A column name cannot be bound as a parameter, so its number is formatted into the SQL; the id
  // is bound.
  ReadText(Sprintf("SELECT Name%d FROM AdminRegion_District WHERE ID=? LIMIT 1", language_), areaId,
           name);
}

void CLocalDatabaseAdminRegion::GetMapName(int areaId, CString& name) {
  ReadText(Sprintf("SELECT MapName%d FROM AdminRegion_District WHERE ID=? LIMIT 1", language_),
           areaId, name);
}

void CLocalDatabaseAdminRegion::GetLongitude(int areaId, CString& longitude) {
  ReadText("SELECT JingDu FROM AdminRegion_JWD WHERE ID=? LIMIT 1", areaId, longitude);
}

void CLocalDatabaseAdminRegion::GetLatitude(int areaId, CString& latitude) {
  ReadText("SELECT WeiDu FROM AdminRegion_JWD WHERE ID=? LIMIT 1", areaId, latitude);
}

Names CLocalDatabaseAdminRegion::Provinces() {
  return ReadNames(Sprintf("SELECT ID, Name%d FROM AdminRegion_Province", language_), {});
}

Ids CLocalDatabaseAdminRegion::ProvinceIds() {
  return ReadIds("SELECT ID FROM AdminRegion_Province", {});
}

Names CLocalDatabaseAdminRegion::Cities(int provinceId) {
  return ReadNames(Sprintf("SELECT ID, Name%d FROM AdminRegion_City WHERE ProvinceID=?", language_),
                   {provinceId});
}

Ids CLocalDatabaseAdminRegion::CityIds(int provinceId) {
  // Both places named ?1 take the one bound value. With 0 the first test holds for every row,
  // while Cities has no such case.
  return ReadIds("SELECT ID FROM AdminRegion_City WHERE ?1=0 OR ProvinceID=?1", {provinceId});
}

Ids CLocalDatabaseAdminRegion::AreasOfCity(int id) {
  return ReadIds("SELECT ID FROM AdminRegion_District WHERE ID=?1 OR CityID=?1", {id});
}

Ids CLocalDatabaseAdminRegion::AreasOfProvince(int id) {
  // The LEFT JOIN keeps areas whose CityID matches no city, so id 0 really gives all of them. The
  // test on Area.CityID is what lets a city's id work here.
  return ReadIds(
      "SELECT Area.ID FROM AdminRegion_District AS Area "
      "LEFT JOIN AdminRegion_City AS City ON Area.CityID=City.ID "
      "WHERE ?1=0 OR Area.CityID=?1 OR City.ProvinceID=?1",
      {id});
}

void CLocalDatabaseAdminRegion::SetPickedCities(TextArg cityIds) {
  // The ID is always 1, so each call replaces the single row that PickedCities reads.
  ExecSql("REPLACE INTO %s (ID, SelID) VALUES (1, ?)", {cityIds});
}

CString CLocalDatabaseAdminRegion::PickedCities() {
  // Stays empty when nothing has been picked yet or the query fails before a row.
  CString cityIds;
  ExecSql("SELECT SelID FROM %s LIMIT 1", {}, [&](const SqlRow& row) { cityIds = row.Text(0); });
  return cityIds;
}

void CLocalDatabaseAdminRegion::ReadText(std::string_view sql, int id, CString& text) {
  catalogue_.Execute(sql, {id}, [&](const SqlRow& row) { text = row.Text(0); });
}

Ids CLocalDatabaseAdminRegion::ReadIds(std::string_view sql, SqlValues values) {
  Ids ids;
  const auto add = [&](const SqlRow& row) { ids.emplace(row.Int(0), row.Int(0)); };
  // A query can fail after some rows have been added; clearing keeps a partial list from passing
  // as a whole one.
  if (catalogue_.Execute(sql, values, add) != 0) ids.clear();
  return ids;
}

Names CLocalDatabaseAdminRegion::ReadNames(std::string_view sql, SqlValues values) {
  Names names;
  // If an id comes twice, the later name replaces the earlier one.
  const auto add = [&](const SqlRow& row) { names[row.Int(0)] = row.Text(1); };
  if (catalogue_.Execute(sql, values, add) != 0) names.clear();
  return names;
}
