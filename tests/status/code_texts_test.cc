/*
 * Checks the functions that turn single codes and bit masks into text, without any position record
 * or vehicle. Expect compares lists of results with their texts, and several rows join results so
 * that an empty one shows up as a missing piece. The rows concentrate on the edges: the last valid
 * code, the first one beyond it, negative values and very large ones. Texts in square brackets
 * stand for language entries by id, and UseWords replaces some of them.
 */
#include <climits>

#include "merova/status/format_string_mgr.h"
#include "merova/status/mgr_jtt.h"
#include "tests/merova_support/merova_test.h"

namespace {

class StatusCodesTest : public MerovaTest {
 protected:
  static void Expect(std::initializer_list<std::pair<CString, const char*>> cases) {
    // The address difference is the index of the row, which tells failing rows apart.
    for (const auto& c : cases) EXPECT_EQ(Utf8(c.first), c.second) << "row " << &c - cases.begin();
  }

  const CMgrJTT& jtt_ = *CStaticObject<CMgrJTT>::GetInstance();
};

TEST_F(StatusCodesTest, ListsTheBitsOfJttWords) {
  // Alarm bits end at 30, so bit 31 of a mask adds nothing, while for channels it is a valid one:
  // 0x80000005 gives 1, 3 and 32. 0x1F801 has bits 0 and 11 to 16: bits 0 and 11 are main units 1
  // and 12, bits 12 to 15 are recovery units 1 to 4, and bit 16 is ignored. The value 40 appears
  // only together with bit 0 of its mask.
  Expect({
      {jtt_.GetAlarmBitString(30), "[63130]"},
      {jtt_.GetAlarmBitString(31) + jtt_.GetAlarmBitString(-1), ""},
      {jtt_.GetAlarmMaskString(0x80000005), "[63100],[63102]"},
      {jtt_.GetVideoAlarmBitString(1) + jtt_.GetVideoAlarmBitString(40), "[63141]"},
      {jtt_.GetVideoAlarmMaskString(0xC0000001), "[63140],[63170]"},
      {jtt_.GetVideoLostString(0x80000005), "[10004]1,3,32"},
      {jtt_.GetVideoMaskString(0), ""},
      {jtt_.GetMainStorage(0x1F801), "[63179]1,12"},
      {jtt_.GetDisasterRecoveryStorage(0x1F801), "[63180]1,2,3,4"},
      {jtt_.GetAbnormalDrive(0xFF, 40), "[30056]([63181]:40),[63182],[63183]"},
      {jtt_.GetAbnormalDrive(4, 40), "[63183]"},
  });
}

TEST_F(StatusCodesTest, TypeWithoutWordsShowsItsNumber) {
  // Takes the words away from media type 1, which then falls back to the general label and its
  // number, just like the unknown type 4.
  UseWords({{63174, ""}});
  Expect({
      {jtt_.GetMediaType(0) + jtt_.GetMediaType(3) + jtt_.GetMediaType(80), "[63173][63176]Log"},
      {jtt_.GetMediaType(1), "[63172]:1"},
      {jtt_.GetMediaType(4), "[63172]:4"},
      {jtt_.GetCodeStreamType(0) + jtt_.GetCodeStreamType(1) + jtt_.GetCodeStreamType(2),
       "[63177][16054][16055]"},
      {jtt_.GetCodeStreamType(3), "[67207]:3"},
      {jtt_.GetStorageType(0) + jtt_.GetStorageType(2), "[63178][63180]"},
      {jtt_.GetStorageType(-1), "[67208]:-1"},
  });
}

TEST_F(StatusCodesTest, FormatsActiveSafetyDetails) {
  using namespace FormatStringMgr;
  CString results;
  // Eight codes yield six texts, so two of them have none and must add nothing.
  for (int result = -3; result <= 4; ++result) results += FormatSBDriverIdentificationType(result);
  // The distance is in steps of 100 ms, and INT_MAX needs a product wider than 32 bits. 0x185 has
  // bits 0, 2, 7 and 8, of which 8 has no text. A blood or heart value of 0 means no text, whereas
  // a yawn count of 0 is shown.
  Expect({
      {FormatSBRoadFlagData(-1), "[32401]:-1"},
      {FormatSBFrontVehiSpeed(60), "[32402]:60 (km/h)"},
      {FormatSBFrontVehiDistince(12), "[32403]:1200 (ms)"},
      {FormatSBFrontVehiDistince(INT_MAX), "[32403]:214748364700 (ms)"},
      {FormatSBDeviationType(2), "[32404]:[32415]"},
      {FormatSBDeviationType(3), "[32404]:Unknown[3]"},
      {FormatSBRoadFlagType(3), "[32405]:[35222]"},
      {FormatSBRoadFlagType(0), "[32405]:Unknown[0]"},
      {FormatSBFatigueDegree(4), "[32411]:4"},
      {FormatSBTirePos(2), "[32424]:2"},
      {FormatSBTireAlarmType(0x185), "[32416],[32418],[32423]"},
      {FormatSBTirePressure(800), "[32430]:800 (Kpa)"},
      {FormatSBTireTemperature(-4), "[32431]:-4 (℃)"},
      {FormatSBBatteryPower(9), "[32412]:9%"},
      {results, "[32428][32425][32426][32427][32425][32428]"},
      {FormatSBDriverIdentificationType(INT_MAX), ""},
      {FormatSBSimilscore(8765), "[32429]:87.65%"},
      {FormatCloseEyeTime(1) + FormatYawnNum(0) + FormatConsecutiveNum(3),
       "[32432]:1[32433]:0[32434]:3"},
      {FormatDriverBlood(97) + FormatDriverHeart(70), "[32435]:97%[32436]:70"},
      {FormatDriverBlood(0) + FormatDriverHeart(0), ""},
      {FormatTlCoverStatus(0) + FormatTlCoverStatus(1) + FormatTlCoverStatus(2), "[39561][39560]"},
      {FormatRecFormat(2), "grec"},
  });
  Set(setting::kRecordFileFormat, 1);
  EXPECT_EQ(GetCurrRecFormat(), _T("mp4"));
}

TEST_F(StatusCodesTest, LanguageTextIsNeverAFormat) {
  // Words may contain percent signs. Used as a format, "%s%n" would read arguments that were not
  // passed, so the words have to be inserted as plain data. The score of 50 is in hundredths,
  // hence 0.50%.
  UseWords({{32424, "%s%n %d"}, {32429, "100%"}});
  Expect({{FormatStringMgr::FormatSBTirePos(2), "%s%n %d:2"},
          {FormatStringMgr::FormatSBSimilscore(50), "100%:0.50%"}});
}

}  // namespace
