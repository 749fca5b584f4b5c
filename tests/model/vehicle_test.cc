/*
 * Checks what a CVehicleFunc answers for a vehicle record and its devices. A test fills the bus
 * record by field name or by raw offset, then gets a wrapper from Make, or calls fleet.Load and
 * looks the vehicle up in the registry. Many answers are compared as whole maps, so a property
 * that changes without being listed fails too. The server set by SetServer is shared by the
 * queries after it: the same bytes can read differently under another server, so its place among
 * the expectations matters.
 */
#include <climits>
#include <cstring>

#include "merova/settings/code_texts.h"
#include "tests/model/model_test.h"

namespace {

using test_fleet::SetServer;
using test_fleet::Vehicle;
using Ints = std::map<int, int>;

class VehicleTest : public ModelTest {
 protected:
  // By offset, so that the tests cannot share a mistake with the record's fields.
  template <class Record>
  static void Put(Record& record, const std::map<size_t, std::string>& texts) {
    // Copies just the characters, with no terminator and no check against the record's size. The
    // map goes by ascending offset, so where two texts overlap the higher offset wins.
    for (const auto& [offset, text] : texts) {
      std::memcpy(reinterpret_cast<char*>(&record) + offset, text.data(), text.size());
    }
  }
  // Makes a new wrapper for each call, so edits to bus since the last call show up.
  std::string TextOf(int id, LONG_PTR index = 0) const {
    return Utf8(bus.Make().GetDevStr(id, index));
  }

