// The MD5 digest of RFC 1321.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {

class CMd5 {
 public:
  CMd5() = default;
  explicit CMd5(std::string_view text) { Update(TextBytes(text)); }

  void Update(ByteView bytes);
  // From the file's position to its end, or to the first read that fails.
  void UpdateStream(platform::File& file);

  // Of all input so far; more may follow.
  std::array<uint8_t, 16> Digest() const;
  // 32 digits in lower case.
  std::string HexDigest() const;

 private:
  static constexpr size_t kBlockSize = 64;
  void Transform(ByteView block);

  std::array<uint32_t, 4> state_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  uint64_t byteCount_ = 0;
  std::array<uint8_t, kBlockSize> block_{};
};

inline std::string Md5HexOfText(std::string_view text) { return CMd5(text).HexDigest(); }
// How a password travels: an empty one stays empty.
inline std::string PasswordDigest(std::string_view password) {
  return password.empty() ? std::string() : Md5HexOfText(password);
}

}  // namespace tolvane
