/*
 * Keeps the markers in a map by id, beside texts that override their names and remarks and a count
 * for each absolute type. Put and Remove pass a marker that goes away to Retire, which keeps
 * lists, counts and overrides in step. For the array results, Select picks pointers in id order
 * and Export copies from them, both under one hold of the lock, since the pointers lead into the
 * map. Methods call each other while they hold that lock, so it must be re-entrant.
 */
#include "merova/storage/marker_store.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>
#include <vector>

#include "common/language.h"
#include "common/mutex_lock.h"
#include "merova/settings/code_texts.h"
#include "merova/settings/exported_array.h"
#include "merova/storage/administrative_region.h"
#include "merova/storage/gps_convert.h"
#include "merova/storage/text_ids.h"
#include "records/field_text.h"

namespace {

constexpr size_t kMaxSearchResults = 501;
// An area's id and the marker id that stands for it add up to this.
constexpr unsigned kAreaIdSum = 100'000;

// The mask keeps the shift within 0 to 31. Types that are 32 apart share a bit: 1 and 33 both give
// bit 1, and -1 gives bit 31.
uint32_t TypeBit(int type) { return 1u << (type & 31); }

TextId TypeText(int type) {
  switch (type) {
    case marker_type::kPoint:
      return text::kPointMarker;
    case marker_type::kRectangle:
      return text::kRectangleMarker;
    case marker_type::kPolygon:
    case marker_type::kLargePolygon:
      return text::kPolygonMarker;
    case marker_type::kLine:
      return text::kLineMarker;
    case marker_type::kCircle:
      return text::kCircleMarker;
    default:
      return kNoText;
  }
}

// Marker id 99'990, for example, stands for area 10.
CString AreaName(int markerId) {
  return CAdministrativeRegion::GetInstance()->GetName(static_cast<int>(kAreaIdSum - markerId));
}

// The coordinate system follows from the map on which the marker was made; `otherwise` is the
// answer for a map type that is neither of the two.
int CoordinateTypeOf(const _tagGPSMapMarker& marker, int otherwise) {
  if (marker.mapType == map_type::kStandard) return coordinate_type::kGcj02;
  return marker.mapType == map_type::kBd09 ? coordinate_type::kBd09 : otherwise;
}

}  // namespace

// What the store holds. Whoever uses it holds `lock`.
class CMgrMyMapInfomation {
 public:
  using Overrides = std::map<int, CString>;

  // The markers hold their lists as plain pointers, which the map would not free by itself.
  ~CMgrMyMapInfomation() { Clear(); }

  // The pointer leads into the map's own node, so adding or removing other ids leaves it valid.
  _tagGPSMapMarkerEx* Find(int id) {
    const auto found = markers_.find(id);
    return found == markers_.end() ? nullptr : &found->second;
  }

  // The first `limit` markers that pass the test, in id order.
  template <class Test>
  std::vector<_tagGPSMapMarkerEx*> Select(const Test& passes, size_t limit = SIZE_MAX) {
    std::vector<_tagGPSMapMarkerEx*> selected;
    for (auto& [id, stored] : markers_) {
      // The limit is checked before the test runs, so no more texts are compared once the list is
      // full.
      if (selected.size() == limit) break;
      if (passes(stored.marker)) selected.push_back(&stored);
    }
    return selected;
  }

  // Takes over the marker's lists.
  void Put(const _tagGPSMapMarkerEx& marker) {
    _tagGPSMapMarkerEx* old = Find(marker.marker.id);
    // Must come before the assignment, which would overwrite the old list pointers and the old
    // type. A line replaced by a circle lowers the line count by one and raises the circle count
    // by one. An id stored for the first time is not retired, so a name or remark set in advance
    // survives.
    if (old != nullptr) Retire(marker.marker.id, *old);
    markers_[marker.marker.id] = marker;
    ++Count(marker.marker.type);
  }

  void Remove(int id) {
    if (_tagGPSMapMarkerEx* old = Find(id)) Retire(id, *old);
    markers_.erase(id);
  }

  void Clear() {
    for (auto& [id, stored] : markers_) ReleaseGPSMarkerEx(&stored);
    markers_.clear();
    counts_.clear();
  }

  // The 64-bit parameter lets even the lowest int have an absolute value. A type not seen before
  // gets an entry of 0, so even a query may change the map and needs the lock.
  int& Count(int64_t type) { return counts_[std::abs(type)]; }

  // Bytes are decoded at each reading, so a change of `utf8` also applies to markers that are
  // already stored.
  CString Decoded(std::span<const char> field) const {
    return platform::Decode(utf8 ? CP_UTF8 : CP_ACP, FieldText(field));
  }