  Vehicle& bus = fleet.AddVehicle(1, "BUS");
};

TEST_F(VehicleTest, EachFieldShowsInExactlyItsIntegerProperties) {
  // An empty wrapper and one around an empty record already differ in four properties, so blank is
  // the base for what follows.
  const CVehicleFunc blank = Vehicle().Make();
  EXPECT_EQ(ChangedInts(CVehicleFunc(), blank), (Ints{{9, 1}, {10, 1}, {14, 1}, {34, 1}}));

  // The values all differ, so a property that reads the wrong field gives itself away. Property 10
  // goes from 1 to 256 as the count goes from 0 to 255, so it must not wrap at a byte.
  Vehicle filled{{.id = 7,
                  .attribute = 8,
                  .groupId = 9,
                  .channelCount = 255,
                  .attributeByte = 3,
                  .serviceState = -2}};
  filled.info.details.mdvr.inputCount = 6;
  CVehicleFunc vehicle = filled.Make();
  vehicle.SetAlarm(11);
  vehicle.SetParseAddressState(12);
  vehicle.SetIOStatusAlarm(13);
  EXPECT_EQ(ChangedInts(blank, vehicle), (Ints{{1, 7},
                                               {2, 255},
                                               {4, 8},
                                               {5, 3},
                                               {6, 9},
                                               {7, 6},
                                               {8, 11},
                                               {10, 256},
                                               {36, 12},
                                               {38, 1},
                                               {39, 13},
                                               {41, 1},
                                               {58, -2}}));

  const auto with = [](const _tagGPSVehiDevRelation& relation) {
    return Vehicle{{}, {{relation}}}.Make();
  };
  // Merely having a device sets 12, 52 and 55. The cases below are compared with with({}), which
  // cancels those three.
  EXPECT_EQ(ChangedInts(blank, with({})), (Ints{{12, 1}, {52, 1}, {55, 1}}));
  const std::pair<_tagGPSVehiDevRelation, Ints> cases[] = {
      {{.id = 5, .devType = 3, .online = 4}, {{3, 3}, {11, 5}, {17, 1}, {53, 1}}},
      {{.devType = 2, .protocol = 2}, {{3, 2}, {15, 2}, {54, 1}}},
      {{.devType = 4}, {{3, 4}, {56, 1}}},
      {{.protocol = 6, .factoryType = 6, .factoryDevType = 3},
       {{15, 6}, {16, 6}, {32, 1}, {57, 1}, {59, 1}}},
      {{.modules = 1, .costFlag = 1}, {{40, 1}, {60, 1}}},
  };
  for (const auto& [relation, ints] : cases) EXPECT_EQ(ChangedInts(with({}), with(relation)), ints);
  // Each pair is a bit of modules and the property it switches on: bit 7 makes modules 128 and
  // sets property 48 alone.
  for (const auto& [bit, id] : Ints{{1, 45},
                                    {2, 46},
                                    {3, 44},
                                    {4, 47},
                                    {6, 42},
                                    {7, 48},
                                    {8, 43},
                                    {9, 49},
                                    {10, 50},
                                    {14, 64}}) {
    EXPECT_EQ(ChangedInts(with({}), with({.modules = 1u << bit})), (Ints{{id, 1}}));
  }
  // Protocol 1 stands on both sides, so property 15 cancels out. The factory type shows as a
  // number in 16 and as a flag in 17 + type: type 6 gives {16, 6} and {23, 1}. Under protocol 6
  // the same type sets 32 instead of 23, as in the case above.
  for (int8_t type = 1; type <= 14; ++type) {
    EXPECT_EQ(ChangedInts(with({.protocol = 1}), with({.protocol = 1, .factoryType = type})),
              (Ints{{16, type}, {17 + type, 1}}));
  }
}

TEST_F(VehicleTest, EveryTextProperty) {
  fleet.AddGroup(5, "Company");
  fleet.AddGroup(6, "Depot", 5);
  bus.info.groupId = 6;
  Put(bus.info, {{68, "ext"},
                 {236, "front"},
                 {492, "door"},
                 {620, "cabin"},
                 {684, "i3"},
                 {700, "i4"},
                 {716, "i5"},
                 {732, "i6"},
                 {748, "i7"},
                 {764, "i1"},
                 {780, "i2"}});
  FillField(bus.AddDevice(10, "A").relation.sim, "139");
  bus.AddDevice(11, "B");
  // Groups, record and devices are complete before the load. Properties 31 and 32 then follow
  // group 6 to its parent 5.
  fleet.Load();

  CVehicleFunc vehicle = registry.FindVehicleByID(1);
  vehicle.SetGPSAddress(_T("street"));
  vehicle.SetGPSCity(_T("city"));
  vehicle.SetEleDeclaration(_T("goods"));
  vehicle.SetDriverNameEx(_T("Li"));
  vehicle.SetDriverID(_T("id"));
  vehicle.SetLicense(_T("licence"));
  vehicle.SetOrgName(_T("office"));
  // Each long text is its own key, so the expected map tells which key a property reads, as 34
  // reads 1000.
  for (const int key : {56, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008}) {
    vehicle.SetVehicleLongStr(key, std::to_string(key).c_str());
  }
  // The four bits choose among keys 1001 to 1004 and again among 1005 to 1008. Bit 1 is clear, so
  // 1002 and 1006 show in no property, and the joined lists 45 and 44 leave them out.
  vehicle.SetInstallFlag(0b1101);

  const std::string color = Utf8(GetColorByIndex(0));
  EXPECT_EQ(Texts(vehicle), (std::map<int, std::string>{{1, "BUS"},
                                                        {2, "A"},
                                                        {3, "front"},
                                                        {4, "139"},
                                                        {5, "ext"},
                                                        {6, "door"},
                                                        {7, "cabin"},
                                                        {8, "i1"},
                                                        {9, "i2"},
                                                        {11, "street"},
                                                        {12, "city"},
                                                        {13, "i3"},
                                                        {14, "i4"},
                                                        {15, "i5"},
                                                        {16, "i6"},
                                                        {17, "i7"},
                                                        {18, "goods"},
                                                        {19, "Li"},
                                                        {20, "id"},
                                                        {21, "licence"},
                                                        {22, "office"},
                                                        {23, "BUS(A,B)"},
                                                        {24, "[19994]"},
                                                        {25, "[19994]"},
                                                        {26, color},
                                                        {27, "BUS(" + color + ")"},
                                                        {28, "BUS(A)"},
                                                        {29, "[20039]"},
                                                        {30, "A,B"},
                                                        {31, "Company"},
                                                        {32, "Depot"},
                                                        {34, "1000"},
                                                        {36, "1005"},
                                                        {37, "1001"},
                                                        {40, "1007"},
                                                        {41, "1003"},
                                                        {42, "1008"},
                                                        {43, "1004"},
                                                        {44, "1005,1007,1008"},
                                                        {45, "1001,1003,1004"},
                                                        {46, "56"}}));
  // For kLine the index names another property, whose text goes in front of long text 1000.
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kLine, vehicle_text::kName), _T("BUS 1000"));
  const CDevFunc second = vehicle.GetDevice("B");
  // Here the index carries a pointer to the device's data, so it needs the width of a LONG_PTR. B
  // gives BUS(B), where the map above has BUS(A).
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kNameWithDevice,
                              reinterpret_cast<LONG_PTR>(second.GetData())),
            _T("BUS(B)"));
  EXPECT_TRUE(Texts(CVehicleFunc()).empty());
}

