#include "standins/server/connection.h"

#include "platform/text.h"
#include "records/field_text.h"
#include "records/wire.h"

namespace standin {

using platform::Socket;

Request ParseRequest(std::string_view bytes) {
  const auto header = RecordAt<_tagNetHeader>(bytes);
  const std::string_view head = bytes.substr(0, sizeof header);
  return {{header.mainCommand, header.subCommand},
          header.sequence,
          std::string(FieldText(header.session)),
          std::string(head),
          std::string(bytes.substr(head.size()))};
}

std::optional<Request> Connection::ReadRequest() {
  if (!Fill(sizeof(_tagNetHeader))) return std::nullopt;
  const auto header = RecordAt<_tagNetHeader>(Unread());
  if (header.mark != '#') return ReadHttpRequest();
  if (!Fill(header.totalLength)) return std::nullopt;
  return ParseRequest(Take(header.totalLength));
}

std::optional<Request> Connection::ReadHttpRequest() {
  constexpr std::string_view kHeadEnd = "\r\n\r\n";
  constexpr std::string_view kLength = "Content-Length:";
  while (Unread().find(kHeadEnd) == std::string_view::npos) {
    if (!Fill(Unread().size() + 1)) return std::nullopt;
  }
  const std::string_view head = Unread().substr(0, Unread().find(kHeadEnd) + kHeadEnd.size());
  const size_t at = head.find(kLength);
  const size_t size =
      head.size() + (at != head.npos ? platform::ToInt(head.substr(at + kLength.size())) : 0);
  if (!Fill(size)) return std::nullopt;
  return Request{.command = kHttp, .payload = std::string(Take(size))};
}

std::optional<Connection::ReceivedPacket> Connection::ReadPacket() {
  // The client sends only the short form.
  if (!Fill(sizeof(_tagStreamHeader))) return std::nullopt;
  const auto header = RecordAt<_tagStreamHeader>(Unread());
  if (!Unread().starts_with("@@@dc") || header.lengthLow < sizeof header ||
      !Fill(header.lengthLow)) {
    return std::nullopt;
  }
  return ReceivedPacket{header.type, Take(header.lengthLow).substr(sizeof header)};
}

void Connection::Send(std::string_view bytes) {
  const std::lock_guard lock(sendMutex_);
  while (!bytes.empty() && !stopping_) {
    const int sent = socket_.Send({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (sent == Socket::kBroken) return;
    if (sent == 0) socket_.Poll(Socket::Ready::kToSend, kStopCheckMs);
    bytes.remove_prefix(sent);
  }
}

void Connection::Reset() {
  const std::lock_guard lock(sendMutex_);
  socket_.Reset();
}

bool Connection::Fill(size_t count) {
  uint8_t buffer[1 << 16];
  while (Unread().size() < count && !stopping_) {
    received_.erase(0, std::exchange(readCount_, 0));
    const int got = socket_.Receive(buffer);
    if (got == Socket::kBroken) return false;
    if (got == 0) socket_.Poll(Socket::Ready::kToReceive, kStopCheckMs);
    received_.append(reinterpret_cast<const char*>(buffer), got);
  }
  return !stopping_;
}

std::string_view Connection::Take(size_t count) {
  const std::string_view taken = Unread().substr(0, count);
  readCount_ += count;
  return taken;
}

}  // namespace standin
