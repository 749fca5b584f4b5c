/*
 * Replaces a marker's point lists in a fixed order: the new points are copied to strings, the old
 * lists are freed, and the points then go to new heap arrays or into the record.
 */
#include "merova/storage/marker_copy.h"

#include <string>
#include <utility>

#include "common/encoding.h"
#include "records/field_text.h"

namespace {

// Copied before the target changes, because the list may be the target's own.
std::string CopyOfList(const char* list) {
  return std::string(platform::ViewOf(list, kMapLineListSize - 1));
}

char* NewList(std::string_view points) {
  char* list = new char[points.size() + 1];
  platform::CopyText(points, list, points.size() + 1);
  return list;
}

}  // namespace

void CopyGPSMarkerEx(const _tagGPSMapMarkerEx* from, _tagGPSMapMarkerEx* to) {
  if (to == nullptr || from == to) return;
  // The record goes first, because the target's own HasLongLists then decides where the points are
  // put.
  if (from != nullptr) to->marker = from->marker;
  if (from != nullptr && from->marker.HasLongLists()) {
    CopyGPSMarkerEx(from->longitudes, from->latitudes, to);
  } else {
    // Here the points came along inside the record, so only the old lists have to go.
    ReleaseGPSMarkerEx(to);
  }
}

void CopyGPSMarkerEx(const char* longitudes, const char* latitudes, _tagGPSMapMarkerEx* to) {
  if (to == nullptr) return;
  const std::string newLongitudes = CopyOfList(longitudes);
  const std::string newLatitudes = CopyOfList(latitudes);
  ReleaseGPSMarkerEx(to);
  if (to->marker.HasLongLists()) {
    to->longitudes = NewList(newLongitudes);
    to->latitudes = NewList(newLatitudes);
  } else {
    SetFieldText(to->marker.longitudes, newLongitudes);
    SetFieldText(to->marker.latitudes, newLatitudes);
  }
}

void CopyGPSMarkerEx(LPCWSTR longitudes, LPCWSTR latitudes, _tagGPSMapMarkerEx* to) {
  // The converted strings are temporaries that live until this call returns.
  CopyGPSMarkerEx(WStringToAnsi(longitudes).c_str(), WStringToAnsi(latitudes).c_str(), to);
}

void ReleaseGPSMarkerEx(_tagGPSMapMarkerEx* marker) {
  if (marker == nullptr) return;
  // Leaves null behind, so a second release does nothing.
  delete[] std::exchange(marker->longitudes, nullptr);
  delete[] std::exchange(marker->latitudes, nullptr);
}
