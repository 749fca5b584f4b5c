// The receive channel: downloads a block of data through a channel server, with one reconnect. Each
// run ends in one message, or in none after a stop.
#pragma once

#include "tolvane/net/packet_stream.h"
#include "tolvane/session/host_object.h"
#include "tolvane/transfer/channel.h"

namespace tolvane {

class CIDataRecv : public Job {
 public:
  bool StartRecv() { return Start(); }

  // What the packets of one connection have said so far.
  struct Progress {
    bool finished = false;
    int error = 0;
  };
  void OnPacket(const StreamPacket& packet, Progress& progress);

  LockedCallback<TOLVANE_MessageCB> onMessage;

 protected:
  CIDataRecv(int32_t kind, const char* devIdno);
  virtual void OnData(const DataPacket& packet) = 0;

 private:
  void Run() override;
  // Each gives an error code, or 0.
  int Require2Server();
  int RecvProcess();
  int RecvFromSvr(Sock& sock);
  void CallMsgCB(int message, int parameter);

  ChannelRequest request_{};
  _tagSvrInfo server_{};
};

class CIGetDevCfg final : public CIDataRecv {
 public:
  explicit CIGetDevCfg(const char* devIdno) : CIDataRecv(kTransferDeviceConfig, devIdno) {}

  LockedCallback<TOLVANE_BlockCB> onBlock;

 private:
  void OnData(const DataPacket& packet) override;
};

}  // namespace tolvane
