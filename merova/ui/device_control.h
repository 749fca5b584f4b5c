// The manager of device control. Hosts start and stop it, but it has no work.
#pragma once

#include "merova/settings/static_object.h"

DECLARE_SINGLETON(MEROVA_API, CDevCtrlMgr);

class MEROVA_API CDevCtrlMgr : public CStaticObject<CDevCtrlMgr> {
 public:
  int StartWork() { return 0; }
  int StopWork() { return 0; }

 private:
  friend class CStaticObject<CDevCtrlMgr>;
  CDevCtrlMgr() = default;
  ~CDevCtrlMgr() = default;
};
