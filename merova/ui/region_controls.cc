// The members of CAdministrativeRegion that fill the host's tree and list.

#include <map>

#include "merova/storage/administrative_region.h"
#include "merova/storage/local_database_mgr.h"
#include "merova/ui/list_cell.h"
#include "platform/mfc/tree_ctrl.h"

namespace {

enum Column { kId, kName, kLongitude, kLatitude };

// The values are the host's state images.
enum class Pick { kNone = 0, kPart = 2, kAll = 3 };

// What the children of an item make of it.
class PickSum {
 public:
  void Add(Pick child) {
    sum_ = empty_ || child == sum_ ? child : Pick::kPart;
    empty_ = false;
  }
  Pick value() const { return sum_; }

 private:
  bool empty_ = true;
  Pick sum_ = Pick::kNone;
};

HTREEITEM AddRegion(CTreeCtrl& tree, HTREEITEM parent, int id, LPCWSTR name) {
  const HTREEITEM item = tree.InsertItem(name, parent);
  tree.SetItemData(item, id);
  return item;
}

// An item that is not picked keeps the image that the control gave it.
Pick Show(CTreeCtrl& tree, HTREEITEM item, Pick pick) {
  if (pick != Pick::kNone) {
    tree.SetItemState(item, INDEXTOSTATEIMAGEMASK(static_cast<UINT>(pick)), TVIS_STATEIMAGEMASK);
  }
  return pick;
}

}  // namespace

void CAdministrativeRegion::InitTreeCtrlItem(CTreeCtrl& tree) {
  CLocalDatabaseMgr& databases = *CLocalDatabaseMgr::GetInstance();
  const HTREEITEM root = AddRegion(tree, TVI_ROOT, 0, _T("CHINA"));
  PickSum country;
  std::map<int, CString> provinces;
  databases.AR_GetProvinceData(provinces);
  for (const auto& [provinceId, provinceName] : provinces) {
    const HTREEITEM provinceItem = AddRegion(tree, root, provinceId, provinceName);
    PickSum province;
    std::map<int, CString> cities;
    databases.AR_GetCityData(provinceId, cities);
    for (const auto& [cityId, cityName] : cities) {
      const HTREEITEM cityItem = AddRegion(tree, provinceItem, cityId, cityName);
      province.Add(Show(tree, cityItem, IsSelCity(cityId) ? Pick::kAll : Pick::kNone));
    }
    country.Add(Show(tree, provinceItem, province.value()));
  }
  Show(tree, root, country.value());
  tree.Expand(root, TVE_EXPAND);
}

void CAdministrativeRegion::Getdispinfo(LVITEMW& cell) {
  const int area = GetAreaIDFromSelID(cell.iItem);
  if (!merova::WantsText(cell) || area <= 0) return;
  CString text;
  switch (cell.iSubItem) {
    case kId:
      text.Format(_T("%d"), area);
      break;
    case kName:
      text = GetName(area);
      break;
    case kLongitude:
      GetJingDu(area, text);
      break;
    case kLatitude:
      GetWeiDu(area, text);
      break;
  }
  merova::SetCellText(cell, text);
}
