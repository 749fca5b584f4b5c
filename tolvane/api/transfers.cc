// The exports of the configuration download and the uploads.

#include "records/field_text.h"
#include "tolvane/api/handles.h"
#include "tolvane/transfer/data_recv.h"
#include "tolvane/transfer/upgrade_file.h"
#include "tolvane/transfer/uploads.h"

using namespace tolvane;

namespace {

int StartSend(TOLVANE_HANDLE handle) {
  return With<CIDataSend>(handle, [](auto& upload) { return upload.StartSend(); });
}

template <class Char>
int Recognise(const Char* path, _tagDevUpgradeFileInfo* file) {
  return file != nullptr ? Guarded([&] { *file = RecogniseUpgradeFile(path); }) : kRefused;
}

// The host's buffer is as long as the field.
void CopyField(std::span<const char> field, char* buffer) {
  platform::CopyText(FieldText(field), buffer, field.size());
}

// The same, but a text that fills the field comes whole, without a terminator.
void CopyWholeField(std::span<const char> field, char* buffer) {
  FillField({buffer, field.size()}, FieldText(field));
}

}  // namespace

TOLVANE_EXPORT TOLVANE_DLOpenGetDevCfg(TOLVANE_HANDLE* handle, const char* devIdno) {
  return Open<CIGetDevCfg>(handle, devIdno);
}

TOLVANE_EXPORT TOLVANE_DLSetGetDCfgMsgCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDataRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_DLSetGetDCfgDataCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_BlockCB callback) {
  return SetCallback(handle, &CIGetDevCfg::onBlock, user, callback);
}

TOLVANE_EXPORT TOLVANE_DLStartGetDevCfg(TOLVANE_HANDLE handle) {
  return With<CIDataRecv>(handle, [&](auto& channel) { return channel.StartRecv() ? 1 : 0; });
}

TOLVANE_EXPORT TOLVANE_DLStopGetDevCfg(TOLVANE_HANDLE handle) { return StopInverted(handle); }

