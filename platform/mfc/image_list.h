// CImageList: owns a list of images of one size. For the thread of the controls that show it.
#pragma once

#include <utility>

#include "platform/mfc/gdi_objects.h"

class CImageList : public CObject {
 public:
  CImageList() = default;
  ~CImageList() override { DeleteImageList(); }

  BOOL Create(int width, int height, UINT flags, int initial, int grow) {
    DeleteImageList();
    m_hImageList = ImageList_Create(width, height, flags, initial, grow);
    return m_hImageList != nullptr;
  }
  BOOL DeleteImageList() {
    return m_hImageList && ImageList_Destroy(std::exchange(m_hImageList, nullptr));
  }
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }

  // Copies the bitmap; its pixels in the mask colour become transparent. The new index, or -1.
  int Add(CBitmap* bitmap, COLORREF mask) {
    return ImageList_AddMasked(m_hImageList, *bitmap, mask);
  }
  BOOL Remove(int index) { return ImageList_Remove(m_hImageList, index); }
  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }

  HIMAGELIST m_hImageList = nullptr;
};
