// A rectangle of colours: the content of a bitmap or of one image of a list.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/posix/gdi.h"

namespace platform {

class Pixels {
 public:
  static constexpr int kMaxSide = 16384;
  static constexpr bool IsValidSize(int64_t width, int64_t height) {
    return width > 0 && width <= kMaxSide && height > 0 && height <= kMaxSide;
  }

  Pixels() = default;
  Pixels(int width, int height) : width_(width), height_(height), colors_(width * height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  // Outside, a read gives CLR_INVALID and a write is dropped.
  COLORREF At(int x, int y) const { return Contains(x, y) ? colors_[y * width_ + x] : CLR_INVALID; }
  void Set(int x, int y, COLORREF color) {
    if (Contains(x, y)) colors_[y * width_ + x] = color;
  }
  void Fill(const RECT& rect, COLORREF color) {
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, height_); ++y) {
      for (int x = std::max(rect.left, 0); x < std::min(rect.right, width_); ++x) Set(x, y, color);
    }
  }

 private:
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> colors_;
};

// Reads an uncompressed BMP file of 1, 4, 8, 24 or 32 bits a pixel. Alpha is ignored.
std::optional<Pixels> DecodeBmp(std::string_view file);

}  // namespace platform
