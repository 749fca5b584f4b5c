// The request of the HTTP command, and its answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// Nothing for a query text with a line break, which could add headers of its own.
std::optional<std::string> BuildHttpRequest(std::string_view query, std::string_view body,
                                            int64_t unixTime);

// Gathers an answer as it arrives.
class HttpAnswer {
 public:
  // False when it grows beyond any reasonable size.
  bool Append(std::string_view bytes);
  // The head has ended, and as many bytes have followed as its Content-Length says.
  bool IsComplete() const { return bodyStart_ != 0 && text_.size() - bodyStart_ >= bodyLength_; }
  const std::string& text() const { return text_; }

  // Of a complete answer. No status when it is not HTTP.
  std::optional<int> Status() const;
  std::string Body() const { return text_.substr(bodyStart_, bodyLength_); }

 private:
  std::string text_;
  std::string head_;  // in lower case
  size_t bodyStart_ = 0;
  size_t bodyLength_ = 0;
};

}  // namespace tolvane
