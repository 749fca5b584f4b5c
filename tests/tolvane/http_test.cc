#include "platform/clock.h"
#include "tests/tolvane/tolvane_fixture.h"

namespace {

class HttpTest : public LoggedInTest {
 protected:
  void Start(const char* query, const char* body = nullptr) {
    Finish();
    TOLVANE_MNOpenNormalCmd(&handle_, "name", query, body);
    Restart();
  }

  void Restart() {
    TOLVANE_MNSetNormalCmdCB(handle_, user_,
                             [](int message, const char* content, void* user) TOLVANE_CALL {
                               static_cast<Recorder*>(user)->Add(std::to_string(message) + ':' +
                                                                 (content ? content : "null"));
                             });
    EXPECT_EQ(TOLVANE_MNStartNormalCmd(handle_), 0);
  }
};

TEST_F(HttpTest, SendsTheWholeQueryOnce) {
  Start(Xs(2000).c_str(), "0123456789");
  EXPECT_EQ(events_->After(1), Events{"0:{}"});
  const std::string text = Received(kHttp)[0].payload;
  EXPECT_TRUE(text.starts_with("POST /2/74?" + Xs(2000) + " HTTP/1.1 \r\nDate: "));
  EXPECT_TRUE(text.ends_with("\r\n\r\n0123456789"));

  EXPECT_EQ(TOLVANE_MNStartNormalCmd(handle_), 1);
  EXPECT_EQ(TOLVANE_MNStopNormalCmd(handle_), 0);
  Restart();
  EXPECT_EQ(events_->After(2).back(), "1:null");

  Start("a=1\r\nX: y");
  EXPECT_EQ(events_->After(1), Events{"101:null"});
  EXPECT_EQ(Received(kHttp).size(), 1u);
}

TEST_F(HttpTest, ReadsStatusAndLengthFromTheHeadAlone) {
  const std::pair<const char*, const char*> cases[] = {
      {"http/1.1 200 ok\r\ncontent-length:  3 \r\n\r\nabcdef", "0:abc"},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 6\r\n\r\n200 OK", "1:200 OK"},
      {"HTTP/1.1 200 OK\r\n\r\nContent-Length: 99\r\n", "0:"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 3x\r\n\r\nabc", "0:"},
      {"hello\r\n\r\n", "6:null"},
  };
  for (const auto& [answer, expected] : cases) {
    server_.Script(kHttp, {.stream = answer});
    Start("q");
    EXPECT_EQ(events_->After(1), Events{expected});
  }
}

TEST_F(HttpTest, WaitsHalfAMinuteTwice) {
  server_.Script(kHttp, Silence(), 2);
  const int64_t start = platform::SteadyMs();
  Start("q");
  EXPECT_EQ(events_->AfterAdvancing(1), Events{"110:null"});
  EXPECT_GE(platform::SteadyMs() - start, 60'000);
  EXPECT_EQ(Received(kHttp, 2).size(), 2u);
}

}  // namespace
