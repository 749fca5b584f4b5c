#include "merova/storage/stored_time.h"

#include "platform/text.h"

namespace merova {
namespace {

WORD NumberAt(std::string_view text, size_t position) {
  return position < text.size() ? static_cast<WORD>(platform::ToInt(text.substr(position))) : 0;
}

}  // namespace

SYSTEMTIME ParseStoredTime(std::string_view text) {
  SYSTEMTIME time{};
  time.wYear = NumberAt(text, 0);
  time.wMonth = NumberAt(text, 5);
  time.wDay = NumberAt(text, 8);
  time.wHour = NumberAt(text, 11);
  time.wMinute = NumberAt(text, 14);
  time.wSecond = NumberAt(text, 17);
  return time;
}

_tagGPSTime ParseStoredGpsTime(std::string_view text) {
  const SYSTEMTIME time = ParseStoredTime(text);
  if (time.wYear < _tagGPSTime::kBaseYear) return {};
  return {static_cast<uint32_t>(time.wYear - _tagGPSTime::kBaseYear),
          time.wMonth,
          time.wDay,
          time.wHour,
          time.wMinute,
          time.wSecond};
}

int ParseStoredTimeOfDay(std::string_view text) {
  return NumberAt(text, 0) * 3600 + NumberAt(text, 3) * 60 + NumberAt(text, 6);
}

}  // namespace merova
