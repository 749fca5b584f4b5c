// Which functions the user may use: those that the server grants, less those that are shielded on
// this client. A shield also binds the administrator. Every operation is safe from any thread.
#pragma once

#include <set>

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"

// The ids that the library itself asks for. The host knows more.
namespace privilege {
// These are only ever shielded, never granted.
inline constexpr int kDeviceStatus = 500;
inline constexpr int kColorControl = 502;
inline constexpr int kMultiPicture = 508;
inline constexpr int kSpeed = 509;  // speed, direction and what follows from them in status texts

inline constexpr int kMap = 613;
inline constexpr int kRealVideo = 621;
inline constexpr int kTalkback = 623;
inline constexpr int kAudioMonitor = 624;
inline constexpr int kPtz = 626;
inline constexpr int kTrack = 631;
inline constexpr int kPlayback = 641;

// The server lists these two for the users who may not use them.
inline constexpr int kAlarmShield = 662;
inline constexpr int kDeniedHostFunction = 680;  // only the host knows what it is
}  // namespace privilege

DECLARE_SINGLETON(MEROVA_API, CUserPrivilegeManger);

class MEROVA_API CUserPrivilegeManger : public CStaticObject<CUserPrivilegeManger> {
 public:
  // Takes the user's type and ids from a _tagUserPrivilege, then runs InitServerShield, so the
  // server mode must be set first. Null is ignored.
  void SetUserPrivilege(const void* record);

  // Each answers 0 or 1.
  int IsPrivilege(int id) const;
  int IsAdmin() const;
  int IsPrivilegeShield(int id) const;

  // Replaces the granted ids; the user's type stays.
  void SetPrivilege(const int* ids, int count);
  // InitLocalShield, and these ids besides.
  void SetShieldPrivilege(const int* ids, int count);
  // In ascending order, to be freed with LIBCOMMON_Release. An empty list leaves `*ids` alone.
  void GetPrivilege(int** ids, int& count) const;
  void GetShieldPrivilege(int** ids, int& count) const;

  // Starts the shields anew from the settings and the variant. Those of the server are gone until
  // InitServerShield runs again.
  void InitLocalShield();
  // Adds the shields of the server mode and of the personnel variant, and switches off, for this
  // run, the settings that do not go with the server mode or the edition.
  void InitServerShield();

 private:
  static constexpr int kNoUser = -1;
  static constexpr int kAdministrator = 0;

  friend class CStaticObject<CUserPrivilegeManger>;
  CUserPrivilegeManger();
  virtual ~CUserPrivilegeManger();

  mutable CMutexLock lock_;
  int userType_ = kNoUser;
  std::set<int> granted_;
  std::set<int> shielded_;
};