TOLVANE_EXPORT TOLVANE_DLCloseGetDevCfg(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_ULOpenSetDevCfg(TOLVANE_HANDLE* handle, const char* devIdno, int value,
                                       const char* text) {
  return Open<CISetDevCfg>(handle, devIdno, value, text);
}

TOLVANE_EXPORT TOLVANE_ULSetSetDCfgMsgCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDataSend::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_ULStartSetDevCfg(TOLVANE_HANDLE handle) { return StartSend(handle); }

TOLVANE_EXPORT TOLVANE_ULStopSetDevCfg(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_ULCloseSetDevCfg(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_DUOpenDevUpgrade(TOLVANE_HANDLE* handle, const char* devIdno,
                                        const _tagDevUpgradeFileInfo* file, int value,
                                        const char* text) {
  return Open<CULUpgradeDevice>(handle, devIdno, HostRecord<_tagDevUpgradeFileInfo>(file), value,
                                text);
}

TOLVANE_EXPORT TOLVANE_DUSetDevUpMsgCB(TOLVANE_HANDLE handle, void* user,
                                       TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDataSend::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_DUStartDevUpgrade(TOLVANE_HANDLE handle) { return StartSend(handle); }

TOLVANE_EXPORT TOLVANE_DUStopDevUgprade(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DUCloseDevUpgrade(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_DUOpenDevUploadFile(TOLVANE_HANDLE* handle, const char* devIdno,
                                           int fileValue, const char* fileText, int value,
                                           const char* text) {
  return Open<CULDevUploadFile>(handle, devIdno, fileValue, fileText, value, text);
}

TOLVANE_EXPORT TOLVANE_DUSetDevUploadFileMsgCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDataSend::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_DUStartDevUploadFile(TOLVANE_HANDLE handle) { return StartSend(handle); }

TOLVANE_EXPORT TOLVANE_DUStopDevUploadFile(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DUCloseDevUploadFile(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_GetDevUpgradeFileInfo(const char* path, _tagDevUpgradeFileInfo* file) {
  return Recognise(path, file);
}

TOLVANE_EXPORT TOLVANE_GetDevUpgradeFileInfoW(const TOLVANE_WCHAR* path,
                                              _tagDevUpgradeFileInfo* file) {
  return Recognise(path, file);
}

TOLVANE_EXPORT TOLVANE_ULOpenDevUpgradeFile(TOLVANE_HANDLE* handle,
                                            const _tagDevUpgradeFileInfo* file, const char* path) {
  return Open<CULDevUpgradeFile>(handle, HostRecord<_tagDevUpgradeFileInfo>(file), path);
}

TOLVANE_EXPORT TOLVANE_ULOpenDevUpgradeFileW(TOLVANE_HANDLE* handle,
                                             const _tagDevUpgradeFileInfo* file,
                                             const TOLVANE_WCHAR* path) {
  return Open<CULDevUpgradeFile>(handle, HostRecord<_tagDevUpgradeFileInfo>(file), path);
}

TOLVANE_EXPORT TOLVANE_ULOpenDevParamFile(TOLVANE_HANDLE* handle, const char* path) {
  return Open<CULDevParamFile>(handle, path);
}

TOLVANE_EXPORT TOLVANE_ULOpenDevParamFileW(TOLVANE_HANDLE* handle, const TOLVANE_WCHAR* path) {
  return Open<CULDevParamFile>(handle, path);
}

TOLVANE_EXPORT TOLVANE_ULOpenFile2SvrMD5(TOLVANE_HANDLE* handle, const char* path, int value) {
  return Open<CULFile2SvrMD5>(handle, path, value);
}

TOLVANE_EXPORT TOLVANE_ULOpenFile2SvrMD5W(TOLVANE_HANDLE* handle, const TOLVANE_WCHAR* path,
                                          int value) {
  return Open<CULFile2SvrMD5>(handle, path, value);
}

TOLVANE_EXPORT TOLVANE_ULOpenFile2SvrMD5Ex(TOLVANE_HANDLE* handle) {
  return Open<CULFile2SvrMD5Ex>(handle);
}

TOLVANE_EXPORT TOLVANE_ULOpenFile2FtpSvrMD5(TOLVANE_HANDLE* handle) {
  return Open<CULFile2SvrMD5Ftp>(handle);
}

TOLVANE_EXPORT TOLVANE_ULSetFileInfoMD5Ex(TOLVANE_HANDLE handle, const char* path,
                                          const void* info) {
  return With<CULFile2SvrMD5Ex>(
      handle, [&](auto& upload) { upload.SetFileInfo(path, HostRecord<UploadFileInfo>(info)); });
}

TOLVANE_EXPORT TOLVANE_ULSetFileInfoMD5ExW(TOLVANE_HANDLE handle, const TOLVANE_WCHAR* path,
                                           const void* info) {
  return With<CULFile2SvrMD5Ex>(
      handle, [&](auto& upload) { upload.SetFileInfo(path, HostRecord<UploadFileInfo>(info)); });
}

TOLVANE_EXPORT TOLVANE_ULSetUploadMsgCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDataSend::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_ULStartUpload(TOLVANE_HANDLE handle) {
  return With<CULFile>(handle, [&](auto& upload) { return upload.StartUpload(); });
}

TOLVANE_EXPORT TOLVANE_ULStopUpload(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_ULCloseUpload(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_ULGetDestFileName(TOLVANE_HANDLE handle, int* serverId, char name[256]) {
  if (serverId == nullptr || name == nullptr) return kRefused;
  return With<CULFile>(handle, [&](auto& upload) {
    *serverId = upload.ChannelServerId();
    CopyField(upload.Result().storedName, name);
  });
}

TOLVANE_EXPORT TOLVANE_ULGetDestFileID(TOLVANE_HANDLE handle, int* fileId) {
  if (fileId == nullptr) return kRefused;
  return With<CULFile>(handle, [&](auto& upload) { *fileId = upload.Result().storedId; });
}

TOLVANE_EXPORT TOLVANE_ULGetDestFileFtpInfo(TOLVANE_HANDLE handle, char server[32], int* port,
                                            char userName[32], char password[32], char path[260]) {
  if (!server || !port || !userName || !password || !path) return kRefused;
  return With<CULFile>(handle, [&](auto& upload) {
    const _tagFtpFileInfo location = upload.FtpLocation();
    CopyWholeField(location.server, server);
    *port = location.port;
    CopyWholeField(location.user, userName);
    CopyWholeField(location.password, password);
    CopyWholeField(location.path, path);
  });
}
