// The one-shot requests that the host opens, sets up and starts. An empty reply is an empty list,
// unless a class says otherwise.
#pragma once

#include <array>

#include "records/query_requests.h"
#include "tolvane/request/down_config.h"

namespace tolvane {

// A reply of a count, `kGap` bytes that are not read, and records of one size.
template <Command kCommand, size_t kRecordSize, size_t kGap = 0>
class ListDownload final : public CIDownConfig {
 public:
  explicit ListDownload(ByteView payload = {}) : CIDownConfig(kCommand, payload) {}

 private:
  void OnReply(ByteReader& reply) override {
    if (reply.AtEnd()) return;
    const auto count = reply.Read<int32_t>();
    if (count != 0) reply.Take(kGap);
    NotifyEach(TOLVANE_REQUEST_RECORD, reply.Records(count, kRecordSize));
  }
};

inline constexpr size_t kUserSize = 68;
inline constexpr size_t kFuelTableSize = 1064;
inline constexpr size_t kSnapshotPlanSize = 156;
inline constexpr size_t kFenceSize = 604;

using CIDownConfigArmShield = ListDownload<Command{6, 3}, sizeof(int32_t)>;
using CIDownSubUserInfo = ListDownload<Command{6, 52}, kUserSize, 16>;
using CIDownDevOliResistance = ListDownload<Command{6, 56}, kFuelTableSize>;
using CIDownDevSnapshotPlan = ListDownload<Command{6, 60}, kSnapshotPlanSize>;
using CIDownDevFence = ListDownload<Command{6, 64}, kFenceSize>;
using CIDownVehiDriveStatus = ListDownload<Command{6, 88}, 1088>;
using CIDownDevIP = ListDownload<Command{2, 58}, 68, 4>;

class CIDownAppInfo final : public CIDownConfig {
 public:
  CIDownAppInfo() : CIDownConfig({6, 17}, ByteWriter().Text("quarlix", 260)) {}

 private:
  void OnReply(ByteReader& reply) override;
};

class CIDownConfigMapTab final : public CIDownConfig {
 public:
  CIDownConfigMapTab() : CIDownConfig({6, 21}, ByteWriter().Word(4).Word(1)) {}
  // For the next start.
  void SetMapFormat(bool asTexts) { asTexts_ = asTexts; }

 private:
  Command GetCmd() const override;
  bool Unpack(ByteView reply, Bytes& plain) const override;
  void OnReply(ByteReader& reply) override;

  bool asTexts_ = false;
};

class CIDownConfigUserConfig final : public CIDownConfig {
 public:
  CIDownConfigUserConfig() : CIDownConfig({6, 49}, ByteWriter().Int(0)) {}

 private:
  void OnReply(ByteReader& reply) override;
};

class CIDownUserInfoEx final : public CIDownConfig {
 public:
  explicit CIDownUserInfoEx(ByteView payload = {}) : CIDownConfig({6, 92}, payload) {}

 private:
  void OnReply(ByteReader& reply) override;
};

class CIDownConfigDevStatus final : public CIDownConfig {
 public:
  CIDownConfigDevStatus();

 private:
  void OnReply(ByteReader& reply) override;
};

class CIDownOflFileInfo final : public CIDownConfig {
 public:
  CIDownOflFileInfo() : CIDownConfig({6, 72}, BytesOf(Query{})) {}
  void SetValues(const std::array<int32_t, 5>& values);
  // A null text leaves the text as it is.
  void SetQueryInfo(const char* text, const QueryPeriod& period);

 private:
  struct Query {
    std::array<int32_t, 5> values;
    QueryPeriod period;
    char text[64];
    uint8_t reserved[16];
  };
  static_assert(sizeof(Query) == 132);

  void OnReply(ByteReader& reply) override;

  Query query_{};
};

class CIDownDevOflTask final : public CIDownConfig {
 public:
  CIDownDevOflTask() : CIDownConfig({6, 74}) { SetTaskInfo(nullptr, 0); }
  void SetTaskInfo(const char* text, int value) {
    SetRequest(ByteWriter().Text(text, 40).Int(value).Zeros(16));
  }

 private:
  void OnReply(ByteReader& reply) override {
    if (!reply.AtEnd()) Notify(TOLVANE_REQUEST_RECORD, reply.rest());
  }
};

class CIDownConfigDataTransparent final : public CIDownConfig {
 public:
  CIDownConfigDataTransparent() : CIDownConfig({6, 68}) {}

 private:
  void OnReply(ByteReader& reply) override { Notify(TOLVANE_REQUEST_DONE, reply.rest()); }
  bool ReportsSuccess() const override { return false; }
};

class CIDownRemaindInfo final : public CIDownConfig {
 public:
  CIDownRemaindInfo(int kind, const QueryTime& time)
      : CIDownConfig({6, 90}), kind_(kind), time_(time) {
    SetRemindIds({});
  }
  void SetRemindIds(const RecordList& ids) {
    SetRequest(ByteWriter().Int(kind_).Record(time_).Counted(ids));
  }

 private:
  void OnReply(ByteReader& reply) override;

  const int kind_;
  const QueryTime time_;
};

class CIDownUserOnline final : public CIDownConfig {
 public:
  CIDownUserOnline(const char* text, int value)
      : CIDownConfig({6, 96}, ByteWriter().FullText(text, 32).Int(value).Zeros(28)) {}

 private:
  void OnReply(ByteReader& reply) override;
};

class CIDownBeachData final : public CIDownConfig {
 public:
  CIDownBeachData();

 private:
  void OnReply(ByteReader& reply) override;
};

}  // namespace tolvane
