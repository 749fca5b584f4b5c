// Traces for developers, which go to the debugger output and never to the log file.
#pragma once

#include "platform/debug_output.h"
#include "platform/format.h"

namespace tolvane {

template <class... Args>
void DebugPrint(platform::FormatFor<char, Args...> format, const Args&... args) {
  constexpr size_t kLongestTrace = 510;
  if (!platform::IsDebugOutputShown()) return;
  const std::string text = platform::FormatErased(format.view(), {platform::FormatArg(args)...});
  OutputDebugStringA((text.substr(0, kLongestTrace) + '\n').c_str());
}

}  // namespace tolvane
