#include "standins/server/zip_writer.h"
#include "tests/tolvane/tolvane_fixture.h"

namespace {

// Records that a notice tells apart by their first byte.
std::string Records(std::string_view letters, size_t size) {
  std::string records;
  for (const char letter : letters) records.append(size, letter);
  return records;
}

class RequestTest : public LoggedInTest {
 protected:
  using LoggedInTest::LoggedInTest;
  enum Form { kPlain, kSized, kTyped };

  // Runs the open request against this reply, to its last notice.
  Events Run(Command command, const std::string& reply, size_t notices, Form form = kSized) {
    server_.Script(command, {.payload = reply});
    Start(form);
    const Events events = events_->After(notices);
    Finish();
    return events;
  }

  // Sets the open request's callback of that form, and starts it.
  void Start(Form form) {
    if (form == kPlain) TOLVANE_DOWNRegAppInfoCB(handle_, user_, Recorder::OnNotice);
    if (form == kSized) TOLVANE_DEVRegDevDownDataCBEx(handle_, user_, Recorder::OnSized);
    if (form == kTyped) TOLVANE_RMSetRemindInfoCB(handle_, user_, Recorder::OnTyped);
    EXPECT_EQ(TOLVANE_DOWNStartAppInfo(handle_), 0);
  }

  // Opens a download and starts it, for a table.
  std::function<void()> Download(std::function<void(TOLVANE_HANDLE*)> open, Form form = kSized) {
    return [this, open, form] {
      open(&handle_);
      Start(form);
    };
  }
  std::function<void()> Batch() {
    return [this] { TOLVANE_MCDownBatchData(0, user_, Recorder::OnSized, &handle_); };
  }
};

void OpenOnline(TOLVANE_HANDLE* handle) { TOLVANE_CUOpenOnlineStatusQuery(handle, "user", 0); }
void OpenUserList(TOLVANE_HANDLE* handle) { TOLVANE_USROpenDownUsrList(handle, 9, 0); }
void OpenUserListEx(TOLVANE_HANDLE* handle) { TOLVANE_USROpenDownUsrListEx(handle, 9, 0); }
auto OpenReminders(int kind) {
  return [kind](TOLVANE_HANDLE* handle) { TOLVANE_RMOpenRemindInfo(handle, kind, nullptr); };
}

const std::string kFleet = Records("g", 104) + Records("vw", 856) + Records("r", 960);
const std::string kFleetCounts = Int(1) + Int(2) + Int(1);

std::string ZipForm(const std::string& counts, const std::string& content) {
  return Zeros(12) + Word(20) + Word(0) + counts + "rest" + ZipArchive("Device", content);
}

TEST_F(RequestTest, EachDownloadSendsItsRequestAndCutsItsReply) {
  const std::string list = Int(2) + Int(0) + kDevices;
  const std::string markers = Records("mn", 672) + Records("l", 220'672);
  const std::string batch = Field(Int(0x80000005) + Word(2) + Word(9) + Word(3), 68) +
                            Field(Word(1) + Word(9) + Word(2), 64);
  const auto twoStates = [](TOLVANE_HANDLE* h) {
    TOLVANE_DEVOpenDevStatusDown(h);
    TOLVANE_DEVSetStatusDevice(*h, kDevices.data(), 2);
  };
  const struct {
    Command command;
    std::function<void(TOLVANE_HANDLE*)> open;
    std::string request, reply;
    Events notices;
    Form form = kSized;
  } cases[] = {
      {{6, 17}, TOLVANE_DOWNOpenAppInfo, Field("quarlix", 260), "a", {"1:a/324", "3/4"}},
      {{6, 17}, TOLVANE_DOWNOpenAppInfo, Field("quarlix", 260), "", {"1/324", "3/4"}},
      {{6, 3},
       TOLVANE_DEVOpenArmShieldDown,
       "",
       Int(2) + Records("ab", 4),
       {"1:a/4", "1:b/4", "3/4"}},
      {{6, 3}, TOLVANE_DEVOpenArmShieldDown, "", "", {"3/4"}},
      {{6, 56}, TOLVANE_USROpenDevOliResistance, "", Int(1) + Xs(1064), {"1:x/1064", "3/4"}},
      {{6, 60}, TOLVANE_USROpenDevSnapshotPlan, "", Int(1) + Xs(156), {"1:x/156", "3/4"}},
      {{6, 64}, TOLVANE_USROpenDevFence, "", Int(1) + Xs(604), {"1:x/604", "3/4"}},
      {{6, 88}, TOLVANE_USROpenVehiDirveStatus, "", Int(1) + Xs(1088), {"1:x/1088", "3/4"}},
      {{6, 21},
       TOLVANE_DEVOpenMapTabDown,
       Word(4) + Word(1),
       Int(2) + Int(1) + Int(1) + ZipArchive("Marker", markers),
       {"4:m/672", "4:n/672", "5:l/220672", "3/4"}},
      {{6, 102},
       [](auto h) {
         TOLVANE_DEVOpenMapTabDown(h);
         TOLVANE_DEVSetMapFormat(*h, 1);
       },
       Word(4) + Word(1),
       Int(65) + Xs(65) + Int(1) + "x" + Int(0) + Int(9) + "cut",
       {"10:A/78", "3/4"}},
      {{6, 49},
       [](auto h) {
         TOLVANE_DEVOpenUserInfoDown(h);
         TOLVANE_DEVSetUserInfoConfigDown(*h, 0xFF);
       },
       Int(0xFF),
       Int(0xFF) + Records("a", 4) + Records("b", 1028) + Records("c", 144) + Records("d", 552) +
           Records("e", 4) + Records("f", 28) + Int(0) + Int(2) + "hi",
       {"1:a#0", "1:b#1", "1:c#2", "1:d#3", "1:e#4", "1:f#5", "1#6", "1:h#7", "3#-1"},
       kTyped},
      {{6, 49}, TOLVANE_DEVOpenUserInfoDown, Int(0), Int(0x20) + Xs(20), {"3#-1"}, kTyped},
      {{6, 49},
       TOLVANE_DEVOpenUserInfoDown,
       Int(0),
       Int(0x50) + Records("e", 4) + Int(0),
       {"1:e#4", "3#-1"},
       kTyped},
      {{6, 52},
       [](auto h) { TOLVANE_USROpenDownUsrList(h, 9, 0); },
       Int(9),
       Field(Int(1), 20) + Xs(68),
       {"1:x/68", "3/4"}},
      {{6, 92},
       [](auto h) { TOLVANE_USROpenDownUsrListEx(h, 9, 0); },
       Int(9),
       Field(Int(1) + Int(1), 20) + Xs(68) + Records("c", 104),
       {"7:x/68", "8:c/104", "3/4"}},
      {{2, 13}, twoStates, list, Records("abc", 104), {"1:a", "1:b", "3"}, kPlain},
      {{2, 13}, twoStates, list, Records("a", 104) + "bc", {"1:a", "3"}, kPlain},
      {{2, 13}, twoStates, list, Xs(200), {"1:x/104", "3/4"}},
      {{6, 72},
       [](auto h) {
         TOLVANE_OFLOpenGetFileInfo(h);
         TOLVANE_OFLSetGetFileInfo(*h, 1, 2, 3, 4, 5);
         TOLVANE_OFLSetQueryInfo(*h, kFiller.c_str(), nullptr, nullptr);
         TOLVANE_OFLSetQueryInfo(*h, nullptr, kBegin.data(), kEnd.data());
       },
       Int(1) + Int(2) + Int(3) + Int(4) + Int(5) + kBegin + kEnd + Field(Xs(64), 80),
       Int(2) + Records("ab", 256),
       {"1:a", "1:b", "3"},
       kPlain},
      {{6, 74},
       [](auto h) {
         TOLVANE_OFLOpenGetDevOflTask(h);
         TOLVANE_OFLSetGetDevTaskInfo(*h, kFiller.c_str(), 9);
       },
       Field(Xs(39), 40) + Field(Int(9), 20),
       "task",
       {"1:t/4", "3/4"}},
      {{6, 68},
       [](auto h) {
         TOLVANE_OpenUserTransparent(h);
         TOLVANE_SetUserTransData(*h, "ask", 3);
       },
       "ask",
       "reply",
       {"3:r/5"}},
      {{6, 90},
       [](auto h) {
         TOLVANE_RMOpenRemindInfo(h, 2, kBegin.data());
         EXPECT_EQ(TOLVANE_RMSetRemindIDs(*h, kIds, 2), 1);
       },
       Int(2) + kBegin + Int(2) + Int(7) + Int(8),
       Int(2) + Records("ab", 168) + kEnd + Field(Word(65) + Word(10), 75),
       {"1:a#2", "1:b#2", "1:e#0", "1:A#102", "3#-1"},
       kTyped},
      {{6, 96},
       [](auto h) { TOLVANE_CUOpenOnlineStatusQuery(h, kFiller.c_str(), 9); },
       Xs(32) + Field(Int(9), 32),
       Int(1) + Xs(160) + Int(2) + Int(200) + Records("ab", 200),
       {"1:x/160", "9:a/352", "9:b/352", "3/4"}},
      {{2, 76},
       TOLVANE_DEVOpenDevDownEx,
       "\x01\0\x01\0"s,
       kFleetCounts + kFleet,
       {"1:g", "0:v", "0:w", "4:r", "3"},
       kPlain},
      {{2, 76},
       TOLVANE_DEVOpenDevDownEx,
       "\x01\0\x01\0"s,
       ZipForm(kFleetCounts, kFleet),
       {"1:g", "0:v", "0:w", "4:r", "3"},
       kPlain},
      {{2, 76},
       TOLVANE_DEVOpenDevDownEx,
       "\x01\0\x01\0"s,
       ZipForm(kFleetCounts, kFleet + "tail"),
       {"5:\x01/2792", "6:t/4", "3/4"}},
      {{2, 76}, TOLVANE_DEVOpenDevDownEx, "\x01\0\x01\0"s, Zeros(12), {"3"}, kPlain},
      {{2, 91},
       TOLVANE_DEVOpenPttDev,
       Word(2) + Word(0),
       Zeros(12) + "ptt",
       {"5", "6:p", "3"},
       kPlain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    c.open(&handle_);
    EXPECT_EQ(Run(c.command, c.reply, c.notices.size(), c.form), c.notices);
    EXPECT_EQ(Received(c.command).back().payload, c.request);
  }

  server_.Script({2, 58}, {.payload = Int(1) + Int(0) + Xs(68)});
  TOLVANE_DEVOpenGetDevIP(&handle_);
  TOLVANE_DEVSetGetDevIPCB(handle_, user_, Recorder::OnNotice);
  TOLVANE_DEVStartGetDevIP(handle_, kDevices.data(), 2);
  EXPECT_EQ(events_->After(2), (Events{"1:x", "3"}));
  EXPECT_EQ(Received({2, 58})[0].payload, list);
  Finish();

  server_.Script({2, 98},
                 {.payload = batch + "aa" + "bbbccc" + Field(Int(65), 12) + Field(Int(5), 58)});
  TOLVANE_MCDownBatchData(0, user_, Recorder::OnSized, &handle_);
  EXPECT_EQ(events_->After(5),
            (Events{"10001:a/2", "10003:b/3", "10003:c/3", "10004:A/70", "3/4"}));
  EXPECT_EQ(Received({2, 98})[0].payload, Field("\x07\0\0\x80\x48\0\x08\0\x0C"s, 68));
}

// An empty reply is an empty list, and a reply that ends before a part that may be missing gives
// what comes before it. Records of no bytes are handed on as many as the count says, each where the
// records would begin, and the walk goes on behind them.
TEST_F(RequestTest, RepliesWithoutRecordBytesSucceed) {
  TOLVANE_SetRecntCount(0);  // so that a failure cannot be hidden by a second try
  const struct {
    Command command;
    std::function<void()> start;
    std::string reply;
    Events notices;
  } cases[] = {
      {{6, 21}, Download(TOLVANE_DEVOpenMapTabDown), "", {"3/4"}},
      {{6, 49}, Download(TOLVANE_DEVOpenUserInfoDown, kTyped), "", {"3#-1"}},
      {{6, 92}, Download(OpenUserListEx), "", {"3/4"}},
      {{6, 72}, Download(TOLVANE_OFLOpenGetFileInfo, kPlain), "", {"3"}},
      {{6, 74}, Download(TOLVANE_OFLOpenGetDevOflTask), "", {"3/4"}},
      {{6, 90}, Download(OpenReminders(2), kTyped), "", {"3#-1"}},
      {{6, 96}, Download(OpenOnline), "abc", {"3/4"}},
      {{6, 96}, Download(OpenOnline), Int(1) + Xs(160) + Int(2) + Int(352), {"1:x/160", "3/4"}},
      {{2, 98}, Batch(), "", {"3/4"}},
      {{2, 98}, Batch(), Xs(131), {"3/4"}},
      {{6, 90},
       Download(OpenReminders(5), kTyped),
       Int(2) + kEnd + Word(1) + Word(1),
       {"1:e#5", "1:e#5", "1:e#0", "3#-1"}},
      {{6, 96},
       Download(OpenOnline),
       Int(1) + Xs(160) + Int(2) + Int(0) + "z",
       {"1:x/160", "9/352", "9/352", "3/4"}},
      {{6, 96},
       Download(OpenOnline),
       Int(0) + Int(3) + Int(0) + "z",
       {"9/352", "9/352", "9/352", "3/4"}},
      {{2, 98},
       Batch(),
       Field(Int(3) + Word(0) + Word(1), 68) + Field(Word(2) + Word(1), 64) + "b",
       {"10001:b/0", "10001:b/0", "10002:b/1", "3/4"}},
      {{6, 92}, Download(OpenUserListEx), Int(0) + Int(0), {"3/4"}},
      // A count of 0 needs nothing behind it.
      {{2, 58}, Download(TOLVANE_DEVOpenGetDevIP), Int(0), {"3/4"}},
      {{6, 52}, Download(OpenUserList), Int(0) + "abc", {"3/4"}},
      // What no callback that is set would receive is not read.
      {{6, 49}, Download(TOLVANE_DEVOpenUserInfoDown), "cut", {"3/4"}},
      {{6, 72}, Download(TOLVANE_OFLOpenGetFileInfo), Int(1) + "cut", {"3/4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    server_.Script(c.command, {.payload = c.reply});
    c.start();
    EXPECT_EQ(events_->After(c.notices.size()), c.notices);
    Finish();
  }
}

TEST_F(RequestTest, EachSettingSendsItsRequestAtOnce) {
  const char* x = kFiller.c_str();
  const void* devices = kDevices.data();
  const std::string ids = Int(2) + Int(7) + Int(8);
  const auto send = [&](auto call, auto... args) {
    return
        [=, this](TOLVANE_NoticeCB callback) { return call(args..., user_, callback, &handle_); };
  };
  const struct {
    int sub;
    std::function<int(TOLVANE_NoticeCB)> start;
    std::string request;
    const char* notice;
    std::string reply = Int(42);
  } cases[] = {
      {54, send(TOLVANE_MCSetDevOliResistance, x, 2), Int(2) + Xs(2128), "1:-"},
      {58, send(TOLVANE_MCSetDevSnapshotPlan, x, 2), Int(2) + Xs(312), "1:-"},
      {62, send(TOLVANE_MCSetDevFence, x, devices, 2), Xs(604) + Int(2) + kDevices, "1:-"},
      {66, send(TOLVANE_MCDelDevFence, kIds, 2), ids, "1:-"},
      {76, send(TOLVANE_MCSetDevOflTask, x), Xs(100), "1:*"},
      {86, send(TOLVANE_MCSetMulDevOflTask, devices, 2, 5, 6),
       Field(Int(5) + Int(6) + Int(2), 44) + kDevices + Zeros(56), "1:*"},
      {78, send(TOLVANE_MCCopyDevOflTask, devices, 5, 2, x),
       Field(Xs(40) + Int(5) + Int(2), 80) + kDevices, "1:*"},
      {80, send(TOLVANE_MCDelDevOflTask, devices, -2), Int(0), "1:*"},
      {82, send(TOLVANE_MCAddDevDloadTask, x, 1), Int(1) + Xs(688), "1:*"},
      {84, send(TOLVANE_MCDelDevDloadTask, kIds, 2), ids, "1:*"},
      {25, send(TOLVANE_CMDAddMapLine, x), Xs(220'672), "id 42"},
      {100, send(TOLVANE_MCAddMapMarkerByStr, "a", nullptr, "bc"),
       Int(1) + "a" + Int(0) + Int(2) + "bc", "id 42"},
      // A reply too short for an id gives 0.
      {100, send(TOLVANE_MCAddMapMarkerByStr, "a", nullptr, "bc"),
       Int(1) + "a" + Int(0) + Int(2) + "bc", "1:-", Word(42)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    server_.Script({6, c.sub}, {.payload = c.reply});
    EXPECT_EQ(c.start([](int message, const void* data, void* user) TOLVANE_CALL {
      if (reinterpret_cast<intptr_t>(data) == 42) return static_cast<Recorder*>(user)->Add("id 42");
      Recorder::OnNotice(message, data, user);
    }),
              0);
    EXPECT_EQ(events_->After(2), (Events{c.notice, "3"}));
    EXPECT_EQ(Received({6, c.sub}).back().payload, c.request);
    Finish();
  }
}

// A download that cannot hand its reply over has brought nothing: it is asked again, and fails, for
// the host would take a list that it lacks for an empty one. The batch data, though one export
// makes and starts it, is such a download: it changes nothing at the server.
TEST_F(RequestTest, ADamagedReplyDeliversNothingAndEndsTheRequest) {
  constexpr int kTries = 2;
  TOLVANE_SetRecntCount(kTries);
  std::string brokenZip = ZipForm(kFleetCounts, kFleet);
  brokenZip[75] ^= 1;
  const auto fleet = Download(TOLVANE_DEVOpenDevDownEx);
  const struct {
    Command command;
    std::function<void()> start;
    std::string reply;
  } cases[] = {
      {{2, 76}, fleet, ""},
      {{2, 76}, fleet, kFleetCounts + kFleet.substr(1)},
      {{2, 76}, fleet, Int(1) + Int(-1) + Int(0) + kFleet},
      {{2, 76}, fleet, brokenZip},
      {{2, 76}, fleet, ZipForm(Zeros(12), ZipForm(kFleetCounts, kFleet).substr(12))},
      {{2, 91}, Download(TOLVANE_DEVOpenPttDev), ""},
      {{6, 3}, Download(TOLVANE_DEVOpenArmShieldDown), Int(3) + Xs(8)},
      {{6, 21}, Download(TOLVANE_DEVOpenMapTabDown), Int(0) + Int(0) + Int(1) + "no archive"},
      {{6, 90}, Download(OpenReminders(1)), Int(1) + Xs(300) + kEnd + Word(0) + Word(0)},
      // More records of no bytes than the reply has bytes.
      {{6, 90}, Download(OpenReminders(5)), Int(21) + kEnd},
      {{6, 96}, Download(OpenOnline), Int(0) + Int(INT32_MAX) + Int(0) + "z"},
      {{2, 98}, Batch(), Field(Int(1) + Word(10), 68) + Field(Word(1), 64)},
      {{2, 98}, Batch(), Field(Int(1) + Word(0), 68) + Field(Word(133), 64)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const size_t asked = server_.Requests(c.command).size();
    server_.Script(c.command, {.payload = c.reply}, kTries);
    c.start();
    EXPECT_EQ(events_->After(1), Events{"2:1/4"});
    Finish();
    EXPECT_EQ(server_.Requests(c.command).size(), asked + kTries);
    server_.ClearScripts();
  }
}

TEST_F(RequestTest, TheApplicationInformationReachesTheHostAsItCame) {
  static std::string seen;
  const auto keep = [](int message, const void* data, int length, void* user) TOLVANE_CALL {
    if (message == 1) seen.assign(static_cast<const char*>(data), length);
    Recorder::OnSized(message, data, length, user);
  };
  std::string info = Records("w", 324);
  info[0] = 'a';
  for (const std::string& reply : {info, info + "more"}) {
    seen.clear();
    server_.Script({6, 17}, {.payload = reply});
    TOLVANE_DOWNOpenAppInfo(&handle_);
    TOLVANE_DEVRegDevDownDataCBEx(handle_, user_, keep);
    TOLVANE_DOWNStartAppInfo(handle_);
    EXPECT_EQ(events_->After(2), (Events{"1:a/324", "3/4"}));
    EXPECT_EQ(seen, info);
    Finish();
  }
}

TEST_F(RequestTest, EveryFailureIsTriedAgainUpToTheRetryCount) {
  EXPECT_EQ(TOLVANE_SetRecntCount(50), 50);
  server_.Script({6, 3}, {.declaredLength = 47});
  server_.Script({6, 3}, {.declaredLength = (512 << 20) + 1});
  server_.Script({6, 3}, {.corruptAt = 6});
  server_.Script({6, 3}, {.result = 7}, 7);
  TOLVANE_DEVOpenArmShieldDown(&handle_);
  TOLVANE_DEVRegArmShieldDownCB(handle_, user_, Recorder::OnNotice);
  EXPECT_EQ(TOLVANE_DEVStopArmShieldDown(handle_), 1);
  TOLVANE_DEVStartArmShieldDown(handle_);
  EXPECT_EQ(events_->After(1), Events{"2:7"});
  EXPECT_EQ(Received({6, 3}).size(), 10u);

  EXPECT_EQ(TOLVANE_DEVStartArmShieldDown(handle_), 1);
  EXPECT_EQ(TOLVANE_DEVStopArmShieldDown(handle_), 0);
  EXPECT_EQ(TOLVANE_DEVStartArmShieldDown(handle_), 0);
  EXPECT_EQ(events_->After(2).back(), "3");
}

struct V6RequestTest : RequestTest {
  V6RequestTest() : RequestTest({.v7 = false}) {}
};

TEST_F(V6RequestTest, AnOlderServerIsAskedInItsOwnWay) {
  for (const int sub : {32, 60}) {
    TOLVANE_DEVOpenDevDownEx(&handle_);
    TOLVANE_DEVSetCharEx(handle_, sub == 60);
    EXPECT_EQ(Run({2, sub}, Int(1) + Int(2) + kFleet, 4),
              (Events{"1:g/0", "0:v/0", "0:w/0", "3/4"}));
    EXPECT_EQ(Received({2, sub})[0].payload, Zeros(4));
  }
  // An empty list is cut short here too.
  TOLVANE_SetRecntCount(1);
  TOLVANE_DEVOpenDevDownEx(&handle_);
  EXPECT_EQ(Run({2, 32}, "", 1), Events{"2:1/4"});
  TOLVANE_VTOpenVehiTrack(&handle_);
  TOLVANE_VTStartVehiTrack(handle_, "DEV1", nullptr, nullptr, 0, 0, 0);
  Received({4, 1});
}

}  // namespace
