/* What the vehicle record and the relation record have in common: 624 bytes of names and texts
 * whose layout depends on the kind of device. */
#pragma once

#include "records/layout.h"

/* A mobile video recorder; also the standard layout of a vehicle. */
struct MdvrDetails {
  uint8_t inputCount;
  uint8_t sensorCount;
  uint8_t plateColor;
  uint8_t reserved1;
  char channelNames[12][16];
  char inputNames9To12[4][16];
  char inputNames1To8[8][16];
  char sensorNames1To4[4][16];
  /* A vehicle's information texts 3 to 7 are a device's extended status texts 1 to 5. */
  char infoText3[16];
  char infoText4[16];
  char infoText5[16]; /* the person type on police servers */
  char infoText6[16];
  char infoText7[16];
  char infoText1[16]; /* driver; a device's other status text */
  char infoText2[16]; /* driver's telephone; a device's extra status text */
  uint8_t reserved2[20];
  int8_t sensorKinds[6]; /* 0 temperature, 1 and 2 percentage, 3 volume, 4 distance */
  char infoText7Tail[2];
  char sensorNames5To6[2][16];
};
RECORD_SIZE(MdvrDetails, 624);
RECORD_OFFSET(MdvrDetails, inputNames9To12, 196);
RECORD_OFFSET(MdvrDetails, infoText3, 452);
RECORD_OFFSET(MdvrDetails, infoText1, 532);
RECORD_OFFSET(MdvrDetails, sensorKinds, 584);
RECORD_OFFSET(MdvrDetails, infoText7Tail, 590);

/* The same layout as UTF-8 servers fill it: information text 7 may run over the fields behind it.
 */
struct MdvrLongTextDetails {
  uint8_t reserved1[516];
  char infoText7[74];
  uint8_t reserved2[34];
};
RECORD_SIZE(MdvrLongTextDetails, 624);

/* A video server. */
struct DvsDetails {
  char channelNames[16][16];
  char inputNames[12][16];
  char sensorNames[4][16];
  char statusText1[16];
  char statusText2[16];
  uint8_t inputCount;
  uint8_t sensorCount;
  uint8_t reserved[78];
};
RECORD_SIZE(DvsDetails, 624);
RECORD_OFFSET(DvsDetails, inputNames, 256);
RECORD_OFFSET(DvsDetails, statusText1, 512);
RECORD_OFFSET(DvsDetails, sensorCount, 545);

/* A mobile terminal. */
struct MobileDetails {
  uint8_t networkKind;
  char statusText1[19];
  union {
    char whole[80]; /* as it is shown */
    struct {
      char head[16];
      char tail[64];
    } parts; /* as its encoding is converted */
  } statusText2;
  char statusText3[256];
  int32_t mode;
  uint8_t reserved[264];
};
RECORD_SIZE(MobileDetails, 624);
RECORD_OFFSET(MobileDetails, statusText2, 20);
RECORD_OFFSET(MobileDetails, statusText3, 100);
RECORD_OFFSET(MobileDetails, mode, 356);

union DeviceDetails {
  uint8_t bytes[624];
  struct MdvrDetails mdvr;
  struct MdvrLongTextDetails mdvrLongText;
  struct DvsDetails dvs;
  struct MobileDetails mobile;
};
