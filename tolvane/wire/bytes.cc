#include "tolvane/wire/bytes.h"

#include <stdexcept>

#include "platform/text.h"

namespace tolvane {

RecordList RecordList::FromHost(const void* first, int count, size_t size) {
  if (first == nullptr || count <= 0) return {{}, 0, size};
  if (static_cast<size_t>(count) > kLargestBlock / size) throw std::length_error("list too long");
  return {{static_cast<const uint8_t*>(first), count * size}, count, size};
}

RecordList ByteReader::Records(int32_t count, int64_t size) {
  if (count == 0) return {};
  // An empty record costs the reply no byte but the host a call: bounded by the bytes there are, a
  // damaged count cannot keep the host busy for hours.
  if (count < 0 || size < 0 || (size == 0 && static_cast<size_t>(count) > size_)) Fail();
  // Records of no bytes take none, and all of them lie where the reader stands.
  const ByteView bytes = Take(count * size);
  return ok_ ? RecordList{bytes, count, static_cast<size_t>(size)} : RecordList{};
}

ByteWriter& ByteWriter::Raw(ByteView bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

ByteWriter& ByteWriter::Zeros(size_t count) {
  bytes_.resize(bytes_.size() + count);
  return *this;
}

ByteWriter& ByteWriter::FullText(const char* text, size_t size) {
  const std::string_view kept = platform::ViewOf(text, static_cast<int>(size));
  return Raw(TextBytes(kept)).Zeros(size - kept.size());
}

}  // namespace tolvane
