// The map settings that the server holds for the user. Safe from any thread.
#pragma once

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"
#include "records/user_config.h"

DECLARE_SINGLETON(MEROVA_API, CUserMapConfig);

class MEROVA_API CUserMapConfig : public CStaticObject<CUserMapConfig> {
 public:
  // `valid` is 0 when the server had none: the settings then stay, but count as loaded.
  void SetUserMapConfig(int valid, const _tagUserMapConfig* config);
  int IsLoadUserMapConfigFinish() const;

  _tagUserMapConfig GetUserMapConfig() const;
  int GetMapType() const;
  int GetMapZoom() const;
  // In degrees. Both are empty when no centre is set.
  CString GetCentreLong() const;
  CString GetCentreLat() const;

 private:
  friend class CStaticObject<CUserMapConfig>;
  CUserMapConfig();
  virtual ~CUserMapConfig();

  mutable CMutexLock lock_;
  _tagUserMapConfig config_{};
  bool loaded_ = false;
};
