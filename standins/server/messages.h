// What the stand-in server receives and sends. It shares no code with the client, so that they
// cannot share a mistake. Bytes are held in strings.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

template <class T>
std::string BytesOf(const T& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Zero where the bytes end.
template <class T>
T RecordAt(std::string_view bytes, size_t offset = 0) {
  T record{};
  bytes.substr(std::min(offset, bytes.size()))
      .copy(reinterpret_cast<char*>(&record), sizeof record);
  return record;
}

inline std::string Int(int32_t value) { return BytesOf(value); }
inline std::string Word(uint16_t value) { return BytesOf(value); }
inline std::string Zeros(size_t count) { return std::string(count, 0); }
// The text, filled up with zeros.
inline std::string Field(std::string text, size_t size) {
  text.resize(size);
  return text;
}

struct Command {
  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the code that the compiler generates.
  auto operator<=>(const Command&) const = default;

  int main;
  int sub;
};

// Stands for an HTTP request, whose payload is its whole text and whose answer is its stream.
inline constexpr Command kHttp{-1, -1};

struct Request {
  Command command;
  uint16_t sequence = 0;
  std::string session;
  std::string header;
  std::string payload;
};

struct Answer {
  enum class Ending { kStayOpen, kClose, kReset };

  uint8_t result = 0;
  std::string payload;
  // What follows the reply on a TCP connection.
  std::string stream;
  // What follows when the client's upload has ended.
  std::optional<std::string> afterUpload;

  // Ways to go wrong. Positions count from the start of the reply's header.
  std::optional<uint32_t> declaredLength;
  std::optional<size_t> corruptAt;
  size_t cutAt = std::string::npos;
  bool byteByByte = false;
  Ending ending = Ending::kStayOpen;
  std::optional<size_t> breakUploadAt;  // the connection is reset once this much is stored
  bool holdsUpload = false;             // nothing of the channel is read until ReleaseUploads
  bool echoesKeepAlives = false;        // each keep-alive on the channel is sent back
  uint32_t fromAddress = 0;             // a datagram comes from this other loopback address
};

inline Answer Silence() { return {.cutAt = 0}; }

// A header and its payload.
std::string Message(Command command, uint16_t sequence, uint8_t result, std::string_view payload);
// The bytes that go out for an answer.
std::string WireForm(const Request& request, const Answer& answer);

namespace packet {
inline constexpr int kKeepAlive = 6;
inline constexpr int kClose = 8;
inline constexpr int kEnd = 14;
inline constexpr int kError = 15;
inline constexpr int kData = 16;
inline constexpr int kUploadResult = 18;
inline constexpr int kSendResult = 19;
inline constexpr int kProgress = 20;
inline constexpr int kFtpLocation = 30;
}  // namespace packet

std::string Packet(int type, std::string_view payload = {});
inline std::string DataPacket(int kind, std::string_view data, int offset = 0) {
  return Packet(packet::kData, Int(offset) + Int(kind) + std::string(data));
}

}  // namespace standin
