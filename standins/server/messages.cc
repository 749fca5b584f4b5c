#include "standins/server/messages.h"

#include "records/wire.h"

namespace standin {

std::string Message(Command command, uint16_t sequence, uint8_t result, std::string_view payload) {
  const _tagNetHeader header{'#',
                             8,
                             sequence,
                             result,
                             static_cast<uint8_t>(command.main),
                             static_cast<uint16_t>(command.sub),
                             static_cast<uint32_t>(sizeof header + payload.size())};
  return BytesOf(header).append(payload);
}

std::string WireForm(const Request& request, const Answer& answer) {
  std::string bytes;
  if (request.command != kHttp) {
    bytes = Message({request.command.main, request.command.sub + 1}, request.sequence,
                    answer.result, answer.payload);
  }
  if (answer.declaredLength) {
    bytes.replace(offsetof(_tagNetHeader, totalLength), sizeof(uint32_t),
                  BytesOf(*answer.declaredLength));
  }
  bytes += answer.stream;
  if (answer.corruptAt) bytes.at(*answer.corruptAt) ^= 0x55;
  bytes.resize(std::min(bytes.size(), answer.cutAt));
  return bytes;
}

std::string Packet(int type, std::string_view payload) {
  constexpr int kShortForm = 0x40;
  const size_t length = sizeof(_tagStreamHeader) + payload.size();
  const std::string middle =
      length <= UINT16_MAX ? std::string("dc") + static_cast<char>(type | kShortForm)
                           : Word(static_cast<uint16_t>(length >> 16)) + static_cast<char>(type);
  return ("@@@" + middle + Word(static_cast<uint16_t>(length))).append(payload);
}

}  // namespace standin