TEST_F(VehicleTest, LongTextsComeFirstUntilTheNextRecord) {
  CVehicleFunc vehicle = bus.Make();
  // A long text stored under key shows in property id at index. Some rows are the ends of a run:
  // keys 1 and 16 reach indexes 0 and 15 of property 3, keys 17 and 29 indexes 0 and 12 of
  // property 6.
  const struct {
    int key, id, index;
  } cases[] = {{1, 3, 0},   {16, 3, 15}, {17, 6, 0},  {29, 6, 12}, {38, 7, 5}, {49, 13, 0},
               {50, 14, 0}, {51, 15, 0}, {52, 16, 0}, {53, 17, 0}, {54, 8, 0}, {55, 9, 0}};
  for (const auto& [key, id, index] : cases) {
    const CString without = vehicle.GetDevStr(id, index);
    vehicle.SetVehicleLongStr(key, "\xE4\xB8\xAD");
    EXPECT_EQ(vehicle.GetDevStr(id, index), _T("\u4E2D")) << key;
    // An empty long text counts as none, so the earlier answer returns.
    vehicle.SetVehicleLongStr(key, "");
    EXPECT_EQ(vehicle.GetDevStr(id, index), without) << key;
  }
  vehicle.SetVehicleLongStr(17, "door");
  // Counting on from the channel keys, index 16 would land on key 17, which belongs to input 0. It
  // has to give the numbered default and not "door".
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kChannelName, 16), _T("[10004]17"));
  // Setting a record drops the long texts, even if it is the same record again.
  vehicle.SetDevInfo(&bus.info);
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kInputName, 0), _T("IO_ 1"));
}

TEST_F(VehicleTest, NamesAreReadOnlyWhereTheRecordHasRoomForThem) {
  // This leaves no terminator in the details, so a name has to end by the length of its field.
  std::memset(&bus.info.details, 'x', sizeof(bus.info.details));
  const std::string full(16, 'x');
  EXPECT_EQ(TextOf(vehicle_text::kChannelName, 4), "[10004]5");
  bus.info.channelCount = 255;
  // Twelve names of 16 bytes from offset 236 end at 428. Index 11 is therefore the last with room,
  // even though the count is 255.
  EXPECT_EQ(TextOf(vehicle_text::kChannelName, 11), full);
  EXPECT_EQ(TextOf(vehicle_text::kChannelName, 12), "[10004]13");
  EXPECT_EQ(TextOf(vehicle_text::kChannelName, -1), "[10004]0");
  // The default shows index + 1, which for INT_MAX does not fit an int.
  EXPECT_EQ(TextOf(vehicle_text::kChannelName, INT_MAX), "[10004]2147483648");
  EXPECT_EQ(TextOf(vehicle_text::kInputName, 12), "IO_ 13");
  EXPECT_EQ(TextOf(vehicle_text::kSensorName, 5), full);
  EXPECT_EQ(TextOf(vehicle_text::kSensorName, 6), "");
  EXPECT_EQ(TextOf(vehicle_text::kSensorName, -1), "");
  EXPECT_EQ(TextOf(vehicle_text::kInfo7).size(), 74u);

  SetServer({.v7 = false});
  // Kind 3 starts its channel names at 232 and has room for sixteen: 232 + 16 * 16 = 488. "first"
  // replaces five of the sixteen 'x' bytes, so eleven remain.
  bus.info.kind = 3;
  Put(bus.info, {{232, "first"}});
  EXPECT_EQ(TextOf(vehicle_text::kChannelName, 0), "firstxxxxxxxxxxx");
  EXPECT_EQ(TextOf(vehicle_text::kChannelName, 15), full);
  EXPECT_EQ(TextOf(vehicle_text::kChannelName, 16), "[10004]17");
  EXPECT_EQ(TextOf(vehicle_text::kInfo7), "");
  // v7 is not named here and so is back at its default. kInfo7 has a text again, but of 16 bytes
  // instead of 74.
  SetServer({.utf8 = false});
  EXPECT_EQ(TextOf(vehicle_text::kInfo7), full);
}

