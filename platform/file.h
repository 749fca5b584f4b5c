// An open file that closes itself. One thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text.h"

namespace platform {

class File {
 public:
  enum class Mode {
    kRead,     // must exist
    kReplace,  // created or emptied, for writing
    kUpdate,   // created when missing, for reading and writing
  };

  File() = default;
  // Others may read and write the file meanwhile. A null path opens nothing.
  File(LPCWSTR path, Mode mode);
  File(LPCSTR ansiPath, Mode mode);
  File(File&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  File& operator=(File other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~File();

  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

  // 0 when the file is not open.
  uint64_t Size() const;
  bool Seek(uint64_t offset);
  // The count of bytes read, which is below `size` only at the end; nothing on an error.
  std::optional<size_t> Read(void* buffer, size_t size);
  // True when all of it was written.
  bool Write(std::string_view bytes);

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

std::optional<std::string> ReadWholeFile(LPCWSTR path);

// The path in the form that other libraries (SQLite) hand to the operating system.
WString SystemPath(WStringView path);

}  // namespace platform
