/*
 * Traps when a failed extraction leaves bytes in the output block.
 */
#include "tolvane/wire/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tolvane::Bytes block;
  if (!tolvane::ExtractZipItem({data, size}, "Device", block) && !block.empty()) __builtin_trap();
  return 0;
}
