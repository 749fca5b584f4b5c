// The records that go into and come out of the local databases. Their texts are wide.
#pragma once

#include <cstdint>

#include "platform/mfc/string.h"
#include "records/gps_time.h"
#include "records/layout.h"

// A picture or video that the client captured itself.
struct _tagCaptureImage_S {
  int32_t vehicleId;
  int32_t channel;
  int32_t mediaType;  // only pictures are ever searched
  int32_t unionType;  // the host's kind of capture
  int32_t alarmInfo;
  _tagGPSTime time;
  WCHAR path[260];
  WCHAR note[1024];

  static constexpr int32_t kPicture = 0;
};
RECORD_SIZE(_tagCaptureImage_S, 2592);
RECORD_OFFSET(_tagCaptureImage_S, time, 20);
RECORD_OFFSET(_tagCaptureImage_S, note, 544);

// A text message that was sent to devices, and how it fared.
struct _tagQueryJTSendTextTask_S {
  SYSTEMTIME Time{};
  int32_t Lable = 0;  // the host's own number
  CString Text;
  CString DevIDNO;
  CString Success;  // the devices that accepted it
  CString Fail;
};

// An address for the cache. The position is the device's own, in millionths of a degree.
struct _tagGPSAddressInfoEx_S {
  int32_t longitude = 0;
  int32_t latitude = 0;
  CString address;
  CString city;
};
