// Which variant of the client is installed: two words of bits from Versions.ini in the application
// folder, read once when the library loads. Safe from any thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "platform/text.h"

// Bit numbers of the version word, named after what they switch. The others have no effect.
namespace variant {
inline constexpr int kRestricted = 0;    // many functions shielded, no fee line, own alarm classes
inline constexpr int kMultiPicture = 3;  // pictures in place of map, track and voice
inline constexpr int kAlwaysDeviceStatus = 5;
inline constexpr int kMobileTerminals = 11;  // no video; every device is a mobile terminal
inline constexpr int kNoSpeed = 12;          // running status without speed; own playback colours
inline constexpr int kMapForEveryone = 13;   // also puts most alarms into one handling class
inline constexpr int kRideStatus = 14;
inline constexpr int kAnsiGroupNames = 15;
inline constexpr int kNoAlarmShield = 16;
inline constexpr int kRecordersOnly = 17;  // no other device kinds, no voice, no pane navigator
inline constexpr int kNoPlayback = 18;     // also has its own colours
inline constexpr int kPersonnel = 27;      // personal lines in the status; most functions shielded
inline constexpr int kWhiteTitle = 28;
}  // namespace variant

// Bit numbers of the sub-version word.
namespace sub_variant {
// The second form of variant::kRestricted, kMultiPicture or kNoPlayback.
inline constexpr int kAlternate = 0;
}  // namespace sub_variant

DECLARE_SINGLETON(MEROVA_API, CVersionsMgr);

// Bit numbers are taken modulo 32. A write that fails leaves the new value in memory.
class MEROVA_API CVersionsMgr : public CStaticObject<CVersionsMgr> {
 public:
  // Each answers 0 or 1.
  int IsVersions(int bit) const;
  int IsVersions(int bit, int subBit) const;
  int IsSubVersions(int bit) const;

  // These change one bit and write its word to the file at once.
  void SetVersions(int bit, int on);
  void SetSubVersions(int bit, int on);

  // These replace a word in memory only.
  void SetVersionValue(int value);
  void SetSubVersionValue(int value);
  void SaveVersionToFile();

 private:
  struct Word {
    LPCWSTR section;
    std::atomic<uint32_t> bits;
  };

  friend class CStaticObject<CVersionsMgr>;
  CVersionsMgr();
  virtual ~CVersionsMgr();

  void SetBit(Word& word, int bit, bool on);
  void Save(const Word& word);

  const WString path_;
  CMutexLock fileLock_;
  Word version_;
  Word subVersion_;
};

namespace merova {

inline bool HasVariant(int bit) { return CVersionsMgr::GetInstance()->IsVersions(bit) != 0; }

}  // namespace merova
