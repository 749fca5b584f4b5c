#include "tolvane/transfer/uploads.h"

#include "common/log_file.h"
#include "records/field_text.h"
#include "tolvane/wire/md5.h"

namespace tolvane {
namespace {

using platform::ViewOf;

std::string DigestOf(platform::File& file) {
  CMd5 md5;
  md5.UpdateStream(file);
  return md5.HexDigest();
}

void Terminate(std::span<char> field) { field.back() = 0; }

}  // namespace

CISetDevCfg::CISetDevCfg(const char* devIdno, int value, const char* text)
    : CIDataSend(kTransferDeviceConfig, devIdno, value) {
  SetFieldText(block_.toDevice.text, ViewOf(text));
}

CULUpgradeDevice::CULUpgradeDevice(const char* devIdno, const _tagDevUpgradeFileInfo& file,
                                   int value, const char* text)
    : CIDataSend(kTransferUpgradeDevice, devIdno, value) {
  SetFieldText(block_.toDevice.text, ViewOf(text));
  block_.toDevice.upgradeFile = file;
}

CULDevUploadFile::CULDevUploadFile(const char* devIdno, int fileValue, const char* fileText,
                                   int value, const char* text)
    : CIDataSend(kTransferFileToDevice, devIdno, value) {
  SetFieldText(block_.toDevice.text, ViewOf(text));
  block_.toDevice.fileValue = fileValue;
  SetFieldText(block_.toDevice.fileText, ViewOf(fileText));
}

void CULFile::SetFile(const LocalPath& path, uint32_t length) {
  path_ = path;
  length_ = std::max(length, 1u);
}

bool CULFile::StartUpload() {
  if (file_ || IsStarted()) return false;
  file_ = path_.Open();
  const DWORD error = GetLastError();
  WriteLog(GetGlobalLog(), kLogDetail, "StartUpload %08X, error:%d, length:%d",
           file_ ? reinterpret_cast<uintptr_t>(&file_) : 0, error, length_.load());
  if (file_ && StartSend()) return true;
  file_ = {};
  return false;
}

bool CULFile::Stop() {
  const bool stopped = CIDataSend::Stop();
  file_ = {};
  return stopped;
}

void CULFile::DoReconnect(uint32_t resumeOffset) {
  if (file_.Seek(resumeOffset)) position_ = resumeOffset;
}

CIDataSend::Chunk CULFile::ReadChunk(std::span<uint8_t> buffer) {
  const Chunk chunk{file_.Read(buffer.data(), buffer.size()).value_or(0), position_};
  position_ += static_cast<uint32_t>(chunk.length);
  if (chunk.length != 0) ReportProgress(chunk.offset, length_);
  return chunk;
}

void CULFile::OnPacket(const StreamPacket& packet) {
  CAutoLock guard(&lock_);
  if (packet.type == PacketType::kFtpLocation) {
    // A text may fill its field: a password of 32 characters has no room for a terminator.
    ftpLocation_ = Padded<_tagFtpFileInfo>(packet.payload);
    located_ = true;
  } else if (packet.type == PacketType::kUploadResult && !HasResult() &&
             packet.payload.size() >= sizeof result_.result) {
    result_ = Padded<_tagUploadResult>(packet.payload);
    Terminate(result_.storedName);
    guard.Release();
    Finish(result_.result);
  }
}

_tagUploadResult CULFile::Result() const {
  const CAutoLock guard(&lock_);
  return result_;
}

_tagFtpFileInfo CULFile::FtpLocation() const {
  const CAutoLock guard(&lock_);
  return ftpLocation_;
}

bool CULFile::IsLocated() const {
  const CAutoLock guard(&lock_);
  return located_;
}

CULDevUpgradeFile::CULDevUpgradeFile(const _tagDevUpgradeFileInfo& file, const LocalPath& path)
    : CULFile(kTransferUpgradeFile) {
  block_.upgradeFile = file;
  SetFile(path, file.fileSize);
}

CULDevParamFile::CULDevParamFile(const LocalPath& path) : CULFile(kTransferParameterFile) {
  block_.parameterFileLength = static_cast<int32_t>(path.Open().Size());
  SetFile(path, block_.parameterFileLength);
}

CULFile2SvrMD5::CULFile2SvrMD5(const LocalPath& path, int value) : CULFile(kTransferFileToServer) {
  platform::File file = path.Open();
  if (!file) return;
  if (path.HasFolder()) SetFieldText(block_.toServer.name, path.FileName());
  block_.toServer.length = static_cast<int32_t>(file.Size());
  SetFieldText(block_.toServer.md5, DigestOf(file));
  block_.toServer.value = value;
  SetFile(path, block_.toServer.length);
}

void CULFile2SvrMD5Ex::SetFileInfo(const LocalPath& path, const UploadFileInfo& info) {
  block_.describedFile = info;
  platform::File file = path.Open();
  // An earlier file must not go up under this description.
  SetFile(file ? path : LocalPath(), static_cast<uint32_t>(file.Size()));
  if (!file) return;
  block_.describedFile.length = static_cast<int32_t>(file.Size());
  SetFieldText(block_.describedFile.md5, DigestOf(file));
}

bool CULFile2SvrMD5Ftp::AwaitsMore() const {
  return HasResult() && Result().result == 0 && !IsLocated();
}

}  // namespace tolvane
