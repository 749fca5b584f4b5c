/*
 * Turns the codes and bit words of vehicle terminals into display texts. Alarm words become lists
 * of texts looked up by bit. Type codes go through WordOrNumber, which falls back to a number, and
 * channel and storage words go through NumberedList, which writes the positions of the set bits
 * behind a prefix.
 */
#include "merova/status/mgr_jtt.h"

#include "merova/settings/vocabulary.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"

using namespace merova;

namespace {

constexpr TextRange kAlarmBits{63100, 31};
constexpr TextRange kVideoAlarmBits{63140, 31};

constexpr TextId kMediaTypeLabel{63172};
constexpr TextRange kMediaTypes{63173, 4};
constexpr int kLogMedia = 80;

constexpr TextId kStreamTypeLabel{67207};
// The ids are not consecutive, so a TextRange cannot hold them. TextAt gives kNoText for an index
// other than 0 to 2.
constexpr TextId kStreamTypes[] = {TextId{63177}, TextId{16054}, TextId{16055}};

constexpr TextId kStorageTypeLabel{67208};
constexpr TextRange kStorageTypes{63178, 3};

constexpr int kMainUnits = 12;
constexpr int kRecoveryUnits = 4;

// Bit positions, not masks: ListOfBits hands them over as 0, 1 and 2.
enum AbnormalDrivingBit { kFatigueBit, kPhoningBit, kSmokingBit };

CString WordOrNumber(TextId word, TextId label, int type) {
  const CString text = Text(word);
  // Testing the text rather than the range also catches an id that yields an empty text; type 7
  // then reads "label:7".
  return text.IsEmpty() ? Labelled(label, type) : text;
}

CString NumberedList(TextId prefix, uint32_t bits) {
  // Without this, a word of zero would still show the bare prefix. The word 5, bits 0 and 2, gives
  // the prefix and "1,3".
  if (bits == 0) return {};
  return Text(prefix) + ListOfBits(bits, [](int bit) { return Formatted(_T("%d"), bit + 1); });
}

}  // namespace

CString CMgrJTT::GetAlarmBitString(int bit) const { return Text(kAlarmBits[bit]); }

CString CMgrJTT::GetAlarmMaskString(uint32_t mask) const { return ListOfBits(mask, kAlarmBits); }

CString CMgrJTT::GetVideoAlarmBitString(int bit) const { return Text(kVideoAlarmBits[bit]); }

CString CMgrJTT::GetVideoAlarmMaskString(uint32_t mask) const {
  return ListOfBits(mask, kVideoAlarmBits);
}

CString CMgrJTT::GetMediaType(int type) const {
  if (type == kLogMedia) return _T("Log");
  return WordOrNumber(kMediaTypes[type], kMediaTypeLabel, type);
}

CString CMgrJTT::GetCodeStreamType(int type) const {
  return WordOrNumber(TextAt(kStreamTypes, type), kStreamTypeLabel, type);
}

CString CMgrJTT::GetStorageType(int type) const {
  return WordOrNumber(kStorageTypes[type], kStorageTypeLabel, type);
}

CString CMgrJTT::GetVideoLostString(uint32_t channels) const {
  return NumberedList(text::kChannel, channels);
}

CString CMgrJTT::GetVideoMaskString(uint32_t channels) const {
  return GetVideoLostString(channels);
}

CString CMgrJTT::GetMainStorage(uint32_t faults) const {
  return NumberedList(text::kMainStorage, faults & LowBits(kMainUnits));
}

CString CMgrJTT::GetDisasterRecoveryStorage(uint32_t faults) const {
  // The shift binds before the mask: 0x5000 becomes 5, listed as units 1 and 3, so the numbering
  // starts again at 1.
  return NumberedList(text::kRecoveryStorage, faults >> kMainUnits & LowBits(kRecoveryUnits));
}

CString CMgrJTT::GetAbnormalDrive(uint32_t flags, int fatigueDegree) const {
  return ListOfBits(flags, [fatigueDegree](int bit) {
    switch (bit) {
      case kFatigueBit:
        return WithDetail(GetLanguageStr(vocabulary::kFatigueDriving),
                          Labelled(text::kFatigueLevel, fatigueDegree));
      case kPhoningBit:
        return Text(text::kPhoning);
      case kSmokingBit:
        return Text(text::kSmoking);
      default:
        return CString();
    }
  });
}
