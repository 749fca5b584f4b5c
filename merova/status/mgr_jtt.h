// CMgrJTT: display texts for the codes and bit words of JT/T 808 and JT/T 1078.
//
// No state; safe from any thread. Lists are joined with "," and run from the lowest bit upward.
#pragma once

#include <cstdint>

#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"

DECLARE_SINGLETON(MEROVA_API, CMgrJTT);

class MEROVA_API CMgrJTT : public CStaticObject<CMgrJTT> {
 public:
  // The JT/T 808 alarm word. Bits 0 to 30 have a text.
  CString GetAlarmBitString(int bit) const;
  CString GetAlarmMaskString(uint32_t mask) const;
  // The JT/T 1078 video alarm word, likewise.
  CString GetVideoAlarmBitString(int bit) const;
  CString GetVideoAlarmMaskString(uint32_t mask) const;

  // A type without a text is shown as a label and its number.
  CString GetMediaType(int type) const;
  CString GetCodeStreamType(int type) const;
  CString GetStorageType(int type) const;

  // A prefix and the numbers of the set bits, counted from 1; empty when there are none.
  CString GetVideoLostString(uint32_t channels) const;
  CString GetVideoMaskString(uint32_t channels) const;
  CString GetMainStorage(uint32_t faults) const;              // bits 0-11
  CString GetDisasterRecoveryStorage(uint32_t faults) const;  // bits 12-15

  // Bits 0 to 2: fatigue (shown with its degree), phoning, smoking.
  CString GetAbnormalDrive(uint32_t flags, int fatigueDegree) const;

 private:
  friend class CStaticObject<CMgrJTT>;
  CMgrJTT() = default;
  ~CMgrJTT() = default;
};
