/*
 * Exercises the process-wide marker store, from adding records to listing, naming and searching
 * them. The store hands out arrays through a pointer and a count; List and Search pass these to
 * Ids, which reads the ids and releases the array. Adding a known id replaces its record, and the
 * type of a record decides which lists it appears in and whether its coordinate lists are kept
 * whole. Records and the text encoding outlive a test, so the fixture's destructor resets both.
 */
#include <gmock/gmock.h>

#include "merova/settings/exported_array.h"
#include "merova/storage/marker_store.h"
#include "records/field_text.h"
#include "tests/merova_support/merova_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

_tagGPSMapMarker Marker(int id, int type, std::string_view name = {},
                        std::string_view remark = {}) {
  _tagGPSMapMarker marker{};
  marker.id = id;
  marker.type = type;
  FillField(marker.name, name);
  FillField(marker.remark, remark);
  return marker;
}

int IdOf(int id) { return id; }
int IdOf(const _tagGPSMapMarker& marker) { return marker.id; }
int IdOf(const _tagGPSMapLine& line) { return line.marker.id; }

class MarkersTest : public MerovaTest {
 protected:
  using Store = CVMgrMyMapInfomation;

  ~MarkersTest() override {
    store.DeleteAllMarker();
    store.SetFormatUtf8(0);
  }

  template <class T>
  static std::vector<int> Ids(T* array, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(IdOf(array[i]));
    LIBCOMMON_Release(array);
    return ids;
  }

  // Params and Args are deduced apart, so that an argument such as an int array can convert to the
  // type that the method declares.
  template <class T, class... Params, class... Args>
  std::vector<int> List(void (Store::*list)(T**, int&, Params...), Args... args) {
    T* array = nullptr;
    int count = -1;
    (store.*list)(&array, count, args...);
    return Ids(array, count);
  }

  std::vector<int> Search(std::string_view utf8) {
    _tagGPSMapMarker* array = nullptr;
    int count = -1;
    store.SearchMarker(Wide(utf8).c_str(), &array, count);
    return Ids(array, count);
  }

  Store& store = *Store::GetInstance();
};

TEST_F(MarkersTest, ListsAndCountsGoByType) {
  int id = 0;
  for (const int type : {1, 2, 3, -3, 4, 10, -1, -4}) store.AddMapMarker(Marker(++id, type));
  EXPECT_THAT(List(&Store::GetAllMyMapPoint), ElementsAre(1));
  // Ids count up along the types, so id 4 has type -3 and id 6 has type 10. Ids 7 and 8, of types
  // -1 and -4, are missing here and appear in the Ex list below.
  EXPECT_THAT(List(&Store::GetAllMyMapMarker), ElementsAre(2, 3, 4, 6));
  EXPECT_THAT(List(&Store::GetAllMyMapLine), ElementsAre(5));
  EXPECT_THAT(List(&Store::GetAllMyMapMarkerEx, 0x12), ElementsAre(2, 3, 4, 6, 7, 8));
  const int types[] = {-3, 10};
  EXPECT_THAT(List(&Store::GetAllMyMapMarkerExFormType, types, 2), ElementsAre(4, 6));
  // Counts ignore the sign: ids 3 and 4, of types 3 and -3, make 2.
  EXPECT_EQ(store.GetMarkerTypeCount(-3), 2);
  // The argument is an id, not a type: id 4 has type -3, and id 7 has type -1, which gives no
  // text.
  EXPECT_EQ(store.GetMarkerType(4), _T("[84126]"));
  EXPECT_EQ(store.GetMarkerType(7), _T(""));

  store.AddMapMarker(Marker(1, 4));
  store.DelMapMarkerEx(7);
  // Id 1 has moved to type 4 and id 7 is gone, so type 1 is empty. Type 4 counts ids 1 and 5 and,
  // through its -4, id 8.
  EXPECT_EQ(store.GetMarkerTypeCount(1), 0);
  EXPECT_EQ(store.GetMarkerTypeCount(4), 3);
  EXPECT_THAT(List(&Store::GetAllMyMapPoint), IsEmpty());
}

