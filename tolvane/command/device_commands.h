// The management commands that address a device. Each states its type, its numbers, its payload and
// the parameters of its message.
#pragma once

#include "records/command_blocks.h"
#include "tolvane/command/mng_cmd.h"
#include "tolvane/wire/md5.h"

namespace tolvane {

struct CIMngCmdSMS : CIMngCmd {
  static constexpr uint16_t kPlain = 3;
  static constexpr uint16_t kEx = 62;

  CIMngCmdSMS(uint16_t sub, const char* devIdno, int n, const char* number, const char* text)
      : CIMngCmd(1, {2, sub}, devIdno) {
    constexpr size_t kNumberSize = 32;
    constexpr size_t kLongestText = 140;
    payload_.Zeros(4);
    WriteIdno().Text(number, kNumberSize).FullText(text, kLongestText).Zeros(8);
    params_ = {Idno(), n, KeepText(number, kNumberSize), KeepText(text, kLongestText + 1)};
  }
};

struct CIMngCmdText : CIMngCmd {
  static constexpr uint16_t kPlain = 5;
  static constexpr uint16_t kEx = 64;
  static constexpr uint16_t kLong = 68;

  CIMngCmdText(uint16_t sub, const char* devIdno, const char* text, int word1 = 0, int word2 = 0)
      : CIMngCmd(2, {2, sub}, devIdno) {
    constexpr size_t kLongTextSize = 1024;
    constexpr int kExFlag = 1;
    WriteIdno().Text(text, sub == kLong ? kLongTextSize : kShortTextSize);
    if (sub == kLong) payload_.Zeros(4).Word(word1).Word(word2).Int(kExFlag);
    params_ = {Idno(), KeepText(text, kKeptTextSize)};
  }
};

struct CIMngCmdPtz : CIMngCmd {
  CIMngCmdPtz(const char* devIdno, int a, int b, int c, int d) : CIMngCmd(3, {2, 9}, devIdno) {
    WriteIdno().Int(a).Int(b).Int(c).Int(d);
    params_ = {Idno(), a, b, c};
  }
};

struct CIMngCmdCtrl : CIMngCmd {
  CIMngCmdCtrl(const char* devIdno, int control, const char* parameter, const char* password)
      : CIMngCmd(4, {2, 7}, devIdno) {
    std::string digest = PasswordDigest(platform::ViewOf(password));
    for (char& c : digest) c = platform::ToUpper(c);
    WriteIdno().Int(control).Text(parameter, kShortTextSize).Text(digest.c_str(), kDigestFieldSize);
    params_ = {Idno(), control, KeepText(parameter, kShortTextSize),
               KeepText(digest.c_str(), kDigestFieldSize)};
  }
};

struct CIMngCmdReadStatus : CIMngCmd {
  explicit CIMngCmdReadStatus(const char* devIdno) : CIMngCmd(5, {2, 11}, devIdno) {
    WriteIdno();
    params_ = {Idno(), ExpectBlock(sizeof(DeviceStatusBlock))};
  }
};

struct CIMngCmdGpsInterval : CIMngCmd {
  CIMngCmdGpsInterval(const char* devIdno, int a, int b, int c, int d)
      : CIMngCmd(7, {2, 15}, devIdno) {
    WriteIdno().Int(a).Int(b).Int(c).Int(d);
    params_ = {Idno(), a, b, c, d};
  }
};

struct CIMngCmdReadMotionParam : CIMngCmd {
  CIMngCmdReadMotionParam(const char* devIdno, int n) : CIMngCmd(9, {2, 19}, devIdno) {
    WriteIdno().Int(n);
    params_ = {n, ExpectBlock(sizeof(MotionParamBlock))};
  }
};

struct CIMngCmdSetMotionParam : CIMngCmd {
  CIMngCmdSetMotionParam(const char* devIdno, int n, const void* block)
      : CIMngCmd(10, {2, 21}, devIdno) {
    WriteIdno().Int(n);
    params_ = {n, WriteBlock<MotionParamBlock>(block)};
  }
};

struct CIMngCmdReadNetFlowStatistics : CIMngCmd {
  explicit CIMngCmdReadNetFlowStatistics(const char* devIdno) : CIMngCmd(11, {6, 38}, devIdno) {
    WriteIdno();
    params_ = {ExpectBlock(sizeof(NetFlowBlock))};
  }
};

struct CIMngCmdSetNetFlowParam : CIMngCmd {
  CIMngCmdSetNetFlowParam(const char* devIdno, const void* block) : CIMngCmd(12, {6, 40}, devIdno) {
    WriteIdno();
    params_ = {WriteBlock<NetFlowBlock>(block)};
  }
};

struct CIMngCmdClearNetFlowStatistics : CIMngCmd {
  explicit CIMngCmdClearNetFlowStatistics(const char* devIdno) : CIMngCmd(13, {6, 27}, devIdno) {
    WriteIdno();
  }
};

struct CIMngCmdAdjustNetFlowStatistics : CIMngCmd {
  CIMngCmdAdjustNetFlowStatistics(const char* devIdno, int n) : CIMngCmd(14, {2, 29}, devIdno) {
    WriteIdno().Int(n);
    params_ = {n};
  }
};

struct CIMngCmdSendDispatchCommand : CIMngCmd {
  CIMngCmdSendDispatchCommand(const char* devIdno, const void* block)
      : CIMngCmd(18, {2, 34}, devIdno) {
    WriteIdno();
    params_ = {WriteBlock<DispatchCommandBlock>(block)};
  }
};

struct CIMngCmdTransparentData : CIMngCmd {
  CIMngCmdTransparentData(const char* devIdno, int n, const void* data, int length)
      : CIMngCmd(24, {2, 36}, devIdno) {
    constexpr int kRoom = sizeof TransparentPortData::data;
    const auto sent = RecordList::FromHost(data, std::min(length, kRoom), 1);
    WriteIdno().Int(n).Raw(sent.bytes).Zeros(kRoom - sent.count).Int(sent.count);
    params_ = {Keep(payload_)};
  }
};

// A configuration block for the device, which answers with another.
template <class Block, uint16_t kSub, bool kOverTcp>
struct TransparentConfigCommand : CIMngCmd {
  TransparentConfigCommand(const char* devIdno, int n, const void* block)
      : CIMngCmd(25, {2, kSub}, devIdno) {
    WriteIdno().Int(n).Record(HostRecord<Block>(block)).Zeros(4);
    params_ = {ExpectBlock(sizeof(Block))};
  }
  bool IsTcpCmd() const override { return kOverTcp; }
};
using CIMngCmdTransparentConfig = TransparentConfigCommand<TransparentConfigBlock, 46, false>;
using CIMngCmdTransparentConfigEx = TransparentConfigCommand<TransparentConfigExBlock, 83, true>;

struct CIMngCmdFreePresetGet : CIMngCmd {
  CIMngCmdFreePresetGet(const char* devIdno, int n) : CIMngCmd(26, {2, 48}, devIdno) {
    constexpr size_t kReplySize = 36;  // it begins with the preset
    WriteIdno().Int(n);
    params_ = {ExpectBlock(kReplySize)};
  }
};

struct CIMngCmdSetVideoColor : CIMngCmd {
  CIMngCmdSetVideoColor(const char* devIdno, int n, const void* color)
      : CIMngCmd(27, {2, 50}, devIdno) {
    WriteIdno().Int(n).Record(HostRecord<VideoColor>(color));
  }
};

template <class Block, uint16_t kSub>
struct ReadChannelBlockCommand : CIMngCmd {
  ReadChannelBlockCommand(const char* devIdno, int n) : CIMngCmd(28, {2, kSub}, devIdno) {
    WriteIdno().Int(n);
    params_ = {ExpectBlock(sizeof(Block))};
  }
};
using CIMngCmdGetVideoColor = ReadChannelBlockCommand<VideoColor, 52>;
using CIMngCmdGetLastestSnapshot = ReadChannelBlockCommand<SnapshotBlock, 54>;

// The block begins with the IDNO.
struct CIMngCmdSetDevFixGPS : CIMngCmd {
  explicit CIMngCmdSetDevFixGPS(const void* block)
      : CIMngCmd(29, {2, 56}, static_cast<const char*>(block)) {
    payload_.Record(HostRecord<FixedPosition>(block));
  }
};

struct CIMngCmdSendFtpTaskCtrl : CIMngCmd {
  CIMngCmdSendFtpTaskCtrl(const char* devIdno, const void* block) : CIMngCmd(35, {2, 85}, devIdno) {
    payload_.Zeros(4);
    WriteIdno();
    params_ = {Idno(), WriteBlock<FtpTaskBlock>(block)};
  }
};

}  // namespace tolvane
