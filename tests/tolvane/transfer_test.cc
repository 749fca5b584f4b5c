#include "platform/clock.h"
#include "records/field_text.h"
#include "records/upload_file.h"
#include "tests/support/files.h"
#include "tests/support/wide.h"
#include "tests/tolvane/tolvane_fixture.h"

namespace {

constexpr Command kLookup{3, 1};
constexpr Command kDownload{3, 5};
constexpr Command kUpload{3, 7};

class DownloadTest : public LoggedInTest {
 protected:
  Events Run(size_t count) {
    Finish();
    TOLVANE_DLOpenGetDevCfg(&handle_, "DEV1");
    TOLVANE_DLSetGetDCfgMsgCB(handle_, user_, Recorder::OnMessage);
    TOLVANE_DLSetGetDCfgDataCB(
        handle_, user_, [](const void* data, int length, int offset, void* user) TOLVANE_CALL {
          static_cast<Recorder*>(user)->Add(std::string(static_cast<const char*>(data), length) +
                                            std::to_string(offset));
        });
    EXPECT_EQ(TOLVANE_DLStopGetDevCfg(handle_), 0);
    EXPECT_EQ(TOLVANE_DLStartGetDevCfg(handle_), 1);
    EXPECT_EQ(TOLVANE_DLStartGetDevCfg(handle_), 0);
    return events_->AfterAdvancing(count, 10ms);
  }
};

TEST_F(DownloadTest, HandsOnBlocksAndReconnectsOnceAfterError26) {
  server_.Script(kDownload, {.stream = Packet(packet::kError, Int(26))});
  server_.Script(kDownload, {.stream = DataPacket(16, "a", 0) + DataPacket(17, "other") +
                                       DataPacket(16, "b", 1000) + Packet(packet::kEnd) +
                                       Packet(packet::kError, Int(5))});
  EXPECT_EQ(Run(3), (Events{"a0", "b1000", "3,0"}));
  EXPECT_TRUE(WaitUntil([&] { return server_.PacketCount(packet::kClose) == 1; }));
  EXPECT_EQ(events_->Now().size(), 3u);
  const std::string block = Field(Int(4) + "DEV1", 624);
  EXPECT_EQ(Received(kLookup)[0].payload, Int(2) + block);
  EXPECT_EQ(Received(kDownload, 2)[1].payload, block);
}

TEST_F(DownloadTest, EachFailureHasItsTriesAndItsCode) {
  const struct {
    Command command;
    Answer answer;
    int tries;
    const char* message;
  } cases[] = {
      {kLookup, {.result = 9}, 1, "1,9"},
      {kLookup, {.payload = Zeros(203)}, 2, "1,101"},
      {kDownload, {.result = 8}, 1, "1,8"},
      {kDownload, {.result = 107}, 2, "1,107"},
      {kDownload, {.stream = Packet(packet::kError, Int(5))}, 1, "1,5"},
      {kDownload, {.stream = Packet(packet::kError, Int(26))}, 2, "1,26"},
      {kDownload, {.ending = Answer::Ending::kClose}, 2, "1,110"},
  };
  for (const auto& c : cases) {
    const size_t before = server_.Requests(c.command).size();
    server_.Script(c.command, c.answer, c.tries);
    EXPECT_EQ(Run(1), Events{c.message});
    EXPECT_EQ(server_.Requests(c.command).size(), before + c.tries) << c.message;
  }
}

class UploadTest : public LoggedInTest {
 protected:
  UploadTest() { test_files::Write(path_, "abc"); }

  void Start(int(TOLVANE_CALL* start)(TOLVANE_HANDLE) = TOLVANE_ULStartUpload) {
    TOLVANE_ULSetUploadMsgCB(handle_, user_, Recorder::OnMessage);
    EXPECT_EQ(start(handle_), 0);
    EXPECT_EQ(start(handle_), 1);
  }