TEST_F(VehicleTest, TheDisplayNameDependsOnTheServer) {
  // One more character fills the 32 bytes of idno with no terminator. The default server then
  // takes longName as a continuation, which replaces the 32nd character.
  const std::string filled(31, 'n');
  const struct {
    test_fleet::Server server;
    std::string idno, longName, expected;
  } cases[] = {
      {{}, "AB", "", "AB"},
      {{}, "AB", "longer", "AB"},
      {{}, filled + "n", "+tail", filled + "+tail"},
      {{}, filled + "n", "", filled + "n"},
      {{.v7 = false}, "AB", "", "AB"},
      {{.v7 = false}, "AB", "longer", "BUS"},
      {{.utf8 = false}, "AB", "longer", "longer"},
      {{.utf8 = false}, "\xD6\xD0", "CD", "\xE4\xB8\xAD"},
      {{.v7 = false, .utf8 = false}, "ABCD", "XYZ", "BUS"},
  };
  // Without v7, a longName that is not empty makes the answer BUS, whichever text is longer. With
  // v7 but not utf8 the longer text wins, counted in bytes: \xD6\xD0 is one character in two
  // bytes, so it ties with CD and is kept.
  for (const auto& [server, idno, longName, expected] : cases) {
    SetServer(server);
    FillField(bus.info.idno, idno);
    FillField(bus.info.longName, longName);
    EXPECT_EQ(TextOf(vehicle_text::kName), expected);
  }
}

TEST_F(VehicleTest, TheKindOfASensorGivesItsUnit) {
  // The kinds start one byte earlier, at 816, so index 0 keeps kind 0 and these bytes go to
  // indexes 1 to 5. Kinds 0 to 4 have units, 0xFF has none, and index 6 is past the last sensor.
  // The value is in tenths: -15 reads -1.5.
  Put(bus.info, {{817, "\1\2\3\4\xFF"}});
  const CVehicleFunc vehicle = bus.Make();
  CString values;
  for (int index = 0; index <= 6; ++index)
    values += vehicle.GetData()->FormatTemperatureValue(index, -15);
  EXPECT_EQ(values, _T("-1.5\u2103-1.5%-1.5%-1.5L-1.5km-1.5-1.5"));
  EXPECT_EQ(TextOf(vehicle_text::kSensorName, 4), "[20090]");
}

TEST_F(VehicleTest, PicksDevicesByEveryKind) {
  // The modules share out bits 0 to 8 without overlap, so a choice by one of these bits has a
  // single right answer.
  bus.devices = {
      {{.id = 1, .channelList = "1", .modules = 0b0'0010'1011}},
      {{.id = 2, .channelList = "2", .inputList = "5", .modules = 0b0'0101'0100, .isMain = 1}},
      {{.id = 3, .outputList = "5", .modules = 0b1'1000'0000, .protocol = 6}}};
  const CVehicleFunc vehicle = bus.Make();
  const Ints argumentOf{{2, 1}, {3, 5}, {4, 5}, {5, 3}, {11, 2}};
  Ids found;
  for (int kind = 0; kind <= 21; ++kind) {
    found.push_back(
        vehicle.GetDevInfo(kind, argumentOf.contains(kind) ? argumentOf.at(kind) : 0).GetID());
  }
  // Position in this list is the kind. Kinds 0 and 21 find no device, and an empty result reports
  // id 0.
  EXPECT_EQ(found, (Ids{0, 2, 2, 3, 2, 3, 2, 3, 1, 1, 2, 2, 1, 1, 2, 3, 1, 1, 2, 2, 3, 0}));
  EXPECT_FALSE(vehicle.GetDevInfo(vehicle_device::kByPosition, 0).IsValid());
  EXPECT_FALSE(vehicle.GetDevInfo(vehicle_device::kByPosition, 4).IsValid());
  EXPECT_EQ(vehicle.GetDevInt(vehicle_int::kSameVideoKind), 0);
  EXPECT_EQ(
      ListedIds<CDevBase>([&](CDevBase*** array, int& count) { vehicle.GetDevTTS(array, count); }),
      Ids{1});

  // With no device marked as main, the first one's id is given.
  bus.devices[1].relation.isMain = 0;
  EXPECT_EQ(bus.Make().GetDevInt(vehicle_int::kMainDeviceId), 1);
}

