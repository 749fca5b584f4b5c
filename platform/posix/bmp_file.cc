#include <cstdlib>
#include <cstring>

#include "platform/posix/pixels.h"

namespace platform {
namespace {

struct [[gnu::packed]] BmpHeader {
  char magic[2];
  uint32_t fileSize;
  uint32_t reserved;
  uint32_t pixelsOffset;

  uint32_t infoSize;  // from here to the palette
  int32_t width;
  int32_t height;  // negative when the top row comes first
  uint16_t planes;
  uint16_t depth;
  uint32_t compression;
  uint32_t pixelsSize;
  int32_t resolution[2];
  uint32_t paletteSize;
  uint32_t importantColors;
};
static_assert(sizeof(BmpHeader) == 54);

constexpr size_t kInfoOffset = offsetof(BmpHeader, infoSize);
constexpr size_t kPaletteEntrySize = 4;

bool IsSupported(const BmpHeader& header) {
  const int depth = header.depth;
  return std::string_view(header.magic, 2) == "BM" &&
         kInfoOffset + header.infoSize >= sizeof header && header.compression == 0 &&
         (depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32);
}

// Stored as blue, green, red. Black when it lies outside.
COLORREF ColorAt(std::string_view bytes, size_t offset) {
  if (offset + 3 > bytes.size()) return 0;
  return RGB(bytes[offset + 2], bytes[offset + 1], bytes[offset]);
}

COLORREF PixelOf(std::string_view row, int x, int depth, std::string_view palette) {
  const int bit = x * depth;
  if (depth > 8) return ColorAt(row, bit / 8);
  const int index = (static_cast<BYTE>(row[bit / 8]) >> (8 - depth - bit % 8)) & ((1 << depth) - 1);
  return ColorAt(palette, index * kPaletteEntrySize);
}

}  // namespace

std::optional<Pixels> DecodeBmp(std::string_view file) {
  BmpHeader header;
  if (file.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, file.data(), sizeof header);
  const int64_t height = std::abs(int64_t{header.height});
  if (!IsSupported(header) || !Pixels::IsValidSize(header.width, height)) return std::nullopt;

  const size_t rowSize = (header.width * header.depth + 31) / 32 * 4;
  const size_t paletteOffset = kInfoOffset + header.infoSize;
  if (paletteOffset > header.pixelsOffset || header.pixelsOffset + rowSize * height > file.size()) {
    return std::nullopt;
  }
  const std::string_view palette = file.substr(paletteOffset, header.pixelsOffset - paletteOffset);

  Pixels pixels(header.width, static_cast<int>(height));
  for (int y = 0; y < height; ++y) {
    const size_t stored = header.height < 0 ? y : height - 1 - y;
    const std::string_view row = file.substr(header.pixelsOffset + stored * rowSize, rowSize);
    for (int x = 0; x < header.width; ++x) pixels.Set(x, y, PixelOf(row, x, header.depth, palette));
  }
  return pixels;
}

}  // namespace platform
