#include "tolvane/wire/stream.h"

#include <new>

namespace tolvane {
namespace {

constexpr std::string_view kMarker = "@@@";
constexpr size_t kHeaderSize = sizeof(_tagStreamHeader);

}  // namespace

_tagStreamHeader BuildStreamHeader(PacketType type, uint32_t length) {
  _tagStreamHeader header{{'@', '@', '@'}, {'d', 'c'}};
  header.type = static_cast<uint8_t>(type);
  header.shortForm = length <= UINT16_MAX ? 1 : 0;
  header.lengthLow = static_cast<uint16_t>(length);
  if (header.shortForm == 0) {
    header.lengthHigh[0] = static_cast<uint8_t>(length >> 16);
    header.lengthHigh[1] = static_cast<uint8_t>(length >> 24);
  }
  return header;
}

DataPacketHeader BuildDataPacketHeader(size_t dataLength, uint32_t kind, uint32_t offset) {
  const auto length = static_cast<uint32_t>(sizeof(DataPacketHeader) + dataLength);
  return {BuildStreamHeader(PacketType::kData, length), {offset, kind}};
}

uint32_t GetStreamPacketLength(const _tagStreamHeader& header) {
  if (header.shortForm != 0) return header.lengthLow;
  return uint32_t{header.lengthHigh[1]} << 24 | header.lengthHigh[0] << 16 | header.lengthLow;
}

std::optional<DataPacket> StreamPacket::AsData() const {
  ByteReader reader(payload);
  const auto header = reader.Read<DataSubHeader>();
  if (type != PacketType::kData || !reader.ok()) return std::nullopt;
  return DataPacket{header, reader.rest()};
}

bool CAVParse::Append(ByteView bytes) try {
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

std::optional<StreamPacket> CAVParse::NextPacket() {
  for (; buffer_.size() - consumed_ >= kHeaderSize; ++consumed_) {
    const ByteView rest = ByteView(buffer_).subspan(consumed_);
    if (!BytesAsText(rest).starts_with(kMarker)) continue;
    const auto header = Padded<_tagStreamHeader>(rest);
    const size_t length = GetStreamPacketLength(header);
    if (length < kHeaderSize || length > kLargestBlock) continue;
    if (length > rest.size()) break;
    consumed_ += length;
    return StreamPacket{static_cast<PacketType>(header.type),
                        rest.first(length).subspan(kHeaderSize)};
  }
  return std::nullopt;
}

void CAVParse::Compact() {
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<ptrdiff_t>(consumed_));
  consumed_ = 0;
}

}  // namespace tolvane
