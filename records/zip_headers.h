/* The headers of the ZIP file format. */
#pragma once

#include "records/layout.h"

enum {
  kZipLocalSignature = 0x04034B50,
  kZipEntrySignature = 0x02014B50,
  kZipEndSignature = 0x06054B50,
  kZipStored = 0,
  kZipDeflated = 8,
  kZipSizesFollowData = 1 << 3 /* a flag: the local header lacks the CRC and the sizes */
};

#pragma pack(push, 1)

/* What both headers of an item say about it. */
struct ZipItemInfo {
  uint16_t versionNeeded;
  uint16_t flags;
  uint16_t method;
  uint32_t dosTime;
  uint32_t crc;
  uint32_t compressedSize;
  uint32_t size;
  uint16_t nameLength;
  uint16_t extraLength;
};

/* The name, the extra field and the data follow. */
struct ZipLocalHeader {
  uint32_t signature;
  struct ZipItemInfo item;
};

/* In the central directory. The name, the extra field and the comment follow. */
struct ZipEntry {
  uint32_t signature;
  uint16_t versionMadeBy;
  struct ZipItemInfo item;
  uint16_t commentLength;
  uint16_t disk;
  uint16_t internalAttributes;
  uint32_t externalAttributes;
  uint32_t localHeaderOffset;
};

struct ZipEnd {
  uint32_t signature;
  uint16_t disk;
  uint16_t directoryDisk;
  uint16_t entriesOnDisk;
  uint16_t entries;
  uint32_t directorySize;
  uint32_t directoryOffset;
  uint16_t commentLength;
};

#pragma pack(pop)

RECORD_SIZE(ZipLocalHeader, 30);
RECORD_SIZE(ZipEntry, 46);
RECORD_SIZE(ZipEnd, 22);
