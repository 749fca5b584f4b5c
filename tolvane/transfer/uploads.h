// The eight kinds of upload. Each states how it describes itself to the server.
#pragma once

#include "tolvane/transfer/data_send.h"
#include "tolvane/transfer/local_path.h"

namespace tolvane {

class CISetDevCfg final : public CIDataSend {
 public:
  CISetDevCfg(const char* devIdno, int value, const char* text);
};

class CULUpgradeDevice final : public CIDataSend {
 public:
  CULUpgradeDevice(const char* devIdno, const _tagDevUpgradeFileInfo& file, int value,
                   const char* text);
};

class CULDevUploadFile final : public CIDataSend {
 public:
  CULDevUploadFile(const char* devIdno, int fileValue, const char* fileText, int value,
                   const char* text);
};

// An upload of a local file, which is open from the start to the stop.
class CULFile : public CIDataSend {
 public:
  bool StartUpload();
  bool Stop() override;
  void OnPacket(const StreamPacket& packet) override;

  // What the server has said. The stored name is terminated; a text of the FTP location may fill
  // its field without a terminator, so read it through a bounded view. Safe from any thread.
  using CIDataSend::ChannelServerId;
  _tagUploadResult Result() const;
  _tagFtpFileInfo FtpLocation() const;

 protected:
  using CIDataSend::CIDataSend;
  // `length` is what the progress is measured by.
  void SetFile(const LocalPath& path, uint32_t length);
  // Whether an FTP location has come.
  bool IsLocated() const;

 private:
  void DoReconnect(uint32_t resumeOffset) override;
  Chunk ReadChunk(std::span<uint8_t> buffer) override;

  LocalPath path_;
  std::atomic<uint32_t> length_ = 1;
  platform::File file_;
  uint32_t position_ = 0;

  mutable CMutexLock lock_;  // guards the next three
  _tagUploadResult result_{};
  _tagFtpFileInfo ftpLocation_{};
  bool located_ = false;
};

class CULDevUpgradeFile final : public CULFile {
 public:
  CULDevUpgradeFile(const _tagDevUpgradeFileInfo& file, const LocalPath& path);
};

class CULDevParamFile final : public CULFile {
 public:
  explicit CULDevParamFile(const LocalPath& path);
};

class CULFile2SvrMD5 final : public CULFile {
 public:
  CULFile2SvrMD5(const LocalPath& path, int value);
};

class CULFile2SvrMD5Ex : public CULFile {
 public:
  explicit CULFile2SvrMD5Ex(int32_t kind = kTransferDescribedFile) : CULFile(kind) {}
  void SetFileInfo(const LocalPath& path, const UploadFileInfo& info);
};

class CULFile2SvrMD5Ftp final : public CULFile2SvrMD5Ex {
 public:
  CULFile2SvrMD5Ftp() : CULFile2SvrMD5Ex(kTransferFtpFile) {}

 private:
  // A server may say where the file went only after it has said that it is stored.
  bool AwaitsMore() const override;
};

}  // namespace tolvane
