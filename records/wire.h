/* The headers of the platform protocol, and the records of the login. */
#pragma once

#include "records/layout.h"

/* Opens every datagram, and every request and reply over TCP. */
struct _tagNetHeader {
  char mark;
  uint8_t protocol;
  uint16_t sequence; /* a reply carries that of its request */
  uint8_t result;    /* 0: success */
  uint8_t mainCommand;
  uint16_t subCommand;
  uint32_t totalLength; /* with this header */
  char session[33];
  uint8_t reserved[3];
};
RECORD_SIZE(_tagNetHeader, 48);
RECORD_OFFSET(_tagNetHeader, session, 12);

/* Opens every packet of a stream. */
struct _tagStreamHeader {
  char marker[3];
  uint8_t lengthHigh[2]; /* bits 16-31 of the length; "dc" in the short form */
  uint8_t type : 6;
  uint8_t shortForm : 2;
  uint16_t lengthLow; /* the length counts this header */
};
RECORD_SIZE(_tagStreamHeader, 8);
RECORD_OFFSET(_tagStreamHeader, lengthLow, 6);

/* Follows the stream header in a data packet. */
struct DataSubHeader {
  uint32_t offset; /* in a file, or the index of a record */
  uint32_t kind;
};
RECORD_SIZE(DataSubHeader, 8);

struct _tagSvrInfo {
  int32_t id;
  char name[64]; /* another address may follow its terminator */
  uint8_t reserved1[64];
  char address[32];
  char secondAddress[32];
  uint16_t gatewayPort;
  uint16_t port;
  uint16_t version;
  uint8_t reserved2[2];
};
RECORD_SIZE(_tagSvrInfo, 204);
RECORD_OFFSET(_tagSvrInfo, address, 132);
RECORD_OFFSET(_tagSvrInfo, gatewayPort, 196);

struct LoginRequest {
  char clientVersion[64];
  char loginText[32];
  char user[32];
  char passwordDigest[256];
  int32_t loginType;
  int32_t toVersion2;
  uint32_t buildDate;
  uint8_t reserved[24];
};
RECORD_SIZE(LoginRequest, 420);
RECORD_OFFSET(LoginRequest, loginType, 384);

/* Older servers end theirs before `gateway`. */
struct LoginReply {
  uint8_t reserved1[4];
  char session[40];
  struct _tagSvrInfo redirect;
  struct _tagSvrInfo gateway;
  int32_t workMode;
  int32_t dispatch;
  uint8_t passwordFixed; /* 1: the user may not change it */
  uint8_t reserved2[31];
};
RECORD_SIZE(LoginReply, 492);
RECORD_OFFSET(LoginReply, gateway, 248);
RECORD_OFFSET(LoginReply, passwordFixed, 460);

/* One device of a subscription. */
struct _tagSubsDevInfo {
  char devIdno[32];
  int32_t reserved;
};
RECORD_SIZE(_tagSubsDevInfo, 36);
