// Reading outside bytes within their bounds, and building payloads. Integers are little-endian,
// as they are in memory.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tolvane {

static_assert(std::endian::native == std::endian::little);

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// No reply, stream packet, archive item or list is longer.
inline constexpr size_t kLargestBlock = size_t{512} << 20;
inline constexpr size_t kIdnoSize = 32;

inline ByteView TextBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view BytesAsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class T>
requires std::is_trivially_copyable_v<T> ByteView BytesOf(const T& record) {
  return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

// A record from as many bytes as there are; the rest of it is zero.
template <class T>
T Padded(ByteView bytes) {
  T record{};
  if (!bytes.empty()) std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

// A copy of a record of the host; all zero for null.
template <class T>
T HostRecord(const void* record) {
  return Padded<T>({static_cast<const uint8_t*>(record), record != nullptr ? sizeof(T) : 0});
}

// Records of one size that follow each other. They need not be aligned.
struct RecordList {
  // A list of the host. Null and a negative count give an empty one; an absurd size throws.
  static RecordList FromHost(const void* first, int count, size_t size);

  ByteView operator[](int32_t index) const { return bytes.subspan(index * size, size); }

  ByteView bytes;
  int32_t count = 0;
  size_t size = 0;
};

// Once a read does not fit, it and all later ones give zeros or nothing, and ok() is false.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : rest_(bytes), size_(bytes.size()) {}

  bool ok() const { return ok_; }
  ByteView rest() const { return rest_; }
  bool AtEnd() const { return rest_.empty(); }
  void Fail() {
    ok_ = false;
    rest_ = {};
  }

  // A negative size does not fit.
  ByteView Take(int64_t size) {
    if (size < 0 || size > std::ssize(rest_)) {
      Fail();
      return {};
    }
    const ByteView taken = rest_.first(static_cast<size_t>(size));
    rest_ = rest_.subspan(taken.size());
    return taken;
  }
  template <class T>
  T Read() {
    return Padded<T>(Take(sizeof(T)));
  }
  // Neither does a negative count or size. Records of size 0 are as many as the count, and empty;
  // more of them than the reader was given bytes in all do not fit either.
  RecordList Records(int32_t count, int64_t size);

 private:
  ByteView rest_;
  size_t size_;  // of all the bytes that the reader was given
  bool ok_ = true;
};

class ByteWriter {
 public:
  ByteWriter& Raw(ByteView bytes);
  template <class T>
  ByteWriter& Record(const T& record) {
    return Raw(BytesOf(record));
  }
  ByteWriter& Int(int32_t value) { return Record(value); }
  ByteWriter& Word(int value) { return Record(static_cast<uint16_t>(value)); }
  ByteWriter& Zeros(size_t count);
  // A record of the host; zeros for null.
  ByteWriter& Block(const void* record, size_t size) {
    return record != nullptr ? Raw({static_cast<const uint8_t*>(record), size}) : Zeros(size);
  }
  // A field of `size` bytes that ends with a zero. Null is empty.
  ByteWriter& Text(const char* text, size_t size) { return FullText(text, size - 1).Zeros(1); }
  // A field that the text may fill to its last byte.
  ByteWriter& FullText(const char* text, size_t size);
  // The count, then the records.
  ByteWriter& Counted(const RecordList& list) { return Int(list.count).Raw(list.bytes); }

  const Bytes& bytes() const { return bytes_; }
  operator ByteView() const { return bytes_; }

 private:
  Bytes bytes_;
};

}  // namespace tolvane
