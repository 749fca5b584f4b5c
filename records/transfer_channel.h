/* The records of the transfer channels (main command 3): how a transfer is described to the
 * directory server and to the channel server, and what the channel server reports about it. */
#pragma once

#include "records/layout.h"
#include "records/upload_file.h"

/* The values of ChannelRequest.kind and _tagSendInfo.kind. */
enum {
  kTransferUpgradeFile = 1,
  kTransferUpgradeDevice = 2,
  kTransferParameterFile = 3,
  kTransferDeviceConfig = 4,
  kTransferFileToDevice = 5,
  kTransferFileToServer = 6,
  kTransferDescribedFile = 7,
  kTransferFtpFile = 8
};

/* Describes a download. */
struct ChannelRequest {
  int32_t kind;
  char devIdno[32];
  uint8_t reserved[588];
};
RECORD_SIZE(ChannelRequest, 624);

/* Describes an upload. */
struct _tagSendInfo {
  int32_t kind;
  char devIdno[32];
  int32_t parameter;
  union {
    uint8_t details[364];
    struct _tagDevUpgradeFileInfo upgradeFile;
    int32_t parameterFileLength;
    struct {
      char text[260];
      struct _tagDevUpgradeFileInfo upgradeFile; /* kTransferUpgradeDevice */
      uint8_t reserved[28];
      int32_t fileValue; /* kTransferFileToDevice */
      char fileText[32]; /* kTransferFileToDevice */
    } toDevice;
    struct {
      char name[128];
      int32_t length;
      char md5[64];
      int32_t value;
    } toServer;
    struct UploadFileInfo describedFile;
  };
};
RECORD_SIZE(_tagSendInfo, 404);
RECORD_OFFSET(_tagSendInfo, details, 40);
RECORD_OFFSET(_tagSendInfo, toDevice.upgradeFile, 300);
RECORD_OFFSET(_tagSendInfo, toDevice.fileValue, 368);
RECORD_OFFSET(_tagSendInfo, toServer.length, 168);
RECORD_OFFSET(_tagSendInfo, toServer.value, 236);

/* The values of ChannelLookup.direction. */
enum { kChannelDownload = 2, kChannelUpload = 3 };

/* Asks the directory server which channel server takes a transfer. */
struct ChannelLookup {
  int32_t direction;
  union {
    struct ChannelRequest download;
    struct _tagSendInfo upload;
  };
};
RECORD_SIZE(ChannelLookup, 628);

/* How a file upload ended. */
struct _tagUploadResult {
  int32_t result;
  uint8_t reserved[4];
  char storedName[256];
  int32_t storedId;
};
RECORD_SIZE(_tagUploadResult, 268);
RECORD_OFFSET(_tagUploadResult, storedId, 264);

/* Where the FTP store keeps an uploaded file. */
struct _tagFtpFileInfo {
  char server[32];
  int32_t port;
  char user[32];
  char password[32];
  char path[260];
};
RECORD_SIZE(_tagFtpFileInfo, 360);
RECORD_OFFSET(_tagFtpFileInfo, path, 100);

/* How far the platform is with a transfer to a device. */
struct TransferProgress {
  int32_t total;
  int32_t done;
};
RECORD_SIZE(TransferProgress, 8);
