// The nine queries. Each states its request and the kinds of packet that answer it. A Start copies
// its arguments, and gives false when it refuses.
#pragma once

#include "records/query_requests.h"
#include "tolvane/query/dir_recv.h"

namespace tolvane {

// A query whose records and count go to the host as they come.
class RecordQuery : public CIDirRecv {
 public:
  bool OnData(const DataPacket& packet) override;

  Callback<TOLVANE_RecordCB> onRecord;
  // The count goes to whichever the query's export sets.
  Callback<TOLVANE_RecordCB> onCountRecord;
  Callback<TOLVANE_CountCB> onCount;

 protected:
  struct Kinds {
    uint32_t record;
    uint32_t count;
    bool needUser;  // callbacks without a user value are not called
  };

  explicit RecordQuery(Kinds kinds, QueryOptions options = {}) : options_(options), kinds_(kinds) {}
  ByteWriter Frame(int32_t first, int32_t second, const QueryPeriod& period) const;

  const QueryOptions options_;

 private:
  const Kinds kinds_;
};

class CIDirAlarmQuery final : public RecordQuery {
 public:
  struct Variant {
    uint16_t sub;
    size_t typeSize;
  };
  static constexpr Variant kPlain{3, 4};
  static constexpr Variant kEx{30, 8};
  static constexpr Variant kMore{32, 28};

  explicit CIDirAlarmQuery(QueryOptions options) : RecordQuery({4, 20, true}, options) {}
  bool Start(Variant variant, const RecordList& devices, const void* types, int typeCount,
             const QueryPeriod& period);
};

class CIDirUsrLog final : public RecordQuery {
 public:
  explicit CIDirUsrLog(QueryOptions options) : RecordQuery({5, 21, true}, options) {}
  bool Start(const RecordList& types, const QueryPeriod& period);
};

class CDirCheckPostQuery final : public RecordQuery {
 public:
  explicit CDirCheckPostQuery(QueryOptions options) : RecordQuery({30, 29, true}, options) {}
  bool Start(int value, const QueryPeriod& period);
};

class CDirDloadTaskQuery final : public RecordQuery {
 public:
  explicit CDirDloadTaskQuery(QueryOptions options) : RecordQuery({27, 26, true}, options) {}
  bool Start(const RecordList& devices, int value, const char* text, const QueryPeriod& period);
};

class CIDirFtpTaskQuery final : public RecordQuery {
 public:
  explicit CIDirFtpTaskQuery(QueryOptions options) : RecordQuery({32, 31, true}, options) {}
  bool Start(int value, const RecordList& devices, const QueryPeriod& period);
};

class CTransPortDataQuery final : public RecordQuery {
 public:
  explicit CTransPortDataQuery(QueryOptions options) : RecordQuery({18, 22, false}, options) {}
  bool Start(const RecordList& devices, int value, const QueryPeriod& period);
};

class CIDirCustomQuery final : public RecordQuery {
 public:
  CIDirCustomQuery() : RecordQuery({kRecordKind, 24, false}) {}
  bool Start(const RecordList& ids, int value, const char* text, const char* code);
  bool OnData(const DataPacket& packet) override;

  Callback<TOLVANE_SizedRecordCB> onSizedRecord;

 private:
  static constexpr uint32_t kRecordKind = 25;
};

struct TrackValues {
  int32_t a, b, c;
};

class CIVehiTrack final : public RecordQuery {
 public:
  CIVehiTrack() : RecordQuery({kPoint, 19, false}) {}
  bool Start(const char* devIdno, const QueryPeriod& period, TrackValues values);
  bool OnData(const DataPacket& packet) override;

  Callback<TOLVANE_RecordCB> onDeviceCount;

 private:
  enum Kind : uint32_t { kPoint = 6, kDeviceCount = 28, kState = 34, kZippedStates = 35 };
  void DeliverPoint(ByteView point);
  void DeliverState(ByteView state);
};

// Every kind of packet is a record to it.
class CIVehiTrackInFence final : public RecordQuery {
 public:
  CIVehiTrackInFence() : RecordQuery({}) {}
  bool Start(const RecordList& ids, const QueryPeriod& period, TrackValues values,
             const char* firstText, const char* secondText);
  bool OnData(const DataPacket& packet) override;
};

}  // namespace tolvane
