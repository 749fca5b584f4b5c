#include "merova/settings/code_texts.h"
#include "merova/ui/talkback_requests.h"
#include "tests/support/test_clock.h"
#include "tests/ui/tree_fixture.h"

namespace {

using namespace std::chrono_literals;

class TalkbackTest : public TreeTest {
 protected:
  ~TalkbackTest() override { queue_.Clear(); }

  void Ask(std::initializer_list<int> deviceIds) {
    for (const int id : deviceIds) queue_.InsertRequest(id, 0, 0);
  }

  // "device" for each row, and "device!" once it has timed out.
  std::string Rows() {
    std::string rows;
    for (int row = 0; const CRequestInfo* request = queue_.FindRequestFromIndex(row); ++row) {
      EXPECT_EQ(request->timedOut, row >= queue_.GetRequestCount());
      rows += std::to_string(request->deviceId) + (request->timedOut ? "! " : " ");
    }
    EXPECT_EQ(queue_.GetAllCount(), queue_.GetRequestCount() + queue_.GetTimeOutCount());
    return rows;
  }

  const test_clock::Frozen frozen_;
  CRequestTalkbackMgr& queue_ = *CRequestTalkbackMgr::GetInstance();
};

TEST_F(TalkbackTest, RequestsAgeOutAndComeBack) {
  queue_.GetWavPlayCount() = 3;
  Ask({1, 2, 3});
  EXPECT_EQ(queue_.GetWavPlayCount(), 0);
  test_clock::Advance(1s);
  Ask({1});
  test_clock::Advance(8s);
  queue_.ExecRequestTimeOut(100);
  EXPECT_EQ(Rows(), "3 2 1 ");

  test_clock::Advance(1s);
  queue_.ExecRequestTimeOut(100);
  EXPECT_EQ(Rows(), "1 2! 3! ");

  Ask({3});
  EXPECT_EQ(Rows(), "3 1 2! ");
  EXPECT_EQ(queue_.FindRequestFromDevID(3)->count, 2);

  for (const int row : {-1, 3, 2, 0}) queue_.DeleteRequest(row);
  EXPECT_EQ(Rows(), "1 ");
  EXPECT_EQ(queue_.FindRequestFromDevID(2), nullptr);
}

TEST_F(TalkbackTest, NothingAgesWithoutABudgetOrATimeOut) {
  Ask({1});
  test_clock::Advance(1h);
  queue_.ExecRequestTimeOut(0);
  Set(setting::kTalkbackRequestSeconds, 0);
  queue_.ExecRequestTimeOut(100);
  EXPECT_EQ(Rows(), "1 ");
}

TEST_F(TalkbackTest, FillsTheCellsOfAListView) {
  UseWords({{39653, "%1 s"}});
  AddVehicle(7, "Bus", 0);
  fleet_.vehicles[0].info.details.mdvr.plateColor = 2;
  fleet_.Load();
  test_clock::SetLocalTime({.wYear = 2020, .wMonth = 3, .wDay = 4, .wHour = 5});
  queue_.InsertRequest(1, 0, 9);
  Ask({2});
  test_clock::Advance(10s);
  queue_.ExecRequestTimeOut(100);
  Ask({7, 7});
  test_clock::Advance(3s);

  test_controls::List list([&](LVITEMW& cell) { queue_.Getdispinfo(cell); });
  EXPECT_EQ(list.Cells(3, 9), "1|Bus(D7)|" + Utf8(GetColorByIndex(2)) +
                                  "|2|2020-03-04 05:00:10|7 s||Warning|\n"
                                  "2|||1|2020-03-04 05:00:00|[84711]||Warning|\n"
                                  "3|||1|2020-03-04 05:00:00|[84710]||Offline|\n");

  WCHAR buffer[] = _T("untouched");
  for (LVITEMW cell : {LVITEMW{.mask = LVIF_IMAGE, .pszText = buffer, .cchTextMax = 5},
                       LVITEMW{.mask = LVIF_TEXT, .iItem = 3, .pszText = buffer, .cchTextMax = 5},
                       LVITEMW{.mask = LVIF_TEXT, .pszText = buffer, .cchTextMax = 0}}) {
    queue_.Getdispinfo(cell);
  }
  EXPECT_EQ(Utf8(buffer), "untouched");
  LVITEMW narrow{.mask = LVIF_TEXT, .iSubItem = 4, .pszText = buffer, .cchTextMax = 5};
  queue_.Getdispinfo(narrow);
  EXPECT_EQ(Utf8(buffer), "2020");
}

}  // namespace
