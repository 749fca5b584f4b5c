/* How the host describes a file that it uploads. */
#pragma once

#include "records/layout.h"

/* The values of _tagDevUpgradeFileInfo.fileType. */
enum { kUpgradeFileFirmware = 1, kUpgradeFileParameters = 3 };

struct _tagDevUpgradeFileInfo {
  char name[32]; /* identifies the image */
  uint32_t fileType;
  uint32_t fileSize;
};
RECORD_SIZE(_tagDevUpgradeFileInfo, 40);
RECORD_OFFSET(_tagDevUpgradeFileInfo, fileSize, 36);

/* The library fills in the length and the digest; the rest is between the host and the platform. */
struct UploadFileInfo {
  uint8_t hostData1[64];
  int32_t length;
  char md5[40];
  uint8_t hostData2[124];
};
RECORD_SIZE(UploadFileInfo, 232);
RECORD_OFFSET(UploadFileInfo, length, 64);
RECORD_OFFSET(UploadFileInfo, md5, 68);
