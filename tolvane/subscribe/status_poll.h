// Fetches the running states of a list of devices at intervals.
#pragma once

#include "tolvane/api/tolvane.h"
#include "tolvane/session/host_object.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {

class CIVSVehiStatus final : public Job {
 public:
  using Job::Start;
  // Safe from any thread, at any time.
  void SetDevices(const RecordList& idnos);

  Callback<TOLVANE_StatusCB> onStatus;

 private:
  void Run() override;
  bool Poll();

  CMutexLock lock_;
  Bytes request_;  // empty without devices
};

}  // namespace tolvane
