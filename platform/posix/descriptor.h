// An open file descriptor that closes itself.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win32.h"

namespace platform {

class Descriptor {
 public:
  // Never blocks on a pipe, and is not inherited by other programs.
  Descriptor(const std::string& nativePath, int flags, mode_t mode = DEFFILEMODE)
      : number_(open(nativePath.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode)) {}
  ~Descriptor() {
    if (*this) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

  // Nothing unless a regular file is open.
  std::optional<struct stat> FileStatus() const {
    struct stat status;
    if (fstat(number_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
  }

  // -1 on an error.
  ssize_t Read(void* buffer, size_t size) const {
    return TEMP_FAILURE_RETRY(read(number_, buffer, size));
  }

  // The count written, which is below the size only on an error.
  size_t Write(std::string_view bytes) const {
    size_t total = 0;
    while (total < bytes.size()) {
      const std::string_view rest = bytes.substr(total);
      const ssize_t done = TEMP_FAILURE_RETRY(write(number_, rest.data(), rest.size()));
      if (done <= 0) break;
      total += done;
    }
    return total;
  }

 private:
  const int number_;
};

// Root may write anything, so the owner's permission stands for the attribute.
inline bool IsReadOnly(const struct stat& status) { return (status.st_mode & S_IWUSR) == 0; }

inline DWORD AttributesOf(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  return IsReadOnly(status) ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}

}  // namespace platform
