// The packets that follow the opening exchange on a TCP channel.
#pragma once

#include <optional>

#include "records/wire.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {

enum class PacketType {
  kKeepAlive = 6,
  kClose = 8,
  kEnd = 14,
  kError = 15,
  kData = 16,
  kUploadResult = 18,
  kSendResult = 19,
  kSendProgress = 20,
  kFtpLocation = 30,
};

struct DataPacketHeader {
  _tagStreamHeader stream;
  DataSubHeader sub;
};

// `length` counts the header.
_tagStreamHeader BuildStreamHeader(PacketType type, uint32_t length = sizeof(_tagStreamHeader));
DataPacketHeader BuildDataPacketHeader(size_t dataLength, uint32_t kind, uint32_t offset);
uint32_t GetStreamPacketLength(const _tagStreamHeader& header);

struct DataPacket {
  DataSubHeader header;
  ByteView data;
};

struct StreamPacket {
  // Nothing for another type, or when it is too short to be one.
  std::optional<DataPacket> AsData() const;

  PacketType type;
  ByteView payload;
};

// Cuts received bytes into whole packets, and skips what lies between them. A header that declares
// less than itself or more than kLargestBlock counts as such garbage. One thread at a time.
class CAVParse {
 public:
  // Calls `handle` with each packet that these bytes complete; a packet lives for that call. False
  // when memory runs out, after which the stream has a gap.
  template <class Handler>
  bool Feed(ByteView bytes, Handler handle) {
    if (!Append(bytes)) return false;
    while (const auto packet = NextPacket()) handle(*packet);
    Compact();
    return true;
  }

 private:
  bool Append(ByteView bytes);
  std::optional<StreamPacket> NextPacket();
  void Compact();

  Bytes buffer_;
  size_t consumed_ = 0;
};

}  // namespace tolvane
