/*
 * Checks bitmap loading, image lists and the count of GDI objects. Bitmaps are built as bytes,
 * written to a file and loaded from there, then judged by single pixels of what was drawn or
 * selected.
 */
#include <gtest/gtest.h>

#include "platform/mfc/image_list.h"
#include "tests/support/canvas.h"
#include "tests/support/files.h"

namespace {

using namespace std::string_view_literals;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Blue, red and white.
constexpr auto kPalette =
    "\xFF\0\0\0"
    "\0\0\xFF\0"
    "\xFF\xFF\xFF\0"sv;

// The folder can go on return because the loaded bitmap no longer needs its file. A failed load
// gives a null handle, which Attach answers with false.
bool Load(CBitmap& bitmap, std::string_view bytes) {
  const test_files::TempFolder folder;
  const WString path = folder / _T("image.bmp");
  test_files::Write(path, bytes);
  return bitmap.Attach(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

// Rows are stored bottom up, so the second one is the top, and each is padded to four bytes: at 24
// bits, 6 + 2. In the 1-bit file 0x80 sets the leftmost pixel to palette entry 1, red.
TEST(GdiTest, LoadsBitmapsOfEveryDepth) {
  // Each is red at the top left, and blue elsewhere.
  const std::string files[] = {
      BmpFile(2, 2, 1,
              "\0\0\0\0"
              "\x80\0\0\0"sv,
              kPalette.substr(0, 8)),
      BmpFile(2, 2, 4,
              "\0\0\0\0"
              "\x10\0\0\0"sv,
              kPalette),
      BmpFile(2, 2, 8,
              "\0\0\0\0"
              "\1\0\0\0"sv,
              kPalette),
      BmpFile(2, 2, 24,
              "\xFF\0\0\xFF\0\0\0\0"
              "\0\0\xFF\xFF\0\0\0\0"sv),
      BmpFile(2, 2, 32,
              "\xFF\0\0\0\xFF\0\0\0"
              "\0\0\xFF\0\xFF\0\0\0"sv),
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(&file - files);
    CBitmap bitmap;
    ASSERT_TRUE(Load(bitmap, file));
    const platform::MemoryDc dc;
    // Declared last, so the bitmap is deselected before it and the DC are destroyed.
    const platform::ScopedSelection selection(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
    EXPECT_EQ(GetPixel(dc, 1, 0), kBlue);
    EXPECT_EQ(GetPixel(dc, 0, 1), kBlue);
    EXPECT_EQ(GetPixel(dc, 2, 0), CLR_INVALID);
  }
}

TEST(GdiTest, RefusesWhatIsNoBitmap) {
  const std::string good = BmpFile(1, 1, 24, "\0\0\0\0"sv);
  CBitmap bitmap;
  EXPECT_TRUE(Load(bitmap, good));
  EXPECT_FALSE(Load(bitmap, ""));
  // Ten bytes end inside the 14-byte file header.
  EXPECT_FALSE(Load(bitmap, good.substr(0, 10)));
  EXPECT_FALSE(Load(bitmap, "XX" + good.substr(2)));
}

TEST(GdiTest, ImageListCutsAStripAndMasksIt) {
  CImageList list;
  ASSERT_TRUE(list.Create(2, 1, ILC_COLOR24 | ILC_MASK, 0, 1));
  CBitmap strip;
  // Cut into pairs, this is red and white, then white and blue. White is the mask colour, so each
  // image keeps one visible pixel: blue lands at 0 + 1 and red at 2 + 0.
  ASSERT_TRUE(Load(strip, BmpFile(4, 1, 8, "\1\2\2\0"sv, kPalette)));
  EXPECT_EQ(list.Add(&strip, kWhite), 0);
  ASSERT_EQ(list.GetImageCount(), 2);

  const Canvas canvas(4, 1);
  ImageList_Draw(list.GetSafeHandle(), 1, canvas, 0, 0, ILD_TRANSPARENT);
  ImageList_Draw(list.GetSafeHandle(), 0, canvas, 2, 0, ILD_TRANSPARENT);
  EXPECT_EQ(canvas.Sketch(), ".##.\n");
  EXPECT_EQ(canvas.At(1, 0), kBlue);
  EXPECT_EQ(canvas.At(2, 0), kRed);
}

TEST(GdiTest, CountsLiveObjects) {
  // Lives through both counts, so objects created on first use do not upset them.
  const Canvas warmUp(1, 1);
  const int before = platform::CountGdiObjects();
  {
    const CPen pen(PS_SOLID, 1, kRed);
    const CBrush brush(kRed);
    EXPECT_EQ(platform::CountGdiObjects(), before + 2);
  }
  EXPECT_EQ(platform::CountGdiObjects(), before);
}

}  // namespace
