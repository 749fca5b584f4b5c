// The application/x-www-form-urlencoded form of a text, up to its first zero.
#pragma once

#include <string>
#include <string_view>

#include "platform/mfc/string.h"

std::string UrlEncode(std::string_view text);
// Encodes the text's UTF-8 form.
WString UrlEncodeW(TextArg text);
