/*
 * Sets bits in a position record and compares the complete alarm output, so wording, order and
 * separators all count. The record gps_ is changed in place and parser_ is called again, which
 * relies on the parser reading the current record rather than its state at construction. The
 * helpers run one parser method each and pass the result through Taken, which also empties the
 * outputs for the next call. Shielding a type moves its text from the alarm part, behind the bar,
 * to the status part in front of it. Details of ordinary alarms come from the vehicle, those of
 * video and active safety alarms from a typed block inside the record.
 */
#include "merova/settings/host_callbacks.h"
#include "tests/status/status_test.h"

namespace {

class StatusAlarmsTest : public StatusTest {
 protected:
  std::string Analysed(CDevBase* device = nullptr, int stop = 0) {
    parser_.AnalyseAlarmStatus(device, status_, alarm_, stop);
    return Taken();
  }
  std::string Video(int channels = 32, int stop = 0) {
    parser_.GetVideo1078Status(status_, alarm_, channels, stop);
    return Taken();
  }
  std::string Safety(int stop = 0) {
    parser_.GetSB1078Status(status_, alarm_, stop);
    return Taken();
  }
  // 32-bit values by their offsets.
  static void SetDetails(std::initializer_list<std::pair<int, int32_t>> fields) {
    // Starts from zeros on each call, so fields that a test doesn't list are 0 and nothing is left
    // over from the call before.
    _tagGPSVehicleStateExDataAlarm data{};
    for (const auto& [offset, value] : fields) {
      std::memcpy(reinterpret_cast<char*>(&data) + offset, &value, sizeof(value));
    }
    // The data goes to the registered vehicle, so Load has to run first, and the parser finds it
    // only when it is given a device.
    vehicle()->SetGPSVehicleStateExData(data);
  }
};

TEST_F(StatusAlarmsTest, EachBitHasItsAlarm) {
  // Takes the word by reference because the parser reads it inside gps_. It is zeroed at the end
  // so that status2 adds nothing to the run over alarmWord.
  const auto byBit = [this](uint32_t& word) {
    std::string all;
    for (int bit = 0; bit < 32; ++bit) {
      word = 1u << bit;
      // Bits without a text are skipped, so a bit missing from the expected string is a claim too:
      // bits 0 to 5 of status2 give nothing here, although GetVideo1078Status has texts for them.
      if (const std::string text = Analysed(); !text.empty())
        all += std::to_string(bit) + text + " ";
    }
    word = 0;
    return all;
  };
  EXPECT_EQ(byBit(gps_.status2),
            "6|T296 7|T297 16|T206 25|T300 26|T301 27|[31150] 28|T303 29|T304 30|T305 31|T306 ");
  EXPECT_EQ(byBit(gps_.alarmWord),
            "3|T2 4|T200 5|T49 6|T201 7|T202 8|T203 9|T204 10|T207 11|T208 12|T209 13|T210 14|T14 "
            "15|T211 16|T212 17|T213 18|T214 19|T215 20|T216 21|T217 22|T8 23|T218 24|T219 25|T307 "
            "26|[31164] 27|T309 28|T310 29|T311 30|[31166] 31|[31167] ");
}

TEST_F(StatusAlarmsTest, AllAlarmsComeInOrderAndStopEndsAtTheFirst) {
  test_fleet::SetServer({.mode = 1002});
  gps_.status1 |= Bits({17});
  // With all bits set, the output shows the order: status2 by rising bit, then alarmWord. In this
  // setup T314 stands where bit 29 alone gave T304 above.
  gps_.status2 = gps_.alarmWord = ~0u;
  Shield({302, 308});
  EXPECT_EQ(Analysed(),
            "[31150], [31164], [31166], [31167]|"
            "T296, T297,[31176], T206, T300, T301, T303, T314, T305, T306, T2, T200([20046]), T49, "
            "T201, T202, T203, T204, T207, T208, T209, T210, T14, T211, T212, T213, T214, T215, "
            "T216, T217, T8, T218, T219, T307, T309([20046]), T310, T311([20046])");
  // A shielded alarm doesn't end the walk: T296 goes to the status part, the search goes on, and
  // T297 is the first real alarm, where it stops.
  Shield({296});
  EXPECT_EQ(Analysed(nullptr, 1), "T296|T297");
}

TEST_F(StatusAlarmsTest, SuffixFollowsItsAlarm) {
  Load();
  gps_.status1 |= Bits({17});
  gps_.alarmWord = Bits({4});
  EXPECT_EQ(parser_.IsAlarmStatus(device()), 1);

  // Shielding keeps the text and its suffix but moves both to the status part, and IsAlarmStatus
  // falls to 0. With kDropShieldedAlarms the text disappears altogether.
  Shield({200});
  EXPECT_EQ(Analysed(), "T200([20046])");
  EXPECT_EQ(parser_.IsAlarmStatus(device()), 0);
  Set(setting::kDropShieldedAlarms, 1);
  EXPECT_EQ(Analysed(), "");

  Shield({});
  // A suffix without words must not leave empty brackets behind the alarm.
  UseWords({{20046, ""}});
  EXPECT_EQ(Analysed(), "|T200");
  UseWords({});
  // The alarm's name comes from the host's callback. Without one there is no text, and the suffix,
  // whose words are back by now, must not stand alone.
  SetFormatAlarmString(nullptr);
  EXPECT_EQ(Analysed(), "");
}

TEST_F(StatusAlarmsTest, DetailsComeFromTheVehicle) {
  Load();
  gps_.alarmWord = Bits({4, 15, 17, 18});
  // The word at offset 0 says which details are valid. It is 0 here, so the filled fields are
  // ignored and the bare names remain.
  SetDetails({{4, 1}, {20, 1}, {84, 300}});
  EXPECT_EQ(Analysed(device()), "|T200, T211, T213, T214");

  // A code without words is shown as its number: 7 at offset 4 gives [84120]:7, while 4 at offset
  // 20 gives [84127]. The next block has 1 at offset 4, which gives [84124].
  SetDetails({{0, 0x27}, {4, 7}, {8, 5}, {20, 4}, {24, 6}, {28, 9}, {36, 3}, {40, 90}, {84, 300}});
  EXPECT_EQ(Analysed(device()),
            "|T200([84120]:7, [84121]:5), T211([84120]:[84127], [84121]:6, [84130]:[84132]), "
            "T213([84122]:3, [84133]:90s), T214");

  Set(setting::kChuanStandard, 1);
  SetDetails({{0, 0x27}, {4, 1}, {44, 1}, {84, 300}});
  EXPECT_EQ(Analysed(device()),
            "|T200([84120]:[84124], [84121]:0), T211([84120]:0, [84121]:0, [84130]:[84131]), "
            "T213([84122]:0, [84113]:0s), T214[84154]");
  // 0x24 lacks bits 0 and 1 of the 0x27 above, and T200 and T211 lose their details.
  SetDetails({{0, 0x24}, {44, 2}, {84, 299}});
  EXPECT_EQ(Analysed(device()), "|T200, T211, T213, T214");
}

TEST_F(StatusAlarmsTest, UpgradeResultIsAState) {
  Load();
  const char* expected[] = {",[84159]", ",[84160]([40046]:8)", ",[84161]([40046]:8)", ""};
  for (int result = 0; result < 4; ++result) {
    // Bit 6 (0x40) announces the result at offset 100. Results 1 and 2 also show the 8 from offset
    // 104, result 0 doesn't, and 3 is outside the known codes and adds nothing.
    SetDetails({{0, 0x40}, {100, result}, {104, 8}});
    EXPECT_EQ(Composed(device()), std::string("[62007]") + expected[result] + ", [63032]");
  }
}

TEST_F(StatusAlarmsTest, OlderServersHaveOnlyTheVideoAlarms) {
  gps_.status2 = Bits({3, 6});
  gps_.status3 = Bits({30, 31});
  gps_.alarmWord = Bits({3});
  EXPECT_EQ(Composed(nullptr), "[62007]|T294, T151,[20049], T296, T2");
  // The same record on a server that isn't V7 keeps T294, from bit 3 of status2, and loses the
  // texts of bit 6, status3 and alarmWord.
  test_fleet::SetServer({.v7 = false});
  EXPECT_EQ(Composed(nullptr), "[62007]|T294");
}

TEST_F(StatusAlarmsTest, VideoAlarmsNameWhatTheirBlockHolds) {
  gps_.status2 = 0x3F;
  // Bits count from 0 and channels from 1, so bits 0, 2 and 20 become channels 1, 3 and 21. In the
  // storage word at 64, bit 2 is unit 3 of [63179], and bit 12 is unit 1 of [63180].
  Put<uint32_t>(56, Bits({0, 2, 20}));
  Put<uint32_t>(60, Bits({1, 31}));
  Put<uint16_t>(64, Bits({2, 12}));
  Put<uint16_t>(66, Bits({0, 2}));
  Put<uint8_t>(68, 40);
  EXPECT_EQ(Video(), "|T4, T5,[63043], T294, T298, T295");
  // Without an extension type the block is not interpreted, and the alarms above came without
  // details.
  SetExtensionType(1);
  EXPECT_EQ(Video(),
            "|T4([10004]1,3,21), T5([10004]2,32),[63043]([63179]3,[63180]1), T294, "
            "T298([30056]([63181]:40),[63183]), T295");
  // The channel count limits the list: with 2 channels, 3 and 21 drop out. With -1 there is no
  // list at all.
  EXPECT_EQ(Video(2, 1), "|T4([10004]1)");
  EXPECT_EQ(Video(-1, 1), "|T4");
  // In a type 3 block the bytes from 58 and 62 hold active safety values, so the channel masks are
  // 16 bits wide: channels 21 and 32 disappear, and so do the details of T298.
  SetExtensionType(3);
  EXPECT_EQ(Video(), "|T4([10004]1,3), T5([10004]2),[63043]([63179]3,[63180]1), T294, T298, T295");
}

TEST_F(StatusAlarmsTest, LongChannelListIsBrokenInTheMiddle) {
  gps_.status2 = Bits({0});
  SetExtensionType(1);
  Put(56, ~0u);
  // With this five-letter word the list of 15 channels is exactly 40 characters long and stays
  // whole. Channel 16 makes it 43, and the break follows channel 8.
  UseWords({{10004, "Chann"}});
  EXPECT_EQ(Video(15), "|T4(Chann1,2,3,4,5,6,7,8,9,10,11,12,13,14,15)");
  EXPECT_EQ(Video(16), "|T4(Chann1,2,3,4,5,6,7,8,</br>9,10,11,12,13,14,15,16)");
}

TEST_F(StatusAlarmsTest, DiskShieldsCoverTheFirstTwoStorageUnits) {
  gps_.status2 = Bits({2});
  SetExtensionType(1);
  Put<uint16_t>(64, 3);
  // Type 40 covers storage unit 2 and type 39 unit 1, so one alarm may be split between both
  // parts. GetVideo1078DiskError ignores the shields and names both units.
  Shield({40});
  EXPECT_EQ(Video(), "[63043]([63179]2)|[63043]([63179]1)");
  EXPECT_EQ(parser_.GetVideo1078DiskError(), _T("[63043]([63179]1,2)"));
  Shield({39, 40});
  EXPECT_EQ(Video(), "[63043]([63179]1,2)");
  EXPECT_EQ(parser_.IsVideo1078DiskError(), 0);
  // With no unit named, neither shield applies, and the plain text is an alarm again.
  Put<uint16_t>(64, 0);
  EXPECT_EQ(Video(), "|[63043]");
  EXPECT_EQ(parser_.GetVideo1078DiskError(), _T("[63043]"));
}

TEST_F(StatusAlarmsTest, ActiveSafetyAlarmsComeWithTheirValues) {
  Put<uint8_t>(58, 50);
  // The top bit is not part of the number: 12 remains of 0x8C and is shown in steps of 100 ms, as
  // 1200.
  Put<uint8_t>(59, 0x80 | 12);
  Put<uint8_t>(62, 7);
  Put<uint16_t>(66, 0x7FFF);
  // The upper five bits carry a number, shown as [63181]:9, and the bits below them are alarms.
  Put<uint16_t>(68, 9 << 11 | Bits({5, 6, 7, 8, 9, 10}));
  Put<uint16_t>(70, 0xFFFF);
  EXPECT_EQ(Safety(), "");
  SetExtensionType(3);
  EXPECT_EQ(Safety(),
            "[32401]:7,[32402]:50 (km/h),[32403]:1200 (ms),[32415],[35221],[63181]:9|"
            "T600, T602, T604, T606, T608, T610, T612, T619, T621, T623, T625, T627, T637, T633, "
            "T634, T635, T641, T642");
  EXPECT_EQ(Safety(1), "|T600");

  // Clears the words at 68 and 70 together, so that the rows test the word at 66 alone.
  Put<uint32_t>(68, 0);
  // Alarms come in pairs: bit 3 gives 600 + 2*3 = T606, and bit 12 gives 601 + 2*5 = T611. When
  // both bits of a pair are set, as in 0x7FFF, the even type wins. Bit 14 alone yields no alarm,
  // and then the values are left out as well.
  const std::pair<uint16_t, const char*> cases[] = {
      {Bits({7}), "[32401]:7,[32402]:50 (km/h),[32403]:1200 (ms)|T601"},
      {Bits({3}), "[32401]:7,[32403]:1200 (ms)|T606"},
      {Bits({12, 14, 15}), "[32401]:7|T611"},
      {Bits({14}), ""},
  };
  for (const auto& [word, expected] : cases) {
    Put(66, word);
    EXPECT_EQ(Safety(), expected);
  }
}

}  // namespace
