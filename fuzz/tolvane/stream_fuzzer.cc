// The stream reader, and everything that takes its packets. The first byte is the size of a read.

#include "fuzz/tolvane/touch.h"
#include "records/track_point.h"
#include "tolvane/query/queries.h"
#include "tolvane/transfer/data_recv.h"
#include "tolvane/transfer/uploads.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CIVehiTrack track;
  track.onRecord.function = [](const void* point, void*) {
    Touch(point, sizeof(_tagGPSTrackPoint));
  };
  track.onCountRecord.function = [](const void* count, void*) { Touch(count, sizeof(uint32_t)); };
  track.onDeviceCount = track.onCountRecord;
  CIDirCustomQuery custom;
  custom.onSizedRecord.function = [](const void* record, int length, void*) {
    Touch(record, length);
  };
  CIGetDevCfg download("");
  download.onBlock.Set(
      {nullptr, [](const void* block, int length, int, void*) { Touch(block, length); }});
  CISetDevCfg order("", 0, "");
  CULFile2SvrMD5Ftp upload;

  ByteReader input({data, size});
  const size_t readSize = input.Read<uint8_t>() + 1;
  CAVParse reader;
  while (!input.AtEnd()) {
    reader.Feed(input.Take(std::min(readSize, input.rest().size())), [&](StreamPacket packet) {
      // A copy of just its size, so that a read beyond it shows.
      const Bytes payload(packet.payload.begin(), packet.payload.end());
      packet.payload = payload;
      if (const auto content = packet.AsData()) {
        track.OnData(*content);
        custom.OnData(*content);
      }
      CIDataRecv::Progress progress;
      download.OnPacket(packet, progress);
      order.OnPacket(packet);
      upload.OnPacket(packet);
    });
  }
  return 0;
}
