// The BMP files on which Wine is no judge: it loads damaged ones, and top-down ones as black.

#include <gtest/gtest.h>

#include "platform/posix/pixels.h"
#include "tests/support/canvas.h"

namespace {

using namespace std::string_view_literals;

TEST(BmpFileTest, ReadsATopDownFileButNoPartOfIt) {
  const std::string file = BmpFile(1, -2, 24, "\3\2\1\0\6\5\4\0"sv);
  const auto pixels = platform::DecodeBmp(file);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->At(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(pixels->At(0, 1), RGB(4, 5, 6));
  for (size_t size = 0; size < file.size(); ++size) {
    EXPECT_FALSE(platform::DecodeBmp(file.substr(0, size))) << size;
  }
}

TEST(BmpFileTest, RefusesImpossibleSizes) {
  for (const auto& [width, height] : {std::pair{-1, 1}, {1, 0}, {1, INT32_MIN}, {INT32_MAX, 1}}) {
    EXPECT_FALSE(platform::DecodeBmp(BmpFile(width, height, 24, "\0\0\0\0"sv))) << width;
  }
}

}  // namespace
