// The management commands that the platform itself answers, stated like those for devices.
#pragma once

#include "records/command_blocks.h"
#include "records/map_marker.h"
#include "records/user_config.h"
#include "records/vehicle_alarm.h"
#include "tolvane/command/mng_cmd.h"
#include "tolvane/wire/md5.h"

namespace tolvane {

struct CIMngCmdChangeUsrPwd : CIMngCmd {
  CIMngCmdChangeUsrPwd(const char* oldPassword, const char* newPassword) : CIMngCmd(6, {1, 9}) {
    constexpr size_t kKeptSize = 260;
    SendOnlyOnce();
    for (const char* password : {oldPassword, newPassword}) {
      payload_.Text(PasswordDigest(platform::ViewOf(password)).c_str(), kDigestFieldSize);
    }
    // The host needs the new one to log in again.
    params_ = {KeepText(oldPassword, kKeptSize), KeepText(newPassword, kKeptSize)};
  }
};

struct CIMngCmdCheckCtrlUsr : CIMngCmd {
  CIMngCmdCheckCtrlUsr(const char* user, const char* password) : CIMngCmd(8, {2, 17}) {
    constexpr size_t kUserSize = 32;
    const std::string digest = PasswordDigest(platform::ViewOf(password));
    payload_.Text(user, kUserSize).Text(digest.c_str(), kDigestFieldSize);
    params_ = {KeepText(user, kUserSize), KeepText(digest.c_str(), kDigestFieldSize)};
  }
};

struct CIMngCmdSetUsrAlarmShield : CIMngCmd {
  CIMngCmdSetUsrAlarmShield(const int32_t* types, int count) : CIMngCmd(15, {6, 1}) {
    const auto list = RecordList::FromHost(types, count, sizeof *types);
    SendOnlyOnce();
    payload_.Counted(list);
    params_ = {Keep(list.bytes), list.count};
  }
};

// A block that the platform stores, and answers with its id.
template <int32_t kType, uint16_t kSub, class Block>
struct AddBlockCommand : CIMngCmd {
  explicit AddBlockCommand(const void* block) : CIMngCmd(kType, {6, kSub}) {
    params_ = {WriteBlock<Block>(block)};
    ExpectValue(1);
  }
};
using CIMngCmdAddMapMarker = AddBlockCommand<16, 19, _tagGPSMapMarker>;
using CIMngCmdAddMapMarkerInfo = AddBlockCommand<19, 29, MarkerInfoBlock>;

struct CIMngCmdDelMapMarker : CIMngCmd {
  explicit CIMngCmdDelMapMarker(int id) : CIMngCmd(17, {6, 23}) {
    payload_.Int(id).Zeros(4);
    params_ = {id};
  }
};

struct CIMngCmdSetUsrMapConfig : CIMngCmd {
  explicit CIMngCmdSetUsrMapConfig(const void* config) : CIMngCmd(20, {6, 34}) {
    SendOnlyOnce();
    params_ = {WriteBlock<_tagUserMapConfig>(config)};
  }
};

// A block that only passes through.
template <int32_t kType, Command kCommand, class Block>
struct BlockCommand : CIMngCmd {
  explicit BlockCommand(const void* block) : CIMngCmd(kType, kCommand) {
    payload_.Record(HostRecord<Block>(block));
  }
};
using CIMngCmdDevHandleAlarm = BlockCommand<31, Command{6, 70}, AlarmHandlingBlock>;
using CIMngCmdAck809Platform = BlockCommand<32, Command{7, 2}, Platform809AckBlock>;
using CIMngCmdJT809Business = BlockCommand<33, Command{7, 4}, Business809Block>;

struct CIMngCmdUserText : CIMngCmd {
  CIMngCmdUserText(int n, const char* text, int word1, int word2) : CIMngCmd(34, {6, 94}) {
    payload_.Int(n).Text(text, kShortTextSize).Word(word1).Word(word2).Zeros(16);
    params_ = {Idno(), KeepText(text, kKeptTextSize)};
  }
};

struct CIMngCmdCreateAlarm : CIMngCmd {
  CIMngCmdCreateAlarm(const _GPSVehicleAlarm* alarm, const void* handling)
      : CIMngCmd(36, {6, 98}, reinterpret_cast<const char*>(alarm)) {
    params_ = {Idno(), WriteBlock<_GPSVehicleAlarm>(alarm),
               WriteBlock<AlarmHandlingBlock>(handling)};
  }
};

}  // namespace tolvane
