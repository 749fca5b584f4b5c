// One HTTP request to the server of the current login, which ends in one callback.
#pragma once

#include <optional>
#include <string>

#include "tolvane/api/tolvane.h"
#include "tolvane/session/host_object.h"
#include "tolvane/wire/http_text.h"

namespace tolvane {

class Sock;

// Its tries are never given back: one that has ended reports TOLVANE_HTTP_REFUSED when it is
// started again, without sending.
class CIHttpCmd final : public Job {
 public:
  CIHttpCmd(const char* query, const char* body);

  using Job::Start;
  // Clears the callback.
  bool Stop() override;

  LockedCallback<TOLVANE_HttpCB> onResult;

 private:
  void Run() override;
  // Each gives an error code, or 0.
  int Attempt(HttpAnswer& answer);
  int RecvFromSvr(Sock& sock, HttpAnswer& answer);
  void ProcessRecvHttp(const HttpAnswer& answer);
  void CallHttpCmdCB(int message, const char* content);

  const std::optional<std::string> request_;
  int tries_ = 0;
  bool complete_ = false;
};

}  // namespace tolvane
