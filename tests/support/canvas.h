// A bitmap to draw on and read back, and BMP files to load.
#pragma once

#include <string>
#include <string_view>

#include "platform/device_context.h"
#include "platform/mfc/gdi_objects.h"

class Canvas {
 public:
  // The colour of what was never painted.
  static constexpr COLORREF kBare = RGB(1, 200, 3);

  Canvas(int width, int height) : area_{0, 0, width, height} {
    bitmap_.Attach(CreateCompatibleBitmap(platform::ScreenDc(), width, height));
    SelectObject(dc_, bitmap_);
    Clear();
  }

  operator HDC() const { return dc_; }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
  void Clear() { FillRect(dc_, &area_, CBrush(kBare)); }

  // A line for each row: '.' where it is bare, '#' where it is painted.
  std::string Sketch() const {
    std::string sketch;
    for (int y = 0; y < area_.bottom; ++y) {
      for (int x = 0; x < area_.right; ++x) sketch += At(x, y) == kBare ? '.' : '#';
      sketch += '\n';
    }
    return sketch;
  }

 private:
  const RECT area_;
  CBitmap bitmap_;  // outlives the device context that has it selected
  platform::MemoryDc dc_;
};

// `rows` are as stored: padded to four bytes, and from the bottom up unless the height is negative.
inline std::string BmpFile(int width, int height, int depth, std::string_view rows,
                           std::string_view palette = {}) {
  constexpr int kHeaderSize = 54;
  const int offset = kHeaderSize + static_cast<int>(palette.size());
  const int size = static_cast<int>(rows.size());
  const int colors = static_cast<int>(palette.size()) / 4;
  const int32_t fields[] = {offset + size, 0, offset, 40,     width, height, 1 | depth << 16, 0,
                            size,          0, 0,      colors, 0};
  std::string file = "BM";
  return file.append(reinterpret_cast<const char*>(fields), sizeof fields)
      .append(palette)
      .append(rows);
}