  const test_files::TempFolder folder_;
  const WString path_ = folder_ / _T("\u4EAC.log");
  const std::string ansiPath_ = platform::Encode(CP_ACP, path_);
};

TEST_F(UploadTest, EachKindDescribesItself) {
  const _tagDevUpgradeFileInfo info{"image", 1, 3};
  const std::string infoBytes = Field("image", 32) + Int(1) + Int(3);
  const std::string toDevice = Field("DEV1", 32) + Int(9) + Field("text", 260);
  const std::string described = Zeros(36) + Xs(64) + Int(3) + Field(kDigest, 40) + Xs(124);
  const std::string named =
      Zeros(36) + Field("\xBE\xA9.log", 128) + Int(3) + Field(kDigest, 64) + Int(9);
  const char* path = ansiPath_.c_str();
  const struct {
    int kind;
    std::string block;
    bool sendsFile;
    std::function<void(TOLVANE_HANDLE*)> open;
  } cases[] = {
      {4, toDevice, false, [&](auto h) { TOLVANE_ULOpenSetDevCfg(h, "DEV1", 9, "text"); }},
      {2, toDevice + infoBytes, false,
       [&](auto h) { TOLVANE_DUOpenDevUpgrade(h, "DEV1", &info, 9, "text"); }},
      {5, toDevice + Zeros(68) + Int(8) + "short", false,
       [&](auto h) { TOLVANE_DUOpenDevUploadFile(h, "DEV1", 8, "short", 9, "text"); }},
      {1, Zeros(36) + infoBytes, true,
       [&](auto h) { TOLVANE_ULOpenDevUpgradeFile(h, &info, path); }},
      {3, Zeros(36) + Int(3), true, [&](auto h) { TOLVANE_ULOpenDevParamFileW(h, path_.c_str()); }},
      {6, named, true, [&](auto h) { TOLVANE_ULOpenFile2SvrMD5W(h, path_.c_str(), 9); }},
      {7, described, true,
       [&](auto h) {
         TOLVANE_ULOpenFile2SvrMD5Ex(h);
         TOLVANE_ULSetFileInfoMD5Ex(*h, path, kFiller.data());
       }},
      {8, described, true,
       [&](auto h) {
         TOLVANE_ULOpenFile2FtpSvrMD5(h);
         TOLVANE_ULSetFileInfoMD5Ex(*h, path, kFiller.data());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Finish();
    c.open(&handle_);
    Start(c.sendsFile ? TOLVANE_ULStartUpload : TOLVANE_DUStartDevUpgrade);
    EXPECT_EQ(events_->After(2), (Events{c.sendsFile ? "3,0" : "3,100", "2,0"}));
    const Request connect = Received(kUpload).back();
    EXPECT_EQ(connect.payload, Field(Int(c.kind) + c.block, 404));
    EXPECT_EQ(Received(kLookup).back().payload, Field(Int(3) + connect.payload, 628));
    EXPECT_EQ(server_.Uploaded(connect), c.sendsFile ? "abc" : "");
  }

  char host[32], user[32], password[32], stored[260];
  int port = 0;
  EXPECT_EQ(TOLVANE_ULGetDestFileFtpInfo(handle_, host, &port, user, password, stored), 0);
  EXPECT_EQ(std::tuple(host, port, user, stored),
            std::tuple("127.0.0.1"s, 21, "anonymous"s, "/stored.bin"s));
}

TEST_F(UploadTest, ResumesWhereTheServerSays) {
  std::string content;
  for (int n = 0; content.size() < 10'000; ++n) content += Int(n);
  test_files::Write(path_, content);
  server_.Script(kUpload, {.payload = Int(0), .breakUploadAt = 8192});
  TOLVANE_ULOpenFile2SvrMD5W(&handle_, path_.c_str(), 0);
  Start();
  ASSERT_TRUE(WaitUntil([&] { return !events_->Now().empty() && events_->Now().back() == "2,0"; }));
  const Events events = events_->Now();
  EXPECT_EQ(Events(events.begin(), events.begin() + 3), (Events{"3,0", "3,40", "3,81"}));
  EXPECT_LE(events.size(), 5u) << "only the last chunk may go twice";
  EXPECT_EQ(server_.Uploaded(Received(kUpload, 2)[1]), content);

  char name[256];
  int serverId = 0;
  TOLVANE_ULGetDestFileName(handle_, &serverId, name);
  EXPECT_EQ(std::tuple(serverId, name), std::tuple(1, "stored.bin"s));
  EXPECT_EQ(TOLVANE_ULStopUpload(handle_), 0);
  EXPECT_EQ(TOLVANE_ULStopUpload(handle_), 1);
}

TEST_F(UploadTest, ReportsTheServersProgressAndItsFirstResult) {
  server_.Script(kUpload, {.result = 108, .payload = Int(0)});
  server_.Script(kUpload,
                 {.payload = Int(0),
                  .afterUpload = Packet(20, Int(400) + Int(150)) + Packet(20, Int(0) + Int(5)) +
                                 Packet(20, Int(1)) + Packet(19, "ab") + Packet(19, Int(5)) +
                                 Packet(19, Int(0))});
  TOLVANE_ULOpenSetDevCfg(&handle_, "DEV1", 0, nullptr);
  Start(TOLVANE_ULStartSetDevCfg);
  events_->AfterAdvancing(3, 10ms);
  EXPECT_EQ(TOLVANE_ULStopSetDevCfg(handle_), 0);
  EXPECT_EQ(events_->Now(), (Events{"3,37", "3,0", "1,5"}));
}

// A server may name the FTP location after its result, in the same write or later.
TEST_F(UploadTest, TakesTheFtpLocationThatFollowsTheResult) {
  const std::string stored = Int(0) + Int(0) + Field("abc.log", 256) + Int(44);
  const std::string refused = Int(5) + Int(0) + Field("other.log", 256) + Int(45);
  const std::string location = Field("10.0.0.9", 32) + Int(2121) + Field("ftpuser", 32) +
                               Field("secret", 32) + Field("/in/abc.log", 260);
  // A second result is not taken.
  const std::string behind =
      Packet(packet::kUploadResult, refused) + Packet(packet::kFtpLocation, location);
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later ? "in a later write" : "in the same write");
    Finish();
    // Another file, which the server has none of yet.
    test_files::Write(path_, later ? "later" : "same");
    server_.Script(kUpload,
                   {.payload = Int(0),
                    .afterUpload = Packet(packet::kUploadResult, stored) + (later ? "" : behind)});
    TOLVANE_ULOpenFile2FtpSvrMD5(&handle_);
    TOLVANE_ULSetFileInfoMD5Ex(handle_, ansiPath_.c_str(), kFiller.data());
    Start();
    EXPECT_EQ(events_->After(2), (Events{"3,0", "2,0"}));
    if (later) server_.SendOnUploads(behind);

    char host[32], user[32], password[32], path[260];
    int port = 0;
    EXPECT_TRUE(WaitUntil([&] {
      EXPECT_EQ(TOLVANE_ULGetDestFileFtpInfo(handle_, host, &port, user, password, path), 0);
      return port != 0;
    }));
    EXPECT_EQ(std::tuple(host, port, user, password, path),
              std::tuple("10.0.0.9"s, 2121, "ftpuser"s, "secret"s, "/in/abc.log"s));
    char name[256];
    int serverId = 0, fileId = 0;
    TOLVANE_ULGetDestFileName(handle_, &serverId, name);
    TOLVANE_ULGetDestFileID(handle_, &fileId);
    EXPECT_EQ(std::tuple(name, fileId), std::tuple("abc.log"s, 44));
    EXPECT_EQ(TOLVANE_ULStopUpload(handle_), 0);
    EXPECT_EQ(events_->Now(), (Events{"3,0", "2,0"}));
  }
}

// Notes each message, and with TOLVANE_UPLOAD_DONE the FTP location that the callback can read
// then, as "2,0 server:port".
struct LocationReader {
  static void TOLVANE_CALL OnMessage(int message, int parameter, void* self) {
    const auto& reader = *static_cast<LocationReader*>(self);
    std::string event = std::to_string(message) + "," + std::to_string(parameter);
    if (message == TOLVANE_UPLOAD_DONE) {
      char host[32], user[32], password[32], path[260];
      int port = -1;
      TOLVANE_ULGetDestFileFtpInfo(*reader.handle, host, &port, user, password, path);
      event += " " + std::string(FieldText(host)) + ":" + std::to_string(port);
    }
    reader.events->Add(event);
  }

  const TOLVANE_HANDLE* handle;
  Recorder* events;
};

TEST_F(UploadTest, KnowsTheFtpLocationThatCameWithTheResultWhenItTellsIt) {
  const std::string stored =
      Packet(packet::kUploadResult, Int(0) + Int(0) + Field("abc.log", 256) + Int(44));
  const std::string location = Field("10.0.0.9", 32) + Int(2121) + Field("ftpuser", 32) +
                               Field("secret", 32) + Field("/in/abc.log", 260);
  for (const bool withLocation : {true, false}) {
    SCOPED_TRACE(withLocation ? "with the location" : "without");
    Finish();
    test_files::Write(path_, withLocation ? "with" : "without");
    server_.Script(
        kUpload,
        {.payload = Int(0),
         .afterUpload = stored + (withLocation ? Packet(packet::kFtpLocation, location) : "")});
    TOLVANE_ULOpenFile2FtpSvrMD5(&handle_);
    TOLVANE_ULSetFileInfoMD5Ex(handle_, ansiPath_.c_str(), kFiller.data());
    LocationReader reader{&handle_, events_.get()};
    TOLVANE_ULSetUploadMsgCB(handle_, &reader, LocationReader::OnMessage);
    EXPECT_EQ(TOLVANE_ULStartUpload(handle_), 0);
    EXPECT_EQ(events_->After(2), (Events{"3,0", withLocation ? "2,0 10.0.0.9:2121" : "2,0 :0"}));
    EXPECT_EQ(TOLVANE_ULStopUpload(handle_), 0);
  }
}

// The host's buffers are the fields, so a text that fills one, such as a token of 32 digits, comes
// without a terminator.
TEST_F(UploadTest, GivesEachFtpTextWholeAlsoWhenItFillsItsField) {
  const std::string host(32, 'h'), user(32, 'u'), token = "01234567890123456789012345678901",
                                                  path = "/in/" + std::string(256, 'p');
  server_.Script(kUpload, {.payload = Int(0),
                           .afterUpload = Packet(packet::kFtpLocation,
                                                 host + Int(2121) + user + token + path) +
                                          Packet(packet::kUploadResult, Int(0))});
  TOLVANE_ULOpenFile2FtpSvrMD5(&handle_);
  TOLVANE_ULSetFileInfoMD5Ex(handle_, ansiPath_.c_str(), kFiller.data());
  Start();
  EXPECT_EQ(events_->After(2), (Events{"3,0", "2,0"}));

  // Arrays of their own, so that a write beyond one shows.
  char hostOut[32], userOut[32], passwordOut[32], pathOut[260];
  int port = 0;
  EXPECT_EQ(TOLVANE_ULGetDestFileFtpInfo(handle_, hostOut, &port, userOut, passwordOut, pathOut),
            0);
  EXPECT_EQ(std::tuple(
                std::string(hostOut, sizeof hostOut), port, std::string(userOut, sizeof userOut),
                std::string(passwordOut, sizeof passwordOut), std::string(pathOut, sizeof pathOut)),
            std::tuple(host, 2121, user, token, path));
}

// A server that answers every keep-alive does not keep the channel open, and a stop still ends the
// wait at once.
TEST_F(UploadTest, WaitsForTheFtpLocationAMinuteAfterTheResultAtMost) {
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "stopped" : "left alone");
    Finish();
    test_files::Write(path_, stopped ? "stopped" : "left alone");
    server_.Script(kUpload, {.payload = Int(0),
                             .afterUpload = Packet(packet::kUploadResult, Int(0)),
                             .echoesKeepAlives = true});
    TOLVANE_ULOpenFile2FtpSvrMD5(&handle_);
    TOLVANE_ULSetFileInfoMD5Ex(handle_, ansiPath_.c_str(), kFiller.data());
    const test_clock::Frozen frozen;
    Start();
    EXPECT_EQ(events_->After(2), (Events{"3,0", "2,0"}));
    const int64_t told = platform::SteadyMs();
    const int keepAlives = server_.PacketCount(packet::kKeepAlive);
    if (stopped) {
      EXPECT_EQ(TOLVANE_ULStopUpload(handle_), 0);
      EXPECT_TRUE(WaitUntil([&] { return server_.OpenUploads() == 0; }));
    } else {
      EXPECT_TRUE(test_clock::AdvanceUntil(100ms, [&] { return server_.OpenUploads() == 0; }));
      EXPECT_GE(platform::SteadyMs() - told, 60'000);
      EXPECT_GE(server_.PacketCount(packet::kKeepAlive) - keepAlives, 10);
    }
    EXPECT_EQ(events_->Now(), (Events{"3,0", "2,0"}));
  }
}

// The server leaves the channel unread, so that the client's writes stop inside a packet, and has
// sent the result already, which the client reads only when the clock moves. A keep-alive written
// behind the part of the packet would be taken for its data.
TEST_F(UploadTest, PutsNoKeepAliveBehindAPartlyWrittenPacket) {
  std::string content;
  for (int n = 0; content.size() < (size_t{8} << 20); ++n) content += Int(n);
  test_files::Write(path_, content);
  server_.Script(
      kUpload,
      {.payload = Int(0), .stream = Packet(packet::kUploadResult, Int(0)), .holdsUpload = true});
  TOLVANE_ULOpenFile2FtpSvrMD5(&handle_);
  TOLVANE_ULSetFileInfoMD5Ex(handle_, ansiPath_.c_str(), kFiller.data());
  const test_clock::Frozen frozen;
  Start();
  // Each chunk that is read gives a message, and the buffers are full when they stop.
  size_t seen = 0;
  int unchanged = 0;
  ASSERT_TRUE(WaitUntil([&] {
    const size_t count = events_->Now().size();
    unchanged = count == std::exchange(seen, count) ? unchanged + 1 : 0;
    return count > 0 && unchanged == 50;
  }));
  ASSERT_TRUE(test_clock::AdvanceUntil(10ms, [&] { return events_->Now().back() == "2,0"; }));

  server_.ReleaseUploads();
  // Long enough for keep-alives, and for the wait to end if it began.
  EXPECT_TRUE(test_clock::AdvanceUntil(100ms, [&] { return server_.OpenUploads() == 0; }));
  const std::string stored = server_.Uploaded(Received(kUpload).back());
  EXPECT_TRUE(content.starts_with(stored));
  const std::string unfinished = server_.UnfinishedUpload();
  const std::string next =
      DataPacket(0, content.substr(stored.size(), 4096), static_cast<int>(stored.size()));
  EXPECT_TRUE(next.starts_with(unfinished)) << unfinished.size() << " bytes of the next packet";
}

TEST_F(UploadTest, KeepsAliveWhileItWaitsAndGivesUpAfterTwoSilentMinutes) {
  server_.Script(kUpload, {.payload = Int(0)}, 2);
  TOLVANE_ULOpenSetDevCfg(&handle_, "DEV1", 0, nullptr);
  const int64_t start = platform::SteadyMs();
  Start(TOLVANE_ULStartSetDevCfg);
  EXPECT_EQ(events_->AfterAdvancing(1), Events{"1,110"});
  EXPECT_GE(platform::SteadyMs() - start, 120'000);
  EXPECT_TRUE(WaitUntil([&] { return server_.PacketCount(packet::kEnd) == 2; }));
  EXPECT_GE(server_.PacketCount(packet::kKeepAlive), 5);
}

TEST_F(UploadTest, AMissingFileShowsAtTheStart) {
  EXPECT_EQ(TOLVANE_ULOpenFile2SvrMD5(&handle_, (ansiPath_ + "x").c_str(), 0), 0);
  EXPECT_EQ(TOLVANE_ULStartUpload(handle_), 1);
}

TEST(UpgradeFileTest, IsKnownByItsHeaderOrItsName) {
  const std::string model = "ktv2836_d2011061301d2012051501d2012071201d2012071371";
  const struct {
    std::string file, content, name;
    uint32_t type;
  } cases[] = {
      {"app.bin", Field("\xD6\xBE\xB3\xC9", 92), "app.bin", 1},
      {"short.bin", Field("\xD6\xBE\xB3\xC9", 91), "short.bin", 3},
      {".swimage.bin", Field("\x05\x09\x12\x20", 100), ".swimage_100", 1},
      {"b", "\xDD\xCC\xBB\xAAV1.2.3", "V1.2.3", 1},
      {model + ".UP", Xs(2048), "2012071371_2048", 1},
      {model + "0.up", "", model.substr(0, 31), 3},
      {"p", "\x01\xF2\x0A\x0BY3", "01f20a0b59330000", 3},
  };
  const test_files::TempFolder folder;
  for (const auto& c : cases) {
    test_files::Write(folder / Wide(c.file), c.content);
    _tagDevUpgradeFileInfo info{};
    EXPECT_EQ(TOLVANE_GetDevUpgradeFileInfoW((folder / Wide(c.file)).c_str(), &info), 0);
    EXPECT_EQ(std::tuple(info.name, info.fileType, info.fileSize),
              std::tuple(c.name, c.type, c.content.size()));
  }
}

}  // namespace