  // An override wins even when it is empty.
  CString TextOf(const Overrides& overrides, int id, std::span<const char> field) const {
    const auto found = overrides.find(id);
    return found != overrides.end() ? found->second : Decoded(field);
  }

  CMutexLock lock;
  int utf8 = 0;
  Overrides names;
  Overrides remarks;

 private:
  // Leaves the map entry itself to the caller, which overwrites or erases it.
  void Retire(int id, _tagGPSMapMarkerEx& old) {
    ReleaseGPSMarkerEx(&old);
    --Count(old.marker.type);
    names.erase(id);
    remarks.erase(id);
  }

  std::map<int, _tagGPSMapMarkerEx> markers_;
  std::map<int64_t, int> counts_;  // by absolute type
};

namespace {

// As merova::ExportArray, but `write` fills each element in place, for a line is large.
template <class T, class Writer>
void Export(const std::vector<_tagGPSMapMarkerEx*>& markers, T** array, int& count,
            const Writer& write) {
  count = static_cast<int>(markers.size());
  // The count is written before this, so a null array just asks for the number. With no markers,
  // *array is left untouched.
  if (count == 0 || array == nullptr) return;
  T* next = *array = merova::NewExportedArray<T>(markers.size());
  for (const _tagGPSMapMarkerEx* marker : markers) write(*marker, *next++);
}

void CopyRecord(const _tagGPSMapMarkerEx& from, _tagGPSMapMarker& to) { to = from.marker; }

}  // namespace

CVMgrMyMapInfomation::CVMgrMyMapInfomation() : store_(std::make_unique<CMgrMyMapInfomation>()) {}

// Defined here, where CMgrMyMapInfomation is complete, because the unique_ptr has to delete it.
CVMgrMyMapInfomation::~CVMgrMyMapInfomation() = default;

int CVMgrMyMapInfomation::AddMapMarker(const _tagGPSMapMarker& marker) {
  const CAutoLock guard(&store_->lock);
  // Only the record is stored. Points that lie outside it need AddMapMarkerEx or AddMapLine.
  store_->Put({marker, nullptr, nullptr});
  return 1;
}

int CVMgrMyMapInfomation::AddMapMarkerEx(const _tagGPSMapMarkerEx& marker) {
  const CAutoLock guard(&store_->lock);
  // Compares addresses, not contents. Storing the marker over itself would drop its name and
  // remark overrides.
  if (store_->Find(marker.marker.id) == &marker) return 0;
  // Zeroed, because CopyGPSMarkerEx frees the lists it finds in its target.
  _tagGPSMapMarkerEx copy{};
  CopyGPSMarkerEx(&marker, &copy);
  // Hands the copy's lists to the store, so they must not be released here.
  store_->Put(copy);
  return 1;
}

int CVMgrMyMapInfomation::AddMapLine(const _tagGPSMapLine& line) {
  _tagGPSMapMarkerEx copy{line.marker, nullptr, nullptr};
  // The marker type decides whether the points go to lists or into the record. The copy is still
  // local, so this needs no lock.
  CopyGPSMarkerEx(line.longitudes, line.latitudes, &copy);
  const CAutoLock guard(&store_->lock);
  store_->Put(copy);
  return 1;
}

void CVMgrMyMapInfomation::DelMapMarkerEx(int id) {
  const CAutoLock guard(&store_->lock);
  store_->Remove(id);
}

void CVMgrMyMapInfomation::DeleteAllMarker() {
  const CAutoLock guard(&store_->lock);
  store_->Clear();
}

int CVMgrMyMapInfomation::FindMapMarker(int id, _tagGPSMapMarker& marker) {
  const CAutoLock guard(&store_->lock);
  const _tagGPSMapMarkerEx* stored = store_->Find(id);
  if (stored != nullptr) marker = stored->marker;
  return stored != nullptr;
}

int CVMgrMyMapInfomation::FindMapMarkerEx(int id, _tagGPSMapMarkerEx** marker) {
  const CAutoLock guard(&store_->lock);
  _tagGPSMapMarkerEx* stored = store_->Find(id);
  if (stored != nullptr && marker != nullptr) *marker = stored;
  return stored != nullptr;
}

int CVMgrMyMapInfomation::FindMapMarkerEx(const char* name, _tagGPSMapMarkerEx** marker) {
  if (name == nullptr) return 0;
  const CAutoLock guard(&store_->lock);
  // Compares the record's raw bytes, without decoding or overrides. Of several markers with the
  // same name, the one with the lowest id is found.
  const auto found =
      store_->Select([&](const _tagGPSMapMarker& m) { return FieldText(m.name) == name; }, 1);
  if (!found.empty() && marker != nullptr) *marker = found.front();
  return !found.empty();
}

