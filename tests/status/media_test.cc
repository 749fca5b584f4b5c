/*
 * Checks the disk, signal, input and channel parts of the status, partly through single parser
 * methods and partly through the composed line. Disk states are packed into status1, and the disk
 * type, the settings and the shields decide whether a text counts as an alarm. Some results depend
 * on more than the record: a missing disk on the time since the vehicle's reports began, a silent
 * input on the last time it was heard. Tests of that kind load the vehicle first and pass it to
 * the parser.
 */
#include "merova/model/abnormal_io.h"
#include "tests/status/status_test.h"
#include "tests/support/test_clock.h"

namespace {

// Bit 0 announces the single disk, whose state starts at bit 8.
constexpr uint32_t OneDisk(uint32_t state) { return 1 | state << 8; }
// Bit 28 announces two disks. The second state sits in bits 29 and 30, so a state of up to 3
// leaves bit 31 clear, which would silence the disks.
constexpr uint32_t TwoDisks(uint32_t first, uint32_t second) {
  return 1 << 28 | first << 8 | second << 29;
}

class MediaStatusTest : public StatusTest {
 protected:
  // Ends with "!" when the disks are in alarm.
  std::string Disks(short type, CVehicleBase* vehicle = nullptr) {
    // Set by the parser apart from the texts, so a text in the alarm part and the alarm itself are
    // checked separately.
    int diskAlarm = 0;
    parser_.GetHDDStatus(status_, alarm_, type, vehicle, diskAlarm);
    return Taken() + (diskAlarm ? "!" : "");
  }
};

TEST_F(MediaStatusTest, DiskStatesDecideTheAlarm) {
  // States 0 and 2 are faults and 1 is good. For type 1 with kOneGoodDiskSuffices, one good disk
  // turns the other's fault into a mere status. State 3 doesn't count as good for this, though
  // beside a second disk it reads like state 1. For type 2 the first disk alone decides, whatever
  // the setting: a missing second disk is no alarm, and a missing first one is.
  const struct {
    uint32_t status1;
    short type;
    int oneIsEnough;
    const char* expected;
  } cases[] = {
      {0, 1, 1, ""},
      {OneDisk(2) | Bits({31}), 1, 1, ""},
      {OneDisk(0), 1, 1, "|[63033]([63029])!"},
      {OneDisk(1), 2, 1, "[63028]([63030])"},
      {OneDisk(2), 3, 1, "|[63034][63031]!"},
      {OneDisk(3), 1, 1, ""},
      {OneDisk(1), -1, 1, "([63030])"},
      {TwoDisks(1, 2), 1, 1, "[63033]1([63030]), [63033]2[63031]"},
      {TwoDisks(0, 1), 1, 0, "[63033]2([63030])|[63033]1([63029])!"},
      {TwoDisks(3, 0), 1, 1, "|[63033]1([63030]), [63033]2([63029])!"},
      {TwoDisks(1, 0), 2, 0, "[63028]([63030]), [63033]([63029])"},
      {TwoDisks(0, 1), 2, 1, "[63033]([63030])|[63028]([63029])!"},
  };
  for (const auto& c : cases) {
    gps_.status1 = c.status1;
    Set(setting::kOneGoodDiskSuffices, c.oneIsEnough);
    EXPECT_EQ(Disks(c.type), c.expected) << "row " << &c - cases;
  }
  gps_.status1 = TwoDisks(2, 2);
  // Type 40 covers the second disk, whose text becomes a status, while the first still raises the
  // alarm.
  Shield({40});
  EXPECT_EQ(Disks(1), "[63033]2[63031]|[63033]1[63031]!");
}

TEST_F(MediaStatusTest, MissingDiskIsNoAlarmWhileTheRecorderStartsUp) {
  // Stops the clock, so the start-up period can't run out during the test, however slowly it runs.
  const test_clock::Frozen frozen;
  relation().diskType = 3;
  Load();
  gps_.status1 = OneDisk(0);
  for (int report = 0; report < 4; ++report) Report("D100", gps_);
  EXPECT_EQ(Disks(3, vehicle()), "[63034]([63029])");
  // With this setting type 3 is shown as two disks with the same state.
  Set(setting::kYarrelCustom, 1);
  EXPECT_EQ(Disks(3, vehicle()), "[63033]([63029]),[63028]([63029])");

  // After 180 seconds the start-up is over, and the same missing disk becomes an alarm.
  test_clock::Advance(std::chrono::seconds(180));
  EXPECT_EQ(Disks(3, vehicle()), "|[63033]([63029]), [63028]([63029])!");
  gps_.status1 = TwoDisks(1, 1);
  EXPECT_EQ(Disks(3, vehicle()), "[63033]([63030]), [63028]([63030])");

  Set(setting::kYarrelCustom, 0);
  gps_.status1 = OneDisk(0);
  // These two methods take no type argument. The [63034] in their output comes from the diskType
  // set before Load.
  EXPECT_EQ(parser_.ParseIsDiskAlarm(vehicle(), alarm_), 1);
  EXPECT_EQ(Taken(), "|[63034]([63029])");
  parser_.Format3GAndHDDStatus2Str({}, vehicle(), status_, alarm_);
  EXPECT_EQ(Taken(), "[63032]|[63034]([63029])");
}

TEST_F(MediaStatusTest, FurtherDisksAreStatesOnly) {
  // State 3 keeps the first disk silent, so the output belongs to the further disks alone.
  gps_.status1 = OneDisk(3);
  // Four fields of three bits each describe disks 3 and 4. They count only in a type 2 block, and
  // even faulty states raise no alarm.
  Put<uint16_t>(56, 2 << 9 | 0 << 6 | 1 << 3 | 2);
  EXPECT_EQ(Disks(1), "");
  SetExtensionType(2);
  EXPECT_EQ(Disks(1), "[63033]3[63031], [63028]4([63029])");
  Put<uint16_t>(56, 4 << 6 | 3);
  EXPECT_EQ(Disks(1), "");
}

TEST_F(MediaStatusTest, NamesEachSignalLevel) {
  for (uint32_t level = 0; level < 8; ++level) {
    // The level is a three-bit field at bit 10. Levels 0 and 1 share the text [63032].
    gps_.status1 = level << 10;
    parser_.Get3GSingal(status_);
  }
  EXPECT_EQ(Taken(), "[63032], [63032], [63017], [63018], [63019], [63020], [63015], [63026]");
}

TEST_F(MediaStatusTest, ListsActiveInputsAndReportsSilentOnes) {
  details().inputCount = 255;
  FillField(details().inputNames1To8[0], "Door");
  Load();
  Set(setting::kAbnormalIoEnabled, 1);
  // Inputs count from 0 here and from 1 in the texts. A time in 2001 makes all three long silent,
  // but input 1 is active in this record and so is not reported as faulty at first.
  for (const unsigned input : {0, 3, 8}) {
    CVRQAbnormalIO::GetInstance()->UpdateAlarmStatus(10, input, test_fleet::GpsTime(2001, 1, 1));
  }
  gps_.status1 |= Bits({20, 27});
  gps_.status3 = Bits({23, 24});
  EXPECT_EQ(Composed(device()), "[62007], [63032]|IO_ 4故障, IO_ 9故障|[31077]:Door,IO_ 8,IO_ 16");
  EXPECT_EQ(vehicle()->GetIOStatusAlarm(), 1);

  gps_ = {};
  // Types 22 and 49 belong to inputs 4 and 9, whose faults become status texts. The fault of Door
  // stays an alarm, yet GetIOStatusAlarm returns 0, as it follows the active inputs.
  Shield({22, 49});
  parser_.GetIOStatus(vehicle(), status_, alarm_);
  EXPECT_EQ(Taken(), "IO_ 4故障, IO_ 9故障|Door故障");
  EXPECT_EQ(vehicle()->GetIOStatusAlarm(), 0);
}

TEST_F(MediaStatusTest, ListsOnlyChannelsThatTheVehicleHas) {
  FillField(details().channelNames[0], "Front");
  Load();
  // Bits 4 and 12 belong to a fifth channel, which this vehicle lacks, so they are not listed
  // below either.
  gps_.status3 = Bits({4, 8, 10, 12});
  EXPECT_EQ(Composed(device()), "[62007], [63032]");
  EXPECT_EQ(parser_.IsVideoLost(vehicle()), 0);
  EXPECT_EQ(parser_.ParseIsNoRecord(vehicle(), alarm_), 0);

  gps_.status2 = Bits({14});
  // Bits 0 and 3 are channels 1 and 4 under [39814]. Bits 8 and 10 are channels 1 and 3 under
  // [39816], and [39851] lists the others, 2 and 4.
  gps_.status3 |= Bits({0, 3});
  const std::string values = "[39814]:Front,[10004]4,[39816]:Front,[10004]3";
  EXPECT_EQ(Composed(device()), "[62007], [63032]|[39851]:[10004]2,[10004]4|" + values);
  EXPECT_EQ(parser_.IsVideoLost(vehicle()), 1);
  EXPECT_EQ(parser_.IsAlarmStatus(device()), 0);
  // Shielding moves [39851] to the extra part rather than to the status. ParseIsNoRecord still
  // reports it as an alarm.
  Shield({-100});
  EXPECT_EQ(Composed(device()), "[62007], [63032]||" + values + ", [39851]:[10004]2,[10004]4");
  EXPECT_EQ(parser_.ParseIsNoRecord(vehicle(), alarm_), 1);
  EXPECT_EQ(Taken(), "|[10004]2,[10004]4");
}

TEST_F(MediaStatusTest, OtherStatusHasDriverAndFuel) {
  Load();
  EXPECT_EQ(parser_.FormatDevOtherStatus(device()), _T(""));
  FillField(relation().details.mdvr.infoText1, "Li");
  FillField(relation().details.mdvr.infoText2, "555");
  // The relation is a record of the fleet, so the change needs another Load to reach the registry.
  relation().modules |= Bits({7, 14});
  Load();
  // The fuel value starts at bit 14 of this word.
  Put<uint32_t>(4, 30 << 14);
  EXPECT_EQ(parser_.FormatDevOtherStatus(device()),
            _T("[26019]:Li([39791]: 555)[39665]:30 [39664]"));
}

}  // namespace