TEST_F(MarkersTest, ANameComesFromTheOverrideTheRecordOrTheRegions) {
  LogIn();
  store.SetMapMarkerName(7, _T("Own"));
  store.SetMapMarkerRemark(7, _T("Note"));
  EXPECT_EQ(store.GetMarkerName(7) + store.GetMarkerRemark(7), _T("OwnNote"));
  const _tagGPSMapMarker marker = Marker(7, 1, std::string(32, 'n'), "r");
  store.AddMapMarker(marker);
  // The first record under an id leaves the override in force; adding the record once more makes
  // its own texts win.
  EXPECT_EQ(store.GetMarkerName(7), _T("Own"));
  store.AddMapMarker(marker);
  EXPECT_EQ(Utf8(store.GetMarkerName(7) + store.GetMarkerRemark(7)), std::string(32, 'n') + "r");
  EXPECT_EQ(store.GetMarkerName(99'990), _T("Dongcheng"));
  EXPECT_EQ(store.GetMarkerName(INT32_MIN), _T(""));
}

TEST_F(MarkersTest, SearchLooksAtNamesInEitherEncodingRemarksAndTypes) {
  store.AddMapMarker(Marker(1, 1, "\xB1\xB1\xBE\xA9 Depot"));
  store.AddMapMarker(Marker(2, 4, "北京", "near the depot"));
  // Names are read in one encoding at a time: marker 1 matches before SetFormatUtf8(1) and marker
  // 2 after it. ASCII text such as "depot" matches in both, whatever its case.
  EXPECT_THAT(Search("北京"), ElementsAre(1));
  EXPECT_THAT(Search("dePot"), ElementsAre(1, 2));
  EXPECT_THAT(Search("[69110]"), ElementsAre(2));
  store.SetFormatUtf8(1);
  EXPECT_THAT(Search("北京"), ElementsAre(2));

  for (int id = 3; id <= 600; ++id) store.AddMapMarker(Marker(id, 1));
  const std::vector<int> all = Search("");
  // All 600 markers match the empty text, but the search stops at 501.
  ASSERT_EQ(all.size(), 501u);
  EXPECT_EQ(all.back(), 501);
}

TEST_F(MarkersTest, ALineKeepsItsListsWholeAndOtherMarkersCutThem) {
  const auto line = std::make_unique<_tagGPSMapLine>();
  line->marker = Marker(1, 4, "Route");
  SetFieldText(line->longitudes, "1");
  FillField(line->latitudes, std::string(kMapLineListSize, '2'));
  store.AddMapLine(*line);
  // Type 4 keeps the long lists. Type 3, sent through the same AddMapLine, gets no list pointer
  // and keeps 255 characters in the marker's own field.
  line->marker = Marker(2, 3);
  store.AddMapLine(*line);

  _tagGPSMapMarkerEx* stored = nullptr;
  ASSERT_EQ(store.FindMapMarkerEx(2, &stored), 1);
  EXPECT_EQ(stored->latitudes, nullptr);
  EXPECT_EQ(FieldText(stored->marker.latitudes).size(), 255u);

  ASSERT_EQ(store.FindMapMarkerEx("Route", &stored), 1);
  // The stored record itself is refused with 0. A copy of the struct is accepted although its
  // pointers are those of the record that it replaces, so the lists must be copied before the old
  // ones are freed.
  EXPECT_EQ(store.AddMapMarkerEx(*stored), 0);
  CopyGPSMarkerEx(stored, stored);
  EXPECT_EQ(store.AddMapMarkerEx(_tagGPSMapMarkerEx(*stored)), 1) << "it shares the stored lists";
  ASSERT_EQ(store.FindMapLine(1, *line), 1);
  EXPECT_STREQ(line->longitudes, "1");
  EXPECT_EQ(FieldText(line->latitudes).size(), 109'999u);
}

TEST_F(MarkersTest, PointsAreGivenInTheCoordinatesOfTheCurrentMap) {
  _tagGPSMapMarkerEx marker{Marker(1, -3), nullptr, nullptr};
  CopyGPSMarkerEx(_T("116.4040"), _T("39.915"), &marker);
  const auto longitudes = [&](int markerMap, int currentMap) {
    marker.marker.mapType = static_cast<uint16_t>(markerMap);
    Set(setting::kMapType, currentMap);
    CString x, y;
    EXPECT_EQ(store.GetCurMapJingWeiDu(&marker, x, y), 1);
    return x;
  };
  // Equal map types give back the stored text, down to its trailing zero, and so does 9 on 3. From
  // 0 to 3 the longitude moves by 0.006369.
  EXPECT_EQ(longitudes(3, 3), _T("116.4040"));
  EXPECT_EQ(longitudes(9, 3), _T("116.4040"));
  EXPECT_EQ(longitudes(0, 3), _T("116.410369"));
  ReleaseGPSMarkerEx(&marker);
}

}  // namespace
