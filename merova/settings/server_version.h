// The generation of the platform server and whom it serves. The host sets both after login; until
// then the server counts as a V6 server for vehicles. Safe from any thread.
#pragma once

#include <atomic>

#include "merova/settings/static_object.h"

DECLARE_SINGLETON(MEROVA_API, CSvrVer);

class MEROVA_API CSvrVer : public CStaticObject<CSvrVer> {
 public:
  // Every other version is a V6 server.
  static constexpr int kVersionV7 = 2;

  static constexpr int kModeVehicles = 0;
  static constexpr int kModePeople = 1001;
  static constexpr int kModeVehiclesAndPeople = 1002;

  void SetSvrVer(int version) { version_ = version; }
  int GetSvrVer() const { return version_; }
  bool IsSvrVerV6() const { return !IsSvrVerV7(); }
  bool IsSvrVerV7() const { return IsSvrVer(kVersionV7); }

  void SetSvrMode(int mode) { mode_ = mode; }
  int GetSvrMode() const { return mode_; }
  bool IsSvrModeVehicle() const { return mode_ == kModeVehicles; }
  bool IsSvrModePolice() const { return mode_ == kModePeople; }
  bool IsSvrModeVehiAndPoli() const { return mode_ == kModeVehiclesAndPeople; }

 private:
  friend class CStaticObject<CSvrVer>;
  CSvrVer() = default;
  ~CSvrVer() = default;

  bool IsSvrVer(int version) const { return version_ == version; }

  std::atomic<int> version_ = 0;
  std::atomic<int> mode_ = kModeVehicles;
};

// The common questions to the singleton. Each answers 0 or 1.
MEROVA_API int IsSvrVerV6();
MEROVA_API int IsSvrVerV7();
// The server serves vehicles, alone or together with people.
MEROVA_API int IsSupportSvrNormal();
// The server serves people, alone or together with vehicles.
MEROVA_API int IsSupportSvrPeople();
MEROVA_API int IsOnlySupportSvrPeople();
// Every server does.
MEROVA_API int IsSupportDispatch();
