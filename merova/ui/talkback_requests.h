// The talk-back requests that devices have sent, one for each device, as the rows of the host's
// list: first the pending ones, then those that timed out, each with the latest arrival on top.
//
// Safe from any thread; the lock is taken before the registry's. A request that is handed out is
// not guarded by it, and lives until it is deleted or the queue is cleared.
#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "platform/controls.h"
#include "records/layout.h"

struct CRequestInfo {
  int32_t deviceId;
  int32_t timedOut;
  int64_t time;   // of the latest request, in seconds since 1970
  int32_t count;  // how often the device has asked
  int16_t value1;
  int16_t value2;

  bool IsWarning() const { return value1 != 0 || value2 != 0; }
};
RECORD_SIZE(CRequestInfo, 24);
RECORD_OFFSET(CRequestInfo, time, 8);
RECORD_OFFSET(CRequestInfo, value1, 20);

DECLARE_SINGLETON(MEROVA_API, CRequestTalkbackMgr);

class MEROVA_API CRequestTalkbackMgr : public CStaticObject<CRequestTalkbackMgr> {
 public:
  // A device that is pending keeps its row. Sets the play count to 0.
  void InsertRequest(int deviceId, int16_t value1, int16_t value2);
  // Times out the requests that are setting::kTalkbackRequestSeconds old, as far as it gets within
  // the budget.
  void ExecRequestTimeOut(int budgetMs);
  void DeleteRequest(int row);
  void Clear();

  // Null when there is none.
  CRequestInfo* FindRequestFromDevID(int deviceId);
  CRequestInfo* FindRequestFromIndex(int row);

  // Pending, timed out, and both.
  int GetRequestCount();
  int GetTimeOutCount();
  int GetAllCount();

  // The columns: number, vehicle, plate colour, count, time, state, an empty one, and the kind. A
  // cell of a row that does not exist stays as it is.
  void Getdispinfo(LVITEMW& cell);

  // Kept for the host, which plays the sound.
  uint32_t& GetWavPlayTime();
  int& GetWavPlayCount();

 private:
  friend class CStaticObject<CRequestTalkbackMgr>;
  CRequestTalkbackMgr() = default;
  ~CRequestTalkbackMgr() = default;

  CMutexLock lock_;
  std::map<int, CRequestInfo> requests_;  // by device id; each is in one of the two lists
  std::deque<CRequestInfo*> pending_;
  std::deque<CRequestInfo*> timedOut_;
  uint32_t playTime_ = 0;
  int playCount_ = 0;
};