int CVMgrMyMapInfomation::FindMapMarkerType(int id, int& type) {
  _tagGPSMapMarker marker;
  if (!FindMapMarker(id, marker)) return 0;
  type = marker.type;
  return 1;
}

int CVMgrMyMapInfomation::FindMapLine(int id, _tagGPSMapLine& line) {
  const CAutoLock guard(&store_->lock);
  const _tagGPSMapMarkerEx* stored = store_->Find(id);
  if (stored != nullptr) MarkerExToLine(*stored, line);
  return stored != nullptr;
}

int CVMgrMyMapInfomation::MarkerExToLine(const _tagGPSMapMarkerEx& marker, _tagGPSMapLine& line) {
  // The marker may be a stored one from FindMapMarkerEx, which another thread could replace during
  // the copy.
  const CAutoLock guard(&store_->lock);
  if (marker.marker.type != marker_type::kLine) return 0;
  line.marker = marker.marker;
  SetFieldText(line.longitudes, platform::ViewOf(marker.longitudes));
  SetFieldText(line.latitudes, platform::ViewOf(marker.latitudes));
  return 1;
}

void CVMgrMyMapInfomation::GetAllMyMapMarker(_tagGPSMapMarker** markers, int& count) {
  const auto isArea = [](const _tagGPSMapMarker& m) {
    return m.type == marker_type::kRectangle || m.type == marker_type::kPolygon ||
           m.type == marker_type::kLargePolygon || m.type == marker_type::kCircle;
  };
  const CAutoLock guard(&store_->lock);
  Export(store_->Select(isArea), markers, count, CopyRecord);
}

void CVMgrMyMapInfomation::GetAllMyMapPoint(_tagGPSMapMarker** markers, int& count) {
  const auto isPoint = [](const _tagGPSMapMarker& m) { return m.type == marker_type::kPoint; };
  const CAutoLock guard(&store_->lock);
  Export(store_->Select(isPoint), markers, count, CopyRecord);
}

void CVMgrMyMapInfomation::GetAllMyMapLine(_tagGPSMapLine** lines, int& count) {
  const auto isLine = [](const _tagGPSMapMarker& m) { return m.type == marker_type::kLine; };
  const CAutoLock guard(&store_->lock);
  // Each selected marker is a line, so MarkerExToLine fills every element and its result can be
  // ignored.
  Export(store_->Select(isLine), lines, count,
         [&](const _tagGPSMapMarkerEx& from, _tagGPSMapLine& to) { MarkerExToLine(from, to); });
}

void CVMgrMyMapInfomation::GetAllMyMapMarkerEx(int** ids, int& count, int excludedTypes) {
  const auto isWanted = [&](const _tagGPSMapMarker& m) {
    return (excludedTypes & TypeBit(m.type)) == 0;
  };
  const CAutoLock guard(&store_->lock);
  Export(store_->Select(isWanted), ids, count,
         [](const _tagGPSMapMarkerEx& from, int& id) { id = from.marker.id; });
}

void CVMgrMyMapInfomation::GetAllMyMapMarkerExFormType(int** ids, int& count, const int* types,
                                                       int typeCount) {
  if (types == nullptr) return GetAllMyMapMarkerEx(ids, count, 0);
  uint32_t wanted = 0;
  // A negative count is taken as 0. No type is wanted then, and the result is empty, unlike with
  // null types.
  for (const int type : std::span(types, std::max(typeCount, 0))) wanted |= TypeBit(type);
  // Types 2 and 5 give the wanted bits 0x24, so 0xFFFFFFDB is excluded. Types that share a bit
  // with a wanted one come along.
  GetAllMyMapMarkerEx(ids, count, static_cast<int>(~wanted));
}

int CVMgrMyMapInfomation::SearchMarker(LPCWSTR text, _tagGPSMapMarker** markers, int& count) {
  const CString wanted = CString(text).MakeUpper();
  // Takes its candidate by value, because MakeUpper changes the string in place.
  const auto isIn = [&](CString candidate) { return candidate.MakeUpper().Find(wanted) >= 0; };
  const auto matches = [&](const _tagGPSMapMarker& m) {
    // An empty search text matches every marker, up to the limit.
    return wanted.IsEmpty() || isIn(store_->Decoded(m.name)) || isIn(GetMarkerRemark(m)) ||
           isIn(GetMarkerType(m)) || isIn(GetMarkerTypeName(m.classId));
  };
  const CAutoLock guard(&store_->lock);
  Export(store_->Select(matches, kMaxSearchResults), markers, count, CopyRecord);
  return count;
}

