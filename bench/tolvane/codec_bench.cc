#define ZLIB_CONST
#include <zlib.h>

#include <cstdlib>
#include <memory>

#include "bench/support/ratio.h"
#include "bench/tolvane/large_file.h"
#include "records/zip_headers.h"
#include "standins/server/fleet.h"
#include "standins/server/zip_writer.h"
#include "tolvane/wire/md5.h"
#include "tolvane/wire/zip.h"

namespace {

using namespace tolvane;

constexpr std::string_view kItem = "Device";

ByteView Archive() {
  static const std::string archive =
      standin::ZipArchive(kItem, standin::Fleet(20'000).V7List(false));
  return TextBytes(archive);
}

void Extract(benchmark::State& state) {
  const ByteView archive = Archive();
  for (auto _ : state) {
    Bytes block;
    if (!ExtractZipItem(archive, kItem, block)) state.SkipWithError("not extracted");
  }
}

void InflateAndCrc(benchmark::State& state) {
  const ZipItemInfo item = Padded<ZipLocalHeader>(Archive()).item;
  for (auto _ : state) {
    const auto content = std::make_unique_for_overwrite<uint8_t[]>(item.size);
    z_stream stream{.next_in = &Archive()[sizeof(ZipLocalHeader) + kItem.size()],
                    .avail_in = item.compressedSize,
                    .next_out = content.get(),
                    .avail_out = item.size};
    inflateInit2(&stream, -MAX_WBITS);
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (crc32(0, content.get(), item.size) != item.crc) state.SkipWithError("not inflated");
  }
}

void Digest(benchmark::State& state) {
  const WString& path = LargeFile();
  for (auto _ : state) {
    platform::File file(path.c_str(), platform::File::Mode::kRead);
    CMd5 md5;
    md5.UpdateStream(file);
    benchmark::DoNotOptimize(md5.Digest());
  }
}

void Md5sum(benchmark::State& state) {
  const std::string command =
      "md5sum '" + platform::Encode(CP_UTF8, platform::SystemPath(LargeFile())) + "' >/dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("md5sum failed");
  }
}

const bench::Ratio kZip("zip-extract", 1.2, Extract, InflateAndCrc);
const bench::Ratio kMd5("md5", 1.3, Digest, Md5sum);

}  // namespace
