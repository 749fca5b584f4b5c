#include "tolvane/wire/bytes.h"
#include "tolvane/wire/http_text.h"

// An answer must come out the same, whole or byte by byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = tolvane::BytesAsText({data, size});
  tolvane::HttpAnswer whole;
  tolvane::HttpAnswer pieces;
  whole.Append(text);
  for (const char& c : text) pieces.Append({&c, 1});
  if (whole.IsComplete() != pieces.IsComplete() || whole.Status() != pieces.Status() ||
      whole.Body() != pieces.Body()) {
    __builtin_trap();
  }
  return 0;
}