TEST_F(VehicleTest, ConvertsTheOlderRecord) {
  _tagGPSDEVDevInfo older{};
  Put(older, {{4, "IDNO"},
              {68, "\1"},
              {72, "\2\3\4\5"},
              {92, "ch2"},
              {268, "in9"},
              {332, "in1"},
              {460, "t1"},
              {524, "\6"},
              {532, "ext"},
              {548, "i3"},
              {596, "a name of twenty-six bytes"},
              {628, "i1"},
              {644, "phone"},
              {664, "\1\2\3\4\5"}});
  // Starts from the vehicle's own record, so bytes that the conversion does not set are expected
  // to keep their values.
  _tagGPSDevInfo common = bus.info;
  Put(common, {{36, "IDNO"},
               {68, "ext"},
               {92, "\6"},
               {104, "\2\5"},
               {106, "a name of twenty-six bytes"},
               {216, "\1\2\3\4\5"}});
  // What each kind adds to the common part. Kind 1 puts "in9" before "in1" and splits the 26-byte
  // name over two 16-byte fields, 16 + 10. Kind 3 keeps the inputs in order: 488 + 8 * 16 = 616.
  // Kind 2 adds nothing.
  const std::pair<int, std::map<size_t, std::string>> kinds[] = {
      {1,
       {{232, "\3\4"},
        {252, "ch2"},
        {428, "in9"},
        {492, "in1"},
        {620, "t1"},
        {684, "i3"},
        {732, "a name of twenty"},
        {748, "-six bytes"},
        {764, "i1"},
        {780, "phone"},
        {822, "ph"}}},
      {3, {{248, "ch2"}, {488, "in1"}, {616, "in9"}, {680, "t1"}, {764, "i1"}, {780, "phone"}}},
      {2, {}}};
  for (const auto& [kind, texts] : kinds) {
    _tagGPSDevInfo expected = common;
    expected.kind = older.kind = kind;
    Put(expected, texts);
    CVehicleFunc vehicle = bus.Make();
    vehicle.UpdateDevInfo(&older);
    // Comparing the whole record also catches a write to a wrong place.
    EXPECT_EQ(std::memcmp(vehicle.GetDeviceInfo(), &expected, sizeof(expected)), 0) << kind;
  }
}

TEST_F(VehicleTest, PersonTypesCountOnlyOnServersForPeople) {
  Put(bus.info, {{684, "i3"}, {716, "5"}, {780, "i2"}});
  bus.AddDevice(10, "A").state = test_fleet::State("A");
  bus.devices[0].state->gps.recorderSpeed = 100;
  fleet.Load();
  const CVehicleFunc vehicle = registry.FindVehicleByID(1);
  // Asks again on each call, so the second round shows that a change of server reaches a vehicle
  // already loaded. Property 66, the recorder speed, stays 100 in both modes.
  const auto answers = [&] {
    return Ids{vehicle.GetDevInt(61), vehicle.GetDevInt(62), vehicle.GetDevInt(65),
               vehicle.GetDevInt(66), registry.FindDvsDeviceByID(10).GetDevInt(73)};
  };
  EXPECT_EQ(answers(), (Ids{0, 0, 0, 100, 0}));
  SetServer({.mode = CSvrVer::kModePeople});
  EXPECT_EQ(answers(), (Ids{1, 1, 1, 100, 1}));
  // On a server for people this text comes from offset 684 and not from 780, where "i2" lies.
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kInfo2), _T("i3"));
}

}  // namespace
