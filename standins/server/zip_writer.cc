/*
 * Builds a ZIP archive in memory from a single item. The content is deflated or stored, then
 * framed by a local header, a directory entry and an end record. The two headers share one
 * ZipItemInfo, so they cannot disagree about sizes or checksum.
 */
#include "standins/server/zip_writer.h"

#define ZLIB_CONST
#include <zlib.h>

#include "records/zip_headers.h"
#include "standins/server/messages.h"

namespace standin {
namespace {

const Bytef* Raw(std::string_view bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

std::string Deflated(std::string_view content) {
  z_stream stream{};
  // Negative window bits make zlib write a raw deflate stream without its own header and trailer,
  // as ZIP requires.
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
  // The bound is large enough for the whole output, so one call with Z_FINISH completes the
  // stream.
  std::string packed(deflateBound(&stream, static_cast<uLong>(content.size())), 0);
  stream.next_in = Raw(content);
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

}  // namespace

std::string ZipArchive(std::string_view itemName, std::string_view content, bool deflate) {
  constexpr uint16_t kVersion = 20;
  const auto size = [](std::string_view bytes) { return static_cast<uint32_t>(bytes.size()); };
  const std::string data = deflate ? Deflated(content) : std::string(content);
  // The checksum is that of the unpacked content, whichever method is used.
  const ZipItemInfo item{.versionNeeded = kVersion,
                         .method = static_cast<uint16_t>(deflate ? kZipDeflated : kZipStored),
                         .crc = static_cast<uint32_t>(crc32(0, Raw(content), size(content))),
                         .compressedSize = size(data),
                         .size = size(content),
                         .nameLength = static_cast<uint16_t>(itemName.size())};
  const std::string local =
      BytesOf(ZipLocalHeader{kZipLocalSignature, item}).append(itemName) + data;
  const std::string directory =
      BytesOf(ZipEntry{kZipEntrySignature, kVersion, item}).append(itemName);
  // The directory starts right behind the local part, so that part's size is its offset.
  return local + directory +
         BytesOf(ZipEnd{kZipEndSignature, 0, 0, 1, 1, size(directory), size(local)});
}

}  // namespace standin
