#pragma once

#include <cstddef>

// Reads what a host would, so that the sanitizer sees a record that reaches beyond its reply.
inline void Touch(const void* data, size_t size) {
  const auto* bytes = static_cast<const volatile char*>(data);
  if (size != 0) static_cast<void>(bytes[0] + bytes[size - 1]);
}
