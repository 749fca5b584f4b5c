// The send channel under every upload: streams data to a channel server, resumes where that says
// after a lost connection, and waits for the result. An object carries one transfer.
#pragma once

#include <atomic>
#include <optional>

#include "common/calendar.h"
#include "tolvane/net/packet_stream.h"
#include "tolvane/session/host_object.h"
#include "tolvane/transfer/channel.h"

namespace tolvane {

// By itself it sends no data, and only waits for the platform to carry out what the block says.
class CIDataSend : public Job {
 public:
  // False while it is started.
  bool StartSend();
  bool Stop() override;

  // Takes each packet from the server, up to the final result.
  virtual void OnPacket(const StreamPacket& packet) { DoSendResult(packet); }

  LockedCallback<TOLVANE_MessageCB> onMessage;

 protected:
  CIDataSend(int32_t kind, const char* devIdno = nullptr, int32_t parameter = 0);

  struct Chunk {
    size_t length = 0;  // 0 at the end
    uint32_t offset = 0;
  };
  // After each connect, with the count of bytes that the server has.
  virtual void DoReconnect(uint32_t /*resumeOffset*/) {}
  virtual Chunk ReadChunk(std::span<uint8_t> /*buffer*/) { return {}; }

  // No message follows the final one, and only the first result counts. The result is told once
  // the packets of its read are all taken, so that the host finds what came with it.
  void ReportProgress(double done, double total);
  void Finish(int32_t result);
  // For the worker.
  bool HasResult() const { return hasResult_; }
  // After the final result the channel stays open, for what the server sends behind it, as long as
  // this holds, but never longer than kFollowUpMs. For the worker.
  virtual bool AwaitsMore() const { return false; }
  static constexpr uint32_t kFollowUpMs = 60'000;
  // Safe from any thread.
  int32_t ChannelServerId() const { return serverId_; }

  _tagSendInfo block_{};  // to be filled before the start

 private:
  void Run() override { SendProcess(); }
  void SendProcess();
  // Each gives an error code, or 0.
  int RequireSvrAddr();
  int Transfer();
  int WorkProcess(Sock& sock);

  ByteView NextPacket(std::span<uint8_t> buffer, bool& isEnd);
  void DoSendResult(const StreamPacket& packet);
  void TellResult();
  // Whether the channel stays open for the result, or for what follows it.
  bool Waits() const;
  void CBMsg(int message, int parameter);

  _tagSendInfo sentBlock_{};
  _tagSvrInfo server_{};
  std::atomic<int32_t> serverId_ = 0;
  // Set by a stop or by the final result, and never cleared: an object carries one transfer.
  std::atomic<bool> finished_ = false;
  // The worker's.
  bool hasResult_ = false;
  std::optional<int32_t> untoldResult_;
  Stopwatch sinceResult_;
};

}  // namespace tolvane
