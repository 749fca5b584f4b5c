// The BMP files on which Wine is no judge: it loads truncated ones, and top-down ones as black.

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

}  // namespace
