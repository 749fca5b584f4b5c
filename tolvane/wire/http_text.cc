#include "tolvane/wire/http_text.h"

#include <chrono>
#include <new>

#include "platform/format.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {
namespace {

constexpr int kPathMain = 2;
constexpr int kPathSub = 74;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

// In English whatever the host's locale is.
std::string DateLine(int64_t unixTime) {
  namespace chrono = std::chrono;
  constexpr std::string_view kDays = "SunMonTueWedThuFriSat";
  constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const chrono::sys_seconds now{chrono::seconds(unixTime)};
  const auto day = chrono::floor<chrono::days>(now);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(now - day);
  return platform::Sprintf("Date: %s, %s %02d %d %02d:%02d:%02d GMT\r\n",
                           kDays.substr(chrono::weekday(day).c_encoding() * 3, 3),
                           kMonths.substr((unsigned(date.month()) - 1) * 3, 3),
                           unsigned(date.day()), int(date.year()), time.hours().count(),
                           time.minutes().count(), time.seconds().count());
}

// What follows `label` on its line.
std::optional<std::string_view> After(std::string_view head, std::string_view label) {
  const size_t at = head.find(label);
  if (at == head.npos) return std::nullopt;
  head.remove_prefix(at + label.size());
  return head.substr(0, head.find("\r\n"));
}

size_t ContentLength(std::string_view head) {
  std::string_view value = After(head, "\r\ncontent-length:").value_or("");
  while (value.starts_with(' ')) value.remove_prefix(1);
  while (value.ends_with(' ')) value.remove_suffix(1);
  return value.find_first_not_of("0123456789") == value.npos ? platform::ToInt(value) : 0;
}

}  // namespace

std::optional<std::string> BuildHttpRequest(std::string_view query, std::string_view body,
                                            int64_t unixTime) {
  if (query.find_first_of("\r\n") != query.npos) return std::nullopt;
  const std::string bodyLines =
      body.empty()
          ? std::string()
          : platform::Sprintf("Content-Length: %ld\r\nContent-Type: text/html;charset=utf-8\r\n",
                              body.size());
  return platform::Sprintf(
      "%s /%d/%d?%s HTTP/1.1 \r\n%s%sConnection:Keep-Alive\r\n"
      "Version: QUARLWeb6.14.0.1 20130731\r\n\r\n%s",
      body.empty() ? "GET" : "POST", kPathMain, kPathSub, query, DateLine(unixTime), bodyLines,
      body);
}

bool HttpAnswer::Append(std::string_view bytes) try {
  if (text_.size() + bytes.size() > kLargestBlock) return false;
  const size_t searched = text_.size() - std::min(text_.size(), kHeadEnd.size());
  text_ += bytes;
  const size_t headEnd = bodyStart_ == 0 ? text_.find(kHeadEnd, searched) : text_.npos;
  if (headEnd != text_.npos) {
    head_ = text_.substr(0, headEnd);
    for (char& c : head_) c = platform::ToLower(c);
    bodyStart_ = headEnd + kHeadEnd.size();
    bodyLength_ = ContentLength(head_);
  }
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

std::optional<int> HttpAnswer::Status() const {
  const auto line = After(head_, "http/");
  if (!line) return std::nullopt;
  return platform::ToInt(After(*line, " ").value_or(""));
}

}  // namespace tolvane
