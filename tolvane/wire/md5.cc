#include "tolvane/wire/md5.h"

#include <utility>

#include "platform/format.h"

namespace tolvane {
namespace {

using State = std::array<uint32_t, 4>;
using Words = std::array<uint32_t, 16>;

// The integer part of 2^32 * |sin(step + 1)|.
constexpr uint32_t kSines[] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The four words change roles with every step; as templates, the steps need no moves for that.
template <size_t kStep>
[[gnu::always_inline]] inline void Step(State& s, const Words& words) {
  constexpr size_t kRound = kStep / 16;
  constexpr size_t kWordOfRound[] = {kStep, 5 * kStep + 1, 3 * kStep + 5, 7 * kStep};
  uint32_t& a = s[(64 - kStep) % 4];
  const uint32_t b = s[(65 - kStep) % 4];
  const uint32_t c = s[(66 - kStep) % 4];
  const uint32_t d = s[(67 - kStep) % 4];

  a += words[kWordOfRound[kRound] % 16] + kSines[kStep];
  if constexpr (kRound == 0) a += d ^ (b & (c ^ d));
  if constexpr (kRound == 1) a += (c & ~d) + (b & d);
  if constexpr (kRound == 2) a += b ^ (c ^ d);
  if constexpr (kRound == 3) a += c ^ (b | ~d);
  a = b + std::rotl(a, kShifts[kRound][kStep % 4]);
}

template <size_t... kSteps>
State Mixed(State state, const Words& words, std::index_sequence<kSteps...>) {
  (Step<kSteps>(state, words), ...);
  return state;
}

}  // namespace

void CMd5::Transform(ByteView block) {
  const State mixed = Mixed(state_, Padded<Words>(block), std::make_index_sequence<64>());
  for (size_t index = 0; index < state_.size(); ++index) state_[index] += mixed[index];
}

void CMd5::Update(ByteView bytes) {
  while (!bytes.empty()) {
    const size_t held = byteCount_ % kBlockSize;
    const ByteView piece = bytes.first(std::min(kBlockSize - held, bytes.size()));
    if (piece.size() == kBlockSize) {
      Transform(piece);
    } else {
      std::ranges::copy(piece, block_.begin() + held);
      if (held + piece.size() == kBlockSize) Transform(block_);
    }
    byteCount_ += piece.size();
    bytes = bytes.subspan(piece.size());
  }
}

void CMd5::UpdateStream(platform::File& file) {
  Bytes buffer(size_t{64} << 10);
  while (const size_t count = file.Read(buffer.data(), buffer.size()).value_or(0)) {
    Update(ByteView(buffer).first(count));
  }
}

std::array<uint8_t, 16> CMd5::Digest() const {
  constexpr uint8_t kPadding[kBlockSize] = {0x80};
  const uint64_t bitCount = byteCount_ * 8;
  CMd5 finished = *this;
  finished.Update(
      {kPadding, kBlockSize - static_cast<size_t>((byteCount_ + sizeof bitCount) % kBlockSize)});
  finished.Update(BytesOf(bitCount));
  return std::bit_cast<std::array<uint8_t, 16>>(finished.state_);
}

std::string CMd5::HexDigest() const {
  std::string digits;
  for (const uint8_t byte : Digest()) digits += platform::Sprintf("%02x", byte);
  return digits;
}

}  // namespace tolvane