void CVMgrMyMapInfomation::SetMapMarkerName(int id, LPCWSTR name) {
  const CAutoLock guard(&store_->lock);
  store_->names[id] = name;
}

void CVMgrMyMapInfomation::SetMapMarkerRemark(int id, LPCWSTR remark) {
  const CAutoLock guard(&store_->lock);
  store_->remarks[id] = remark;
}

CString CVMgrMyMapInfomation::GetMarkerName(int id) {
  CAutoLock guard(&store_->lock);
  // A stored marker comes first, then a name set for an id without a marker, and last the area
  // name.
  if (const _tagGPSMapMarkerEx* stored = store_->Find(id)) return GetMarkerName(stored->marker);
  if (store_->names.contains(id)) return store_->names.at(id);
  // The area name needs nothing from the store, so the lock is not held during the call into
  // CAdministrativeRegion.
  guard.Release();
  return AreaName(id);
}

CString CVMgrMyMapInfomation::GetMarkerName(const _tagGPSMapMarker& marker) {
  const CAutoLock guard(&store_->lock);
  return store_->TextOf(store_->names, marker.id, marker.name);
}

CString CVMgrMyMapInfomation::GetMarkerRemark(int id) {
  const CAutoLock guard(&store_->lock);
  const _tagGPSMapMarkerEx* stored = store_->Find(id);
  // Without a marker, an override is still found; failing that, an empty field is decoded. No area
  // is looked up here, unlike in GetMarkerName.
  return stored ? GetMarkerRemark(stored->marker) : store_->TextOf(store_->remarks, id, {});
}

CString CVMgrMyMapInfomation::GetMarkerRemark(const _tagGPSMapMarker& marker) {
  const CAutoLock guard(&store_->lock);
  return store_->TextOf(store_->remarks, marker.id, marker.remark);
}

CString CVMgrMyMapInfomation::GetMarkerType(int id) {
  int type = 0;
  // The type is copied out under the lock, and its text is then looked up without it.
  return FindMapMarkerType(id, type) ? GetMarkerTypeFromTypeID(type) : CString();
}

CString CVMgrMyMapInfomation::GetMarkerType(const _tagGPSMapMarker& marker) {
  return GetMarkerTypeFromTypeID(marker.type);
}

CString CVMgrMyMapInfomation::GetMarkerTypeFromTypeID(int type) {
  const TextId id = TypeText(type);
  return id == kNoText ? CString() : Text(id);
}

int CVMgrMyMapInfomation::GetMarkerTypeCount(int type) {
  const CAutoLock guard(&store_->lock);
  return store_->Count(type);
}

int CVMgrMyMapInfomation::GetMarkerTypeCount(const _tagGPSMapMarker& marker) {
  return GetMarkerTypeCount(marker.type);
}

int CVMgrMyMapInfomation::GetAdminRegionName(int id, CString& name) {
  // The caller's text is replaced even when no area is found.
  name = AreaName(id);
  return !name.IsEmpty();
}

int CVMgrMyMapInfomation::GetAdminRegionAreaName(int id, CString& name) {
  return GetAdminRegionName(id, name);
}

int CVMgrMyMapInfomation::GetCurMapJingWeiDu(const _tagGPSMapMarkerEx* marker, CString& longitudes,
                                             CString& latitudes) {
  if (marker == nullptr) return 0;
  CGpsConvert& converter = *CGpsConvert::GetInstance();
  const int targetType = converter.GetCurMapGPSType();

  // Guards the lists while they are read, as the marker may be one that the store owns.
  const CAutoLock guard(&store_->lock);
  const _tagGPSMapMarker& record = marker->marker;
  // Makes strings of the views, because ConvertStr is given C strings, which need a terminator.
  const auto list = [&](const char* owned, std::span<const char> field) {
    return std::string(record.HasLongLists() ? platform::ViewOf(owned) : FieldText(field));
  };
  // A marker of another map type is passed with the target's type as its source, so it counts as
  // being in the current map's coordinates already.
  converter.ConvertStr(
      CoordinateTypeOf(record, targetType), list(marker->longitudes, record.longitudes).c_str(),
      list(marker->latitudes, record.latitudes).c_str(), targetType, longitudes, latitudes);
  return 1;
}

int CVMgrMyMapInfomation::GetFormatUtf8() {
  const CAutoLock guard(&store_->lock);
  return store_->utf8;
}

void CVMgrMyMapInfomation::SetFormatUtf8(int utf8) {
  const CAutoLock guard(&store_->lock);
  store_->utf8 = utf8;
}
