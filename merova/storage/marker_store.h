// The user's map markers, kept in memory by id. Safe from any thread.
//
// Results are 1 for done or found, else 0. Arrays are in id order and for LIBCOMMON_Release; their
// count is always written.
#pragma once

#include <memory>

#include "merova/settings/static_object.h"
#include "merova/storage/marker_copy.h"
#include "platform/mfc/string.h"
#include "records/map_marker.h"

class CMgrMyMapInfomation;

DECLARE_SINGLETON(MEROVA_API, CVMgrMyMapInfomation);

class MEROVA_API CVMgrMyMapInfomation : public CStaticObject<CVMgrMyMapInfomation> {
 public:
  // Each stores a copy. A marker that it replaces takes its name and remark overrides with it.
  int AddMapMarker(const _tagGPSMapMarker& marker);
  // 0 for the stored marker itself.
  int AddMapMarkerEx(const _tagGPSMapMarkerEx& marker);
  int AddMapLine(const _tagGPSMapLine& line);
  void DelMapMarkerEx(int id);
  // The overrides stay.
  void DeleteAllMarker();

  int FindMapMarker(int id, _tagGPSMapMarker& marker);
  // The stored marker itself, valid until it is replaced or removed.
  int FindMapMarkerEx(int id, _tagGPSMapMarkerEx** marker);
  int FindMapMarkerEx(const char* name, _tagGPSMapMarkerEx** marker);
  int FindMapMarkerType(int id, int& type);
  // 1 for any marker, but only a line is written.
  int FindMapLine(int id, _tagGPSMapLine& line);
  // 0, with nothing written, for a marker that is no line.
  int MarkerExToLine(const _tagGPSMapMarkerEx& marker, _tagGPSMapLine& line);

  // Rectangles, polygons and circles.
  void GetAllMyMapMarker(_tagGPSMapMarker** markers, int& count);
  void GetAllMyMapPoint(_tagGPSMapMarker** markers, int& count);
  void GetAllMyMapLine(_tagGPSMapLine** lines, int& count);
  // The ids of the markers whose bit (type & 31) is clear in `excludedTypes`.
  void GetAllMyMapMarkerEx(int** ids, int& count, int excludedTypes);
  // The ids of the markers of these types; of all when `types` is null.
  void GetAllMyMapMarkerExFormType(int** ids, int& count, const int* types, int typeCount);
  // The first 501 whose name, remark, type or class contains the text, in any case. Returns the
  // count.
  int SearchMarker(LPCWSTR text, _tagGPSMapMarker** markers, int& count);

  // Texts that take the place of a record's own, whether or not the marker exists yet.
  void SetMapMarkerName(int id, LPCWSTR name);
  void SetMapMarkerRemark(int id, LPCWSTR remark);
  // An id that no marker has stands for an administrative area.
  CString GetMarkerName(int id);
  CString GetMarkerName(const _tagGPSMapMarker& marker);
  CString GetMarkerRemark(int id);
  CString GetMarkerRemark(const _tagGPSMapMarker& marker);
  CString GetMarkerType(int id);
  CString GetMarkerType(const _tagGPSMapMarker& marker);
  CString GetMarkerTypeFromTypeID(int type);
  // A type and its negative count as one.
  int GetMarkerTypeCount(int type);
  int GetMarkerTypeCount(const _tagGPSMapMarker& marker);
  // Both give the name of the administrative area that a marker id stands for.
  int GetAdminRegionName(int id, CString& name);
  int GetAdminRegionAreaName(int id, CString& name);

  // The marker's points in the coordinates of the current map; 0 for a null marker.
  int GetCurMapJingWeiDu(const _tagGPSMapMarkerEx* marker, CString& longitudes, CString& latitudes);

  // Whether names and remarks are UTF-8. At first they are in the ANSI code page.
  int GetFormatUtf8();
  void SetFormatUtf8(int utf8);

 private:
  friend class CStaticObject<CVMgrMyMapInfomation>;
  CVMgrMyMapInfomation();
  virtual ~CVMgrMyMapInfomation();

  const std::unique_ptr<CMgrMyMapInfomation> store_;
};
