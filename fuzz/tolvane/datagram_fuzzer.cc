// Login replies, pushes and the replies to commands.

#include "tolvane/command/device_commands.h"
#include "tolvane/command/mng_cmd_mgr.h"
#include "tolvane/command/user_commands.h"
#include "tolvane/session/dir_login.h"
#include "tolvane/wire/server_addresses.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Datagram datagram{{data, size}, {}};
  if (const auto answer = ParseLoginReply(datagram.bytes)) {
    BuildServerAddrList(answer->reply.redirect, "a");
    BuildServerAddrList(answer->reply.gateway, "");
  }
  CIDirLogin().AnalyRecvData(datagram);

  // Without an address nothing is sent, and the commands wait for this sender.
  GetDirLogin()->SetUserSvrInfo({});
  CIMngCmdMgr manager;
  manager.SendMngCmd(std::make_unique<CIMngCmdGetVideoColor>("", 0), {}, nullptr);
  manager.SendMngCmd(std::make_unique<CIMngCmdFreePresetGet>("", 0), {}, nullptr);
  manager.SendMngCmd(std::make_unique<CIMngCmdAddMapMarker>(nullptr), {}, nullptr);
  manager.OnRecvPacket(datagram);
  return 0;
}
