// One management command: what it sends, what it keeps of the reply, and its message to the host.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "common/calendar.h"
#include "tolvane/api/tolvane.h"
#include "tolvane/wire/net_header.h"

namespace tolvane {

inline constexpr size_t kLargestCommandDatagram = 2920;
inline constexpr size_t kShortTextSize = 256;
inline constexpr size_t kKeptTextSize = 2048;
inline constexpr size_t kDigestFieldSize = 256;

// A derived class fills it in its constructor; from then on the manager's lock guards it.
class CIMngCmd {
 public:
  virtual ~CIMngCmd() = default;
  CIMngCmd(const CIMngCmd&) = delete;
  CIMngCmd& operator=(const CIMngCmd&) = delete;

  Command command() const { return command_; }
  ByteView payload() const { return payload_; }
  virtual bool IsTcpCmd() const { return false; }

  void OnReply(ByteView data);
  // The record lives as long as the command, and its handle is the command.
  _tagMngCmdMsg* MakeMsg(int result);

  uint16_t sequence = 0;

  void NoteTry();
  int tries() const { return tries_; }
  bool IsNeedResend() const;
  bool IsTimeout() const;

 protected:
  // The first parameter of its message is the IDNO, unless `params_` is replaced.
  CIMngCmd(int32_t type, Command command, const char* devIdno = nullptr);

  void SendOnlyOnce() { retryLimit_ = 1; }
  ByteWriter& WriteIdno() { return payload_.Text(idno_.c_str(), kIdnoSize); }

  // Each of these gives an address inside the command, as a parameter of the message.
  intptr_t Idno() const { return reinterpret_cast<intptr_t>(idno_.c_str()); }
  intptr_t Keep(ByteView bytes);
  intptr_t KeepText(const char* text, size_t size) { return Keep(ByteWriter().Text(text, size)); }
  // Appends a block of the host to the payload too.
  template <class Block>
  intptr_t WriteBlock(const void* block) {
    const auto copy = HostRecord<Block>(block);
    payload_.Record(copy);
    return Keep(BytesOf(copy));
  }
  // Zeros, until a reply of just this size comes.
  intptr_t ExpectBlock(size_t size);

  // The first int32_t of the reply becomes the parameter with this index.
  void ExpectValue(size_t index) { replyValue_ = &params_.at(index); }

  ByteWriter payload_;
  std::array<intptr_t, 6> params_{};

 private:
  const int32_t type_;
  const Command command_;
  const std::string idno_;
  std::deque<Bytes> kept_;

  std::span<uint8_t> replyBlock_;
  intptr_t* replyValue_ = nullptr;
  _tagMngCmdMsg message_{};

  int retryLimit_;
  int tries_ = 0;
  Stopwatch lastSend_;
};

}  // namespace tolvane
