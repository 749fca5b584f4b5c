/* One device of a vehicle, as the platform's vehicle list describes it. */
#pragma once

#include "records/device_details.h"
#include "records/layout.h"

#ifdef __cplusplus
// Flags of `modules`. The others are handed to the host by their number.
namespace device_module {
inline constexpr uint32_t kVideo = 1u << 0;
inline constexpr uint32_t kTextToSpeech = 1u << 3;
inline constexpr uint32_t kFuel = 1u << 7;
inline constexpr uint32_t kObd = 1u << 9;
inline constexpr uint32_t kPassengerCounter = 1u << 10;
inline constexpr uint32_t kFuelExpansion = 1u << 14;
}  // namespace device_module
#endif

struct _tagGPSVehiDevRelation {
  int32_t id;
  char vehicleIdno[32];
  char devIdno[32];
  char sim[16];
  char channelList[40]; /* decimal numbers separated by commas, like the two lists below */
  char inputList[40];
  char outputList[40];
  uint8_t reserved[40];
  uint32_t modules;
  int32_t devType;
  int32_t attribute;
  uint8_t isMain;
  int8_t protocol;
  int8_t attributeByte; /* handed to the host, never interpreted */
  int8_t diskType;
  int8_t factoryType;
  int8_t factoryDevType;
  uint8_t fixedPosition1; /* the four values of SetVehiFixGPS */
  uint8_t fixedPosition2;
  int32_t online;
  int32_t fixedPosition3;
  int32_t fixedPosition4;
  union DeviceDetails details;
  char infoText[53];
  int8_t extendedProtocol;
  int8_t loginType;
  int8_t costFlag;
  int16_t unusableChannels; /* bit n: channel n; filled by V7 servers only, like the next */
  int16_t unusablePtzChannels;
};
RECORD_SIZE(_tagGPSVehiDevRelation, 960);
RECORD_OFFSET(_tagGPSVehiDevRelation, devIdno, 36);
RECORD_OFFSET(_tagGPSVehiDevRelation, channelList, 84);
RECORD_OFFSET(_tagGPSVehiDevRelation, modules, 244);
RECORD_OFFSET(_tagGPSVehiDevRelation, isMain, 256);
RECORD_OFFSET(_tagGPSVehiDevRelation, online, 264);
RECORD_OFFSET(_tagGPSVehiDevRelation, details, 276);
RECORD_OFFSET(_tagGPSVehiDevRelation, infoText, 900);
RECORD_OFFSET(_tagGPSVehiDevRelation, extendedProtocol, 953);
RECORD_OFFSET(_tagGPSVehiDevRelation, unusableChannels, 956);
