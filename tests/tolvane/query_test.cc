#include "platform/clock.h"
#include "records/track_point.h"
#include "standins/server/zip_writer.h"
#include "tests/tolvane/tolvane_fixture.h"

namespace {

class QueryTest : public LoggedInTest {
 protected:
  void StartTrack(const Answer& answer, int times = 1) {
    server_.Script({4, 22}, answer, times);
    TOLVANE_VTOpenVehiTrack(&handle_);
    TOLVANE_VTSetVTrackMsgCB(handle_, user_, Recorder::OnMessage);
    TOLVANE_VTSetVTrackDevCountCB(handle_, user_, Recorder::OnRecord);
    TOLVANE_VTSetVTrackDataCB(handle_, user_, [](const void* record, void* user) TOLVANE_CALL {
      const auto point = RecordAt<_tagGPSTrackPoint>({static_cast<const char*>(record), 752});
      static_cast<Recorder*>(user)->Add(point.devIdno + ":"s + std::to_string(point.gps.mileage));
    });
    EXPECT_EQ(TOLVANE_VTStartVehiTrack(handle_, "DEV1", nullptr, nullptr, 0, 0, 0), 0);
  }
};

TEST_F(QueryTest, EachSendsItsRequestAndSortsItsPackets) {
  const void* b = kBegin.data();
  const void* e = kEnd.data();
  const void* devices = kDevices.data();
  const std::string period = kBegin + kEnd;
  const std::string frame = period + Int(5) + Int(6);
  const std::string ids = Int(7) + Int(8);
  const auto onCount = [](uint32_t count, void* user)
                           TOLVANE_CALL { Recorder::OnRecord(&count, user); };
  const auto records = [&] {
    TOLVANE_SetAlarmQueryDataCB(handle_, user_, Recorder::OnRecord);
    TOLVANE_SetAlarmQueryMsgCB(handle_, user_, Recorder::OnMessage);
    return handle_;
  };
  const auto counted = [&] {
    TOLVANE_SetAlarmQueryCountCB(handle_, user_, Recorder::OnRecord);
    return records();
  };
  const auto alarms = [&](auto start) {
    TOLVANE_OpenAlarmQuery(&handle_, 5, 6);
    return start(counted(), devices, 2, kFiller.data(), 3, b, e);
  };
  const struct {
    int sub, recordKind, countKind;
    std::string payload;
    std::function<int()> start;
  } cases[] = {
      {3, 4, 20, Int(2) + Int(3) + frame + Xs(12) + kDevices,
       [&] { return alarms(TOLVANE_StartAlarmQuery); }},
      {30, 4, 20, Int(2) + Int(3) + frame + Xs(24) + kDevices,
       [&] { return alarms(TOLVANE_StartAlarmQueryEx); }},
      {32, 4, 20, Int(2) + Int(3) + frame + Xs(84) + kDevices,
       [&] { return alarms(TOLVANE_StartAlarmQueryMore); }},
      {14, 5, 21, Int(2) + Int(0) + frame + ids,
       [&] {
         TOLVANE_OpenUsrLogQueryEx(&handle_, 5, 6);
         return TOLVANE_StartUsrLogQuery(counted(), kIds, 2, b, e);
       }},
      {34, 30, 29, Int(9) + Int(0) + frame,
       [&] {
         TOLVANE_CPOpenCheckPostQuery(&handle_, 5, 6);
         return TOLVANE_CPStartCheckPostQuery(counted(), 9, b, e);
       }},
      {36, 32, 31, Int(9) + Int(2) + frame + kDevices,
       [&] {
         TOLVANE_FTPOpenFtpTaskQuery(&handle_, 5, 6);
         return TOLVANE_FTPStartFtpTaskQuery(counted(), 9, devices, 2, b, e);
       }},
      {11, 18, 22, Int(1) + Int(9) + frame + Field(Xs(31), 32),
       [&] {
         TOLVANE_TPOpenTransPortData(&handle_, 5, 6);
         return TOLVANE_TPStartTransPort(counted(), kFiller.data(), 1, 9, b, e);
       }},
      {26, 27, 26, Int(0) + Int(9) + Field("text", 256) + frame,
       [&] {
         TOLVANE_OpenDloadTaskQuery(&handle_, 5, 6);
         TOLVANE_SetDloadTaskQueryCountCB(handle_, user_, onCount);
         return TOLVANE_StartDloadTaskQuery(records(), devices, -1, 9, "text", b, e);
       }},
      {20, 25, 24, Field("cod", 4) + Int(9) + Field(Xs(1023), 1024) + Int(0),
       [&] {
         TOLVANE_OpenQueryCustom(&handle_);
         TOLVANE_SetCustomMsgCB(handle_, user_, Recorder::OnMessage);
         TOLVANE_SetCustomCountCB(handle_, user_, onCount);
         TOLVANE_SetCustomDataCB(handle_, user_,
                                 [](const void* record, int length, void* user) TOLVANE_CALL {
                                   static_cast<Recorder*>(user)->Add(
                                       {static_cast<const char*>(record), size_t(length)});
                                 });
         EXPECT_EQ(TOLVANE_StartCustomQuery(handle_, nullptr, 0, 9, Xs(1024).c_str(), ""), 1);
         return TOLVANE_StartCustomQuery(handle_, nullptr, 4, 9, Xs(1023).c_str(), "code");
       }},
      {22, 6, 19, Field("DEV1", 32) + period + Int(1) + Int(2) + Int(3) + Word(4) + Word(2),
       [&] {
         TOLVANE_VTOpenVehiTrack(&handle_);
         return TOLVANE_VTStartVehiTrack(counted(), "DEV1", b, e, 1, 2, 3);
       }},
      {24, 1, 2,
       Int(2) + period + Int(1) + Int(2) + Int(3) + Field("one", 256) + Field("two", 288) + ids,
       [&] {
         TOLVANE_VTOpenVehiTrackInFence(&handle_);
         EXPECT_EQ(TOLVANE_VTStartVehiTrackInFence(handle_, kIds, 0, b, e, 1, 2, "", "", 3), 1);
         return TOLVANE_VTStartVehiTrackInFence(records(), kIds, 2, b, e, 1, 2, "one", "two", 3);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub);
    server_.Script({4, c.sub},
                   {.stream = DataPacket(c.countKind, "cnt.") + Packet(packet::kKeepAlive) +
                              DataPacket(c.recordKind, "rec.") + Packet(packet::kEnd)});
    EXPECT_EQ(c.start(), 0);
    EXPECT_EQ(events_->After(3), (Events{"cnt.", "rec.", "3,0"}));
    EXPECT_EQ(Received({4, c.sub})[0].payload, c.payload);
    Finish();
  }
}

TEST_F(QueryTest, SomeCallbacksNeedAUserValueAndSomeStopsAreInverted) {
  server_.Script({4, 14}, {.stream = DataPacket(5, "rec.") + Packet(packet::kEnd)});
  TOLVANE_OpenUsrLogQuery(&handle_);
  TOLVANE_SetUsrLogMsgCB(handle_, user_, Recorder::OnMessage);
  TOLVANE_SetUsrLogDataCB(handle_, nullptr, Recorder::OnRecord);
  EXPECT_EQ(TOLVANE_StopUsrLogQuery(handle_), 0);
  EXPECT_EQ(TOLVANE_StopAlarmQuery(handle_), 1);
  TOLVANE_StartUsrLogQuery(handle_, nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(events_->After(1), Events{"3,0"});
  EXPECT_EQ(TOLVANE_StartUsrLogQuery(handle_, nullptr, 0, nullptr, nullptr), 1);
  EXPECT_EQ(TOLVANE_StopUsrLogQuery(handle_), 1);
  EXPECT_EQ(TOLVANE_StartUsrLogQuery(handle_, nullptr, 0, nullptr, nullptr), 0);
  EXPECT_EQ(TOLVANE_StopAlarmQuery(handle_), 0);
}

TEST_F(QueryTest, ATrackComesAsPointsWhateverItsForm) {
  const auto state = [](int mileage) { return Field(Field("DEV1", 40) + Int(mileage), 104); };
  StartTrack(
      {.stream = DataPacket(28, "abc") + DataPacket(28, "dev.") + Packet(packet::kData, "short") +
                 DataPacket(6, Zeros(36) + Field("DEV1", 44) + Int(1)) + DataPacket(34, state(2)) +
                 DataPacket(35, ZipArchive("Track", state(3) + state(4) + "rest")) +
                 Packet(packet::kEnd)});
  EXPECT_EQ(events_->After(6), (Events{"dev.", "DEV1:1", "DEV1:2", "DEV1:3", "DEV1:4", "3,0"}));
  Finish();

  StartTrack({.stream = DataPacket(35, ZipArchive("Track", state(3))) + Packet(packet::kEnd),
              .corruptAt = 102});
  EXPECT_EQ(events_->After(1), Events{"1,110"});
}

TEST_F(QueryTest, ALongerTrackPointArrivesWhole) {
  server_.Script({4, 22}, {.stream = DataPacket(6, Zeros(752) + "more")});
  TOLVANE_VTOpenVehiTrack(&handle_);
  TOLVANE_VTSetVTrackDataCB(handle_, user_, [](const void* point, void* user) TOLVANE_CALL {
    Recorder::OnRecord(static_cast<const char*>(point) + 752, user);
  });
  TOLVANE_VTStartVehiTrack(handle_, "DEV1", nullptr, nullptr, 0, 0, 0);
  EXPECT_EQ(events_->After(1), Events{"more"});
}

TEST_F(QueryTest, ARefusalIsFinalButSilenceIsTriedTwice) {
  StartTrack({.result = 5});
  EXPECT_EQ(events_->After(1), Events{"1,5"});
  EXPECT_EQ(Received({4, 22}).size(), 1u);
  Finish();

  const int64_t start = platform::SteadyMs();
  StartTrack(Silence(), 2);
  EXPECT_EQ(events_->AfterAdvancing(1), Events{"1,101"});
  EXPECT_GE(platform::SteadyMs() - start, 24'000);
  EXPECT_EQ(Received({4, 22}, 3).size(), 3u);
}

TEST_F(QueryTest, KeepsAliveThroughAMinuteOfSilence) {
  StartTrack({.stream = DataPacket(28, "open")});
  events_->After(1);
  const int64_t start = platform::SteadyMs();
  EXPECT_EQ(events_->AfterAdvancing(2).back(), "1,110");
  EXPECT_GE(platform::SteadyMs() - start, 59'000);
  EXPECT_TRUE(WaitUntil([&] { return server_.PacketCount(packet::kKeepAlive) >= 5; }));
  EXPECT_LE(server_.PacketCount(packet::kKeepAlive), 20);
}

}  // namespace
