#include "tests/tolvane/families.h"

namespace {

void Note(void* events, const char* event) { static_cast<Recorder*>(events)->Add(event); }

template <int kDone>
void TOLVANE_CALL OnEnd(int message, int, void* events) {
  Note(events, message == kDone ? "done" : "failed");
}

TOLVANE_HANDLE StartRequest(Recorder* events) {
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_DEVOpenArmShieldDown(&handle);
  TOLVANE_DEVRegArmShieldDownCB(handle, events,
                                [](int message, const void*, void* user) TOLVANE_CALL {
                                  Note(user, message == TOLVANE_REQUEST_RECORD ? "data"
                                             : message == TOLVANE_REQUEST_DONE ? "done"
                                                                               : "failed");
                                });
  TOLVANE_DEVStartArmShieldDown(handle);
  return handle;
}

TOLVANE_HANDLE StartQuery(Recorder* events) {
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_OpenUsrLogQuery(&handle);
  TOLVANE_SetUsrLogMsgCB(handle, events, OnEnd<TOLVANE_QUERY_COMPLETE>);
  TOLVANE_SetUsrLogDataCB(handle, events,
                          [](const void*, void* user) TOLVANE_CALL { Note(user, "data"); });
  TOLVANE_StartUsrLogQuery(handle, nullptr, 0, nullptr, nullptr);
  return handle;
}

TOLVANE_HANDLE StartDownload(Recorder* events) {
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_DLOpenGetDevCfg(&handle, "DEV1");
  TOLVANE_DLSetGetDCfgMsgCB(handle, events, OnEnd<TOLVANE_QUERY_COMPLETE>);
  TOLVANE_DLSetGetDCfgDataCB(
      handle, events, [](const void*, int, int, void* user) TOLVANE_CALL { Note(user, "data"); });
  TOLVANE_DLStartGetDevCfg(handle);
  return handle;
}

TOLVANE_HANDLE StartUpload(Recorder* events) {
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_ULOpenSetDevCfg(&handle, "DEV1", 0, "");
  TOLVANE_ULSetSetDCfgMsgCB(handle, events, OnEnd<TOLVANE_UPLOAD_DONE>);
  TOLVANE_ULStartSetDevCfg(handle);
  return handle;
}

TOLVANE_HANDLE StartHttp(Recorder* events) {
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_MNOpenNormalCmd(&handle, "", "q", nullptr);
  TOLVANE_MNSetNormalCmdCB(handle, events,
                           [](int message, const char* body, void* user) TOLVANE_CALL {
                             if (body != nullptr && body == "body"s) Note(user, "data");
                             Note(user, message == TOLVANE_HTTP_OK ? "done" : "failed");
                           });
  TOLVANE_MNStartNormalCmd(handle);
  return handle;
}

void TOLVANE_CALL OnCommand(_tagMngCmdMsg* message, void* events) {
  if (*reinterpret_cast<const char*>(message->nParam1) == 'x') Note(events, "data");
  Note(events, message->nResult == 0 ? "done" : "failed");
  TOLVANE_MCReleaseMsg(message);
}

TOLVANE_HANDLE StartCommand(Recorder* events) {
  TOLVANE_MCStartWork();
  TOLVANE_MCGetVideoColor("DEV1", 0, events, OnCommand, nullptr);
  return nullptr;
}

TOLVANE_HANDLE StartTcpCommand(Recorder* events) {
  TOLVANE_MCStartWork();
  TOLVANE_MCTransparentConfigEx("DEV1", 0, nullptr, events, OnCommand, nullptr);
  return nullptr;
}

}  // namespace

std::span<const Family> Families() {
  const std::string end = Packet(packet::kEnd);
  static const Family families[] = {
      {"Request", {6, 3}, {.payload = Int(2) + Xs(8)}, StartRequest, 2},
      {"Query", {4, 14}, {.stream = DataPacket(5, "a") + DataPacket(5, "b") + end}, StartQuery, 2},
      {"Download", {3, 5}, {.stream = DataPacket(16, "a") + end}, StartDownload, 1},
      {"Upload",
       {3, 7},
       {.payload = Int(0), .stream = Packet(packet::kSendResult, Int(0))},
       StartUpload,
       0},
      {"Http", kHttp, {.stream = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody"}, StartHttp, 1},
      {"Command", {2, 52}, {.payload = Xs(20)}, StartCommand, 1, false},
      {"TcpCommand", {2, 83}, {.payload = Xs(2052)}, StartTcpCommand, 1},
  };
  return families;
}
