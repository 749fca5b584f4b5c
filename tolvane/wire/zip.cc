#include "tolvane/wire/zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <new>
#include <optional>

#include "records/zip_headers.h"

namespace tolvane {
namespace {

constexpr size_t kEndSearchLength = 65535;
// Deflate cannot do better, so a larger claim is a lie that need not be given memory.
constexpr uint64_t kBestCompression = 1032;

struct Archive {
  ByteView bytes;  // from the archive's real start
  ZipEnd end;
};

struct Item {
  ZipItemInfo info;
  ByteView data;
};

std::optional<Archive> ZipOpenMemory(ByteView bytes) {
  const size_t searchStart = bytes.size() - std::min(bytes.size(), kEndSearchLength);
  const uint32_t signature = kZipEndSignature;
  const size_t found =
      BytesAsText(bytes.subspan(searchStart)).rfind(BytesAsText(BytesOf(signature)));
  if (found == std::string_view::npos) return std::nullopt;
  const size_t position = searchStart + found;

  ByteReader reader(bytes.subspan(position));
  const auto end = reader.Read<ZipEnd>();
  const uint64_t directoryEnd = uint64_t{end.directoryOffset} + end.directorySize;
  if (!reader.ok() || position == 0 || end.disk != 0 || end.directoryDisk != 0 ||
      end.entries != end.entriesOnDisk || position < directoryEnd) {
    return std::nullopt;
  }
  return Archive{bytes.subspan(position - static_cast<size_t>(directoryEnd)), end};
}

bool HeadersAgree(const ZipItemInfo& local, const ZipItemInfo& central) {
  const bool sizesAgree = local.crc == central.crc && local.size == central.size &&
                          local.compressedSize == central.compressedSize;
  return local.method == central.method && local.nameLength == central.nameLength &&
         (sizesAgree || (local.flags & kZipSizesFollowData) != 0);
}

std::optional<Item> OpenItem(const Archive& archive, const ZipEntry& entry) {
  ByteReader reader(archive.bytes);
  reader.Take(entry.localHeaderOffset);
  const auto local = reader.Read<ZipLocalHeader>();
  reader.Take(local.item.nameLength + local.item.extraLength);
  const ByteView data = reader.Take(entry.item.compressedSize);
  if (!reader.ok() || local.signature != kZipLocalSignature ||
      !HeadersAgree(local.item, entry.item)) {
    return std::nullopt;
  }
  return Item{entry.item, data};
}

std::optional<Item> ZipFindItem(const Archive& archive, std::string_view name) {
  ByteReader directory(archive.bytes);
  directory.Take(archive.end.directoryOffset);
  for (int index = 0; index < archive.end.entries; ++index) {
    const auto entry = directory.Read<ZipEntry>();
    const std::string_view entryName = BytesAsText(directory.Take(entry.item.nameLength));
    if (!directory.ok() || entry.signature != kZipEntrySignature) break;
    if (entryName == name) return OpenItem(archive, entry);
    directory.Take(entry.item.extraLength + entry.commentLength);
  }
  return std::nullopt;
}

bool Inflate(ByteView data, std::span<uint8_t> content) {
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = data.data();
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = content.data();
  stream.avail_out = static_cast<uInt>(content.size());
  const bool ended = inflate(&stream, Z_FINISH) == Z_STREAM_END;
  inflateEnd(&stream);
  return ended && stream.avail_out == 0;
}

bool ZipUnzipItem(const Item& item, std::span<uint8_t> content) {
  if (item.info.method == kZipStored && item.data.size() >= content.size()) {
    std::ranges::copy(item.data.first(content.size()), content.begin());
  } else if (item.info.method != kZipDeflated ||
             (!content.empty() && !Inflate(item.data, content))) {
    return false;
  }
  return crc32(0, content.data(), static_cast<uInt>(content.size())) == item.info.crc;
}

}  // namespace

bool ExtractZipItem(ByteView archive, std::string_view name, Bytes& block) try {
  const auto opened = ZipOpenMemory(archive);
  const auto item = opened ? ZipFindItem(*opened, name) : std::nullopt;
  if (!item || item->info.size > kLargestBlock ||
      item->info.size > item->data.size() * kBestCompression) {
    return false;
  }
  const size_t start = block.size();
  block.resize(start + item->info.size);
  const bool extracted = ZipUnzipItem(*item, std::span(block).subspan(start));
  if (!extracted) block.resize(start);
  return extracted;
} catch (const std::bad_alloc&) {
  return false;
}

}  // namespace tolvane
