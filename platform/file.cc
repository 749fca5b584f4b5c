/*
 * Wraps the system's file calls, whose counts have 32 bits, in reads and writes of any size by
 * moving the data in pieces. A file that could not be opened keeps the invalid handle, which each
 * operation tests first, so a failed open shows up as a failed read or write.
 */
#include "platform/file.h"

#include <algorithm>

namespace platform {
namespace {

// One system call moves no more than this.
constexpr size_t kLargestPiece = size_t{1} << 30;

}  // namespace

File::File(LPCWSTR path, Mode mode) {
  if (path == nullptr) return;
  const DWORD access = mode == Mode::kRead      ? GENERIC_READ
                       : mode == Mode::kReplace ? GENERIC_WRITE
                                                : GENERIC_READ | GENERIC_WRITE;
  const DWORD disposition = mode == Mode::kRead      ? OPEN_EXISTING
                            : mode == Mode::kReplace ? CREATE_ALWAYS
                                                     : OPEN_ALWAYS;
  handle_ = CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
}

File::File(LPCSTR ansiPath, Mode mode) : File(Decode(CP_ACP, ViewOf(ansiPath)).c_str(), mode) {}

File::~File() {
  if (*this) CloseHandle(handle_);
}

uint64_t File::Size() const {
  LARGE_INTEGER size{};
  return *this && GetFileSizeEx(handle_, &size) ? size.QuadPart : 0;
}

bool File::Seek(uint64_t offset) {
  LARGE_INTEGER distance{};
  distance.QuadPart = static_cast<LONGLONG>(offset);
  return *this && SetFilePointerEx(handle_, distance, nullptr, FILE_BEGIN);
}

std::optional<size_t> File::Read(void* buffer, size_t size) {
  if (!*this) return std::nullopt;
  size_t total = 0;
  while (total < size) {
    // The limit keeps the cast exact: 4 GiB in one piece would become a count of 0.
    const auto piece = static_cast<DWORD>(std::min(size - total, kLargestPiece));
    DWORD done = 0;
    if (!ReadFile(handle_, static_cast<char*>(buffer) + total, piece, &done, nullptr)) {
      return std::nullopt;
    }
    // A short piece does not prove the end of the file; only a piece of 0 bytes does.
    if (done == 0) break;
    total += done;
  }
  return total;
}

bool File::Write(std::string_view bytes) {
  if (!*this) return false;
  while (!bytes.empty()) {
    const auto piece = static_cast<DWORD>(std::min(bytes.size(), kLargestPiece));
    DWORD done = 0;
    // Success with 0 bytes counts as failure, or the loop would never end. Earlier pieces stay
    // written.
    if (!WriteFile(handle_, bytes.data(), piece, &done, nullptr) || done == 0) return false;
    bytes.remove_prefix(done);
  }
  return true;
}

std::optional<std::string> ReadWholeFile(LPCWSTR path) {
  File file(path, File::Mode::kRead);
  std::string bytes(static_cast<size_t>(file.Size()), 0);
  // A file that is not open has size 0 but still fails here, while an empty file gives an empty
  // string.
  const auto count = file.Read(bytes.data(), bytes.size());
  if (!count) return std::nullopt;
  bytes.resize(*count);
  return bytes;
}

}  // namespace platform
