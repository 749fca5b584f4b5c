/*
 * Checks the descriptions that GetJT809AlarmDesc builds from an alarm record of type 113, where
 * body_.info selects the kind of message. The constructor fills the body with values that are easy
 * to tell apart, and each test changes the few fields that its kind reads. The vehicle's name and
 * plate colour come from the registry through devIdno, so the constructor loads the fleet first.
 * The same parameters and texts mean different things from kind to kind.
 */
#include "merova/status/jt809_alarm_desc.h"
#include "tests/status/status_test.h"

namespace {

class Jt809Test : public StatusTest {
 protected:
  Jt809Test() {
    // Has to precede Load, which puts the records into the registry, from where colour_ is then
    // read.
    details().plateColor = 2;
    Load();
    colour_ = Utf8(vehicle()->GetColorName());
    FillField(record_.devIdno, "D100");
    body_.type = 113;
    // The three times fall on different days, so the expected text shows which one a message uses:
    // kind 29 shows startTime and gps.time, kind 33 startTime and time.
    body_.gps.time = test_fleet::GpsTime(2019, 3, 7);
    body_.time = test_fleet::GpsTime(2019, 3, 6);
    body_.startTime = test_fleet::GpsTime(2019, 3, 5, 8, 9, 10);
    body_.param1 = 11;
    body_.param2 = 22;
    // The part before the bar holds three fields divided by semicolons. The part behind it is a
    // name that ends at the next semicolon, so "rest" never shows.
    FillField(body_.text1, "Li;555;li@x|City;rest");
    // The percent sign checks that received text is copied and not used as a format.
    FillField(body_.text2, "100%s");
  }

  std::string Described(int kind) {
    body_.info = static_cast<int16_t>(kind);
    return Utf8(GetJT809AlarmDesc(&record_));
  }
  std::string Heading() const { return ": [1001]=BUS-10, [33225]=" + colour_ + ", "; }

  _GPSVehicleAlarm record_{};
  GPSVehicleAlarmBody& body_ = record_.body;
  std::string colour_;
};

TEST_F(Jt809Test, OtherRecordsHaveNoText) {
  EXPECT_EQ(GetJT809AlarmDesc(nullptr), _T(""));
  // 20 and 34 lie just outside the kinds tested here, 21 to 33. Type 112 has no text even for a
  // valid kind.
  EXPECT_EQ(Described(20) + Described(34), "");
  body_.type = 112;
  EXPECT_EQ(Described(22), "");
}

TEST_F(Jt809Test, NamesTheCodeOfAVehicleMessage) {
  // Codes beyond a list, such as 2 for kind 25 or -1 for kind 26, fall back to [33211].
  const struct {
    int kind, code;
    const char *title, *rest;
  } cases[] = {
      {22, 0, "[33200]", "[33207]: [33208]"}, {22, 3, "[33200]", "[33207]: [33211]"},
      {23, 2, "[33201]", "[33212]: [33215]"}, {24, 2, "[33202]", "[33226]: [33218]"},
      {25, 1, "[33203]", "[33226]: [33220]"}, {25, 2, "[33203]", "[33226]: [33211]"},
      {26, 3, "[33204]", "[33226]: [33224]"}, {26, -1, "[33204]", "[33226]: [33211]"},
      {27, 0, "[33205]", "[33227]: 100%s"},
  };
  for (const auto& c : cases) {
    body_.param3 = c.code;
    EXPECT_EQ(Described(c.kind), c.title + Heading() + c.rest);
  }
  // No vehicle has this id, so name and colour stay empty while their labels remain.
  FillField(record_.devIdno, std::string(32, 'X'));
  EXPECT_EQ(Described(27), "[33205]: [1001]=, [33225]=, [33227]: 100%s");
}

TEST_F(Jt809Test, LaysOutTheLongerMessages) {
  EXPECT_EQ(Described(28),
            "[33206]\r\n[10094]=City\r\n[33228]=11\r\n[33229]=22\r\n[33230]=Li;555;li@x\r\n"
            "[33231]=100%s\r\n");
  // One parameter carries two codes, one in each 16-bit half.
  body_.param3 = 2 << 16 | 3;
  body_.param4 = 1;
  EXPECT_EQ(Described(29), "[33232]\r\n[10094]: City\r\n[1001]: BUS-10\r\n[10088]: " + colour_ +
                               "\r\n[33229]: 22\r\n[33233]: [33244]\r\n[33234]: [33258]\r\n"
                               "[27097]: [33245]\r\n[31083]: 2019-03-05 08:09:10\r\n"
                               "[33235]: 2019-03-07 00:00:00\r\n[33236]: Li\r\n[33237]: 555\r\n"
                               "[33238]: li@x\r\n");
  EXPECT_EQ(Described(32), "100%s");
  EXPECT_EQ(Described(33),
            "[33259]: [33229]=11, [33260]=22, [84000]=2019-03-05 08:09:10, "
            "[84001]=2019-03-06 00:00:00");
}

TEST_F(Jt809Test, WarningsDifferInTheirYear) {
  // Again two codes in one number, but for warnings in param2 rather than param3.
  body_.param2 = 1 << 16 | 2;
  const std::string fields = Heading() + "[33233]=[33243], [27097]=[31013], [31083]=";
  EXPECT_EQ(Described(30), "[33240]" + fields + "19-03-05 08:09:10 ,[33239]=100%s");
  // Without this text the [33239] field is left out together with its label. Kind 30 writes the
  // year as 19, kind 31 as 2019.
  FillField(body_.text2, "");
  EXPECT_EQ(Described(31), "[33241]" + fields + "2019-03-05 08:09:10");
}

TEST_F(Jt809Test, CheckPostNamesOnlyACompany) {
  // Without a bar the whole text is the content, and the name under [10094] stays empty.
  FillField(body_.text1, "X");
  EXPECT_EQ(Described(21),
            "[10094]: \r\n[11101]: 11\r\n[11103]: 22\r\n[11102]: X\r\n[84216]:100%s");
  // The value 2 adds the [39789] line, in which param4 is a company id. Id 1 is the group Depot of
  // the fixture, and the unknown 7 is shown as "(id)7".
  body_.param1 = 2;
  for (const auto& [id, name] : {std::pair{1, "Depot"}, {7, "(id)7"}}) {
    body_.param4 = id;
    EXPECT_EQ(Described(21), std::string("[10094]: \r\n[11101]: 2\r\n[11103]: 22\r\n[39789]:") +
                                 name + "\r\n[11102]: X\r\n[84216]:100%s");
  }
}

// Text is in a double-byte encoding, so searching it byte by byte would cut characters apart.
TEST_F(Jt809Test, KeepsChineseCharactersWhole) {
  // The second byte of this one is '|'.
  FillField(body_.text1, "\x96\x7C|City");
  // And this one straddles the two fields of the question.
  FillField(body_.text2, std::string(255, 'a') + "\xB3???");
  // The question continues at byte 100 of text1. The 255 letters and the first half of the
  // character fill text2 to 256 bytes, and the second half with 155 letters fills the rest of
  // text1, so neither field has room for a terminator. Both pieces must be joined before they are
  // decoded.
  FillField(std::span(body_.text1).subspan(100), "\xB5" + std::string(200, 'b'));
  EXPECT_EQ(Described(21),
            "[10094]: City\r\n[11101]: 11\r\n[11103]: 22\r\n[11102]: 東\r\n[84216]:" +
                std::string(255, 'a') + "车" + std::string(155, 'b'));
}

}  // namespace
