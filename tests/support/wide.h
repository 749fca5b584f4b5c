// Wide texts in tests: readable in failure messages, and easy to make in the 8-bit build too.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "platform/mfc/string.h"

inline WString Wide(std::string_view utf8) { return platform::Decode(CP_UTF8, utf8); }
inline std::string Utf8(TextArg text) { return platform::Encode(CP_UTF8, text); }

inline void PrintTo(const CString& text, std::ostream* out) { *out << '"' << Utf8(text) << '"'; }
