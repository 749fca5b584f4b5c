/*
 * Keeps a list of equally sized images and draws them into the bitmap of a device context. Adding
 * cuts a wide bitmap into images and replaces the mask colour with CLR_INVALID, and drawing skips
 * those pixels, so no separate mask is stored. An image is known by its position in the vector.
 * The lists are not part of the count of live drawing objects.
 */
#include "platform/posix/gdi_state.h"

using platform::Pixels;

struct platform::ImageList {
  bool Has(int index) const { return index >= 0 && index < std::ssize(images); }

  int width;
  int height;
  std::vector<Pixels> images;  // CLR_INVALID where they are transparent
};

HIMAGELIST ImageList_Create(int width, int height, UINT /*flags*/, int /*initial*/, int /*grow*/) {
  return Pixels::IsValidSize(width, height) ? new platform::ImageList{width, height} : nullptr;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  if (list == nullptr) return FALSE;
  delete list;
  return TRUE;
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask) {
  if (list == nullptr || bitmap == nullptr) return -1;
  const int first = ImageList_GetImageCount(list);
  // Only whole images are taken: a bitmap 50 pixels wide gives three of 16, and the last 2 columns
  // are ignored.
  for (int left = 0; left + list->width <= bitmap->pixels.width(); left += list->width) {
    // The reference stays valid while the image is filled, as nothing else is added meanwhile.
    Pixels& image = list->images.emplace_back(list->width, list->height);
    for (int y = 0; y < list->height; ++y) {
      for (int x = 0; x < list->width; ++x) {
        const COLORREF color = bitmap->pixels.At(left + x, y);
        image.Set(x, y, color == mask ? CLR_INVALID : color);
      }
    }
  }
  // The old count is a valid index only if at least one image was added.
  return list->Has(first) ? first : -1;
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
  if (list == nullptr || !list->Has(index)) return FALSE;
  // Later images move down by one, so indices above this one change.
  list->images.erase(list->images.begin() + index);
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) {
  return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height) {
  if (list == nullptr) return FALSE;
  *width = list->width;
  *height = list->height;
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int left, int top, UINT /*style*/) {
  if (list == nullptr || dc == nullptr || !list->Has(index)) return FALSE;
  for (int y = 0; y < list->height; ++y) {
    for (int x = 0; x < list->width; ++x) {
      const COLORREF color = list->images[index].At(x, y);
      // Skipped pixels keep what the bitmap already shows, whatever style is asked for.
      if (color != CLR_INVALID) dc->bitmap->pixels.Set(left + x, top + y, color);
    }
  }
  return TRUE;
}
