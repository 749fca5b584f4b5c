// The channel under every query: one request over TCP, then a stream of data packets until the end
// packet. Each run ends in one message, or in none after a stop.
#pragma once

#include "tolvane/api/tolvane.h"
#include "tolvane/net/packet_stream.h"
#include "tolvane/session/host_object.h"

namespace tolvane {

class CIDirRecv : public Job {
 public:
  LockedCallback<TOLVANE_MessageCB> onMessage;

  // Takes one data packet of the answer. False when its data is damaged, which fails the query.
  virtual bool OnData(const DataPacket& packet) = 0;

 protected:
  struct SubCommand {
    uint16_t usual;
    uint16_t toVersion2 = usual;
  };

  // False while it is started.
  bool StartRecv(SubCommand sub, ByteView payload);

 private:
  void Run() override;
  // Each gives an error code, or 0.
  int SendRequest(Sock& sock);
  int RecvProcess(Sock& sock);

  SubCommand sub_{};
  Bytes payload_;
};

}  // namespace tolvane
