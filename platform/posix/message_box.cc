/*
 * Writes the text to stderr as UTF-8 and answers OK without waiting.
 */
#include "platform/mfc/message_box.h"

#include <cstdio>

#include "platform/text.h"

int AfxMessageBox(LPCWSTR text) {
  constexpr int kOkButton = 1;
  std::fprintf(stderr, "%s\n", platform::Encode(CP_UTF8, platform::ViewOf(text)).c_str());
  return kOkButton;
}
