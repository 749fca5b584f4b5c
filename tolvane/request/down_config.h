// The mechanism under every one-shot request: one exchange over TCP, tried up to the retry count,
// whose reply goes to the host as notices, followed by one final message.
#pragma once

#include "tolvane/api/tolvane.h"
#include "tolvane/session/host_object.h"
#include "tolvane/wire/net_header.h"

namespace tolvane {

class CIDownConfig : public Job {
 public:
  // For the next start; a run keeps the request that it began with.
  void SetRequest(ByteView payload) { request_.assign(payload.begin(), payload.end()); }
  // False while it is started.
  bool StartRequest();
  // Fixes the command and the payload of a run.
  void Prepare();
  // Hands the contents of a reply to the host. False, with nothing handed over, when it is damaged.
  bool Deliver(ByteView reply);

  Callback<TOLVANE_NoticeCB> onNotice;
  Callback<TOLVANE_TypedNoticeCB> onTypedNotice;
  Callback<TOLVANE_SizedNoticeCB> onSizedNotice;

 protected:
  static constexpr int kNoType = -1;

  explicit CIDownConfig(Command command, ByteView payload = {})
      : command_(command), request_(payload.begin(), payload.end()) {}

  // Asked at each start.
  virtual Command GetCmd() const { return command_; }
  // Puts the plain form of a zipped reply into `plain`. False when it is damaged.
  virtual bool Unpack(ByteView /*reply*/, Bytes& /*plain*/) const { return true; }
  // Walks the reply and notifies what it finds. This runs twice: first as a rehearsal, in which
  // nothing reaches the host, to see whether the reader stays ok to the end.
  virtual void OnReply(ByteReader& reply) = 0;
  virtual bool ReportsSuccess() const { return true; }
  // What a reply that cannot be read means. A setting, which one export makes and starts, has been
  // carried out by the server once it answers with result 0: sending it again would repeat the
  // change, so it ends well. A download has brought nothing, and is a failed attempt: the host
  // would take what is missing from a list as removed.
  virtual bool IsSetting() const { return false; }

  // False during the rehearsal, and once a stop is asked for.
  bool IsDelivering() const { return !rehearsing_ && !worker_.IsStopping(); }
  void Notify(int message, const void* data, int type, size_t length);
  void Notify(int message, ByteView item, int type = kNoType) {
    Notify(message, item.data(), type, item.size());
  }
  void NotifyEach(int message, const RecordList& records, int type = kNoType);
  template <class Visit>
  void ForEach(const RecordList& records, Visit visit) {
    for (int32_t index = 0; index < records.count && IsDelivering(); ++index) visit(records[index]);
  }

  // Of the current run.
  Command sentCommand() const { return sentCommand_; }
  ByteView sent() const { return sent_; }

 private:
  void Run() override;
  int DoRequest();

  const Command command_;
  Bytes request_;
  Command sentCommand_{};
  Bytes sent_;
  bool rehearsing_ = false;
};

}  // namespace tolvane
