#include "tolvane/wire/net_header.h"

#include "records/field_text.h"

namespace tolvane {
namespace {

constexpr char kMark = '#';
constexpr uint8_t kProtocol = 0x08;

bool IsOurs(const _tagNetHeader& header) {
  return header.mark == kMark && header.protocol == kProtocol;
}

}  // namespace

_tagNetHeader BuildNetHeader(const Request& request) {
  _tagNetHeader header{
      .mark = kMark,
      .protocol = kProtocol,
      .sequence = request.sequence,
      .mainCommand = request.command.main,
      .subCommand = request.command.sub,
      .totalLength = static_cast<uint32_t>(kNetHeaderSize + request.payload.size())};
  SetFieldText(header.session, request.session);
  return header;
}

Bytes BuildRequest(const Request& request) {
  return ByteWriter().Record(BuildNetHeader(request)).Raw(request.payload).bytes();
}

bool CheckReplyHeader(const _tagNetHeader& header, Command request) {
  return IsOurs(header) && CommandOf(header) == request.Answer();
}

bool CheckNetHeaderLength(const _tagNetHeader& header, size_t received) {
  return IsOurs(header) && received >= kNetHeaderSize && header.totalLength == received;
}

std::optional<size_t> DeclaredPayloadSize(const _tagNetHeader& header) {
  if (header.totalLength < kNetHeaderSize || header.totalLength > kLargestBlock)
    return std::nullopt;
  return header.totalLength - kNetHeaderSize;
}

}  // namespace tolvane
