#include "tolvane/request/downloads.h"

#include "records/app_info.h"
#include "records/device_group.h"
#include "records/field_text.h"
#include "records/map_marker.h"
#include "records/user_config.h"
#include "tolvane/net/trace.h"
#include "tolvane/wire/device_status.h"
#include "tolvane/wire/zip.h"

namespace tolvane {
namespace {

constexpr Command kMapTexts{6, 102};

struct MapTableHead {
  int32_t markers;
  int32_t lines;
  uint8_t zipMark;
  uint8_t reserved[3];
};

// The first bytes of an item, which say how long it is; the reader stays before them.
template <class Head>
Head Peek(ByteReader& reply) {
  ByteReader ahead = reply;
  const auto head = ahead.Read<Head>();
  if (!ahead.ok()) reply.Fail();
  return head;
}

// An item of no length would never end the walk.
ByteView TakeItem(ByteReader& reply, int64_t length) {
  if (length <= 0) reply.Fail();
  return reply.Take(length);
}

}  // namespace

void CIDownAppInfo::OnReply(ByteReader& reply) {
  // The host carries the record on as it came; only a short one is made whole, with zeros.
  if (reply.rest().size() >= sizeof(_tagGPSAppInfo))
    return Notify(TOLVANE_REQUEST_RECORD, reply.Take(sizeof(_tagGPSAppInfo)));
  const auto info = Padded<_tagGPSAppInfo>(reply.rest());
  Notify(TOLVANE_REQUEST_RECORD, BytesOf(info));
}

Command CIDownConfigMapTab::GetCmd() const { return asTexts_ ? kMapTexts : CIDownConfig::GetCmd(); }

bool CIDownConfigMapTab::Unpack(ByteView reply, Bytes& plain) const {
  ByteReader reader(reply);
  auto head = reader.Read<MapTableHead>();
  if (sentCommand() == kMapTexts || head.zipMark != 1 || reader.AtEnd()) return true;
  head.zipMark = 0;
  plain = ByteWriter().Record(head).bytes();
  return ExtractZipItem(reader.rest(), "Marker", plain);
}

void CIDownConfigMapTab::OnReply(ByteReader& reply) {
  if (sentCommand() == kMapTexts) {
    // What is left behind the last whole triple is not read.
    for (ByteReader triples = reply; !triples.AtEnd();) {
      const ByteView start = triples.rest();
      for (int text = 0; text < 3; ++text) triples.Take(triples.Read<int32_t>());
      if (triples.ok())
        Notify(TOLVANE_MAP_TEXTS, start.first(start.size() - triples.rest().size()));
    }
  } else if (!reply.AtEnd()) {
    const auto head = reply.Read<MapTableHead>();
    NotifyEach(TOLVANE_MAP_MARKER, reply.Records(head.markers, sizeof(_tagGPSMapMarker)));
    NotifyEach(TOLVANE_MAP_LINE, reply.Records(head.lines, sizeof(_tagGPSMapLine)));
  }
}

void CIDownConfigUserConfig::OnReply(ByteReader& reply) {
  constexpr size_t kFirstItemSizes[] = {4, sizeof(_tagUserPrivilege), sizeof(_tagUserMapConfig),
                                        552, 4};
  constexpr int kList = 6;
  constexpr int64_t kListEntrySize = 284;
  constexpr int kText = 7;
  if (!onTypedNotice.HasUser() || reply.AtEnd()) return;

  const auto flags = reply.Read<uint32_t>();
  const auto has = [&](int type) { return (flags >> type & 1) != 0; };
  const auto item = [&](int type, int64_t size) {
    Notify(TOLVANE_REQUEST_RECORD, TakeItem(reply, size), type);
  };
  for (int type = 0; type < std::ssize(kFirstItemSizes); ++type) {
    if (has(type)) item(type, kFirstItemSizes[type]);
  }
  // These two flags may be set without their items.
  if (has(TOLVANE_USER_FUNCTIONS) && reply.rest().size() >= sizeof(_tagClientFunction)) {
    item(TOLVANE_USER_FUNCTIONS, sizeof(_tagClientFunction));
  }
  if (has(kList) && reply.rest().size() > sizeof(int32_t)) {
    item(kList, int{sizeof(int32_t)} + kListEntrySize * Peek<int32_t>(reply));
  }
  if (has(kText)) {
    const std::string text(BytesAsText(reply.Take(reply.Read<int32_t>())));
    Notify(TOLVANE_REQUEST_RECORD, text.c_str(), kText, text.size());
  }
}

void CIDownUserInfoEx::OnReply(ByteReader& reply) {
  struct Counts {
    int32_t users;
    int32_t companies;
  };
  constexpr size_t kGap = 12;
  if (reply.AtEnd()) return;
  const auto head = reply.Read<Counts>();
  // An empty list may end with its counts.
  if (head.users == 0 && head.companies == 0) return;
  reply.Take(kGap);
  NotifyEach(TOLVANE_USERS_USER, reply.Records(head.users, kUserSize));
  ForEach(reply.Records(head.companies, sizeof(_tagGPSDEVGroup)), [&](ByteView company) {
    Notify(TOLVANE_USERS_COMPANY, company);
    DebugPrint("Compamny:%s", FieldText(Padded<_tagGPSDEVGroup>(company).name));
  });
}

CIDownConfigDevStatus::CIDownConfigDevStatus() : CIDownConfig(kDeviceStatus) {}

void CIDownConfigDevStatus::OnReply(ByteReader& reply) {
  const ByteView whole = reply.rest();
  const RecordList states = ReadStates(reply, sent());
  if (onSizedNotice) {
    const bool cutShort = states.count < Padded<int32_t>(sent());
    const size_t length = cutShort ? states.bytes.size() : whole.size();
    if (IsDelivering())
      onSizedNotice(TOLVANE_REQUEST_RECORD, whole.data(), static_cast<int>(length));
    return;
  }
  ForEach(states, [&](ByteView record) {
    Notify(TOLVANE_REQUEST_RECORD, record);
    const auto state = Padded<_GPSVehicleState>(record);
    DebugPrint("CIDownConfigDevStatus::SAnalyDownRet(IDNO:%s,Time:%d-%d)", FieldText(state.devIdno),
               state.gps.time.FullYear(), state.gps.time.month);
  });
}

void CIDownOflFileInfo::SetValues(const std::array<int32_t, 5>& values) {
  query_.values = values;
  SetRequest(BytesOf(query_));
}

void CIDownOflFileInfo::SetQueryInfo(const char* text, const QueryPeriod& period) {
  query_.period = period;
  if (text != nullptr) FillField(query_.text, platform::ViewOf(text, sizeof query_.text));
  SetRequest(BytesOf(query_));
}

void CIDownOflFileInfo::OnReply(ByteReader& reply) {
  constexpr size_t kFileSize = 256;
  if (!onNotice || reply.AtEnd()) return;
  ForEach(reply.Records(reply.Read<int32_t>(), kFileSize),
          [&](ByteView file) { Notify(TOLVANE_REQUEST_RECORD, file.data(), kNoType, 0); });
}

void CIDownRemaindInfo::OnReply(ByteReader& reply) {
  constexpr size_t kRecordSizeOfKind[] = {0, 300, 168, 360, 192};
  constexpr int kTimeType = 0;
  constexpr int kItemTypeBase = 100;
  struct ItemHead {
    uint16_t headLength;
    uint16_t textLength;
  };
  if (reply.AtEnd()) return;

  const size_t size =
      kind_ >= 0 && kind_ < std::ssize(kRecordSizeOfKind) ? kRecordSizeOfKind[kind_] : 0;
  NotifyEach(TOLVANE_REQUEST_RECORD, reply.Records(reply.Read<int32_t>(), size), kind_);
  Notify(TOLVANE_REQUEST_RECORD, reply.Take(sizeof(QueryTime)), kTimeType);
  while (size != 0 && !reply.AtEnd()) {
    const auto head = Peek<ItemHead>(reply);
    Notify(TOLVANE_REQUEST_RECORD, TakeItem(reply, head.headLength + head.textLength),
           kItemTypeBase + kind_);
  }
}

void CIDownUserOnline::OnReply(ByteReader& reply) {
  constexpr size_t kRecordSize = 160;
  using Detail = std::array<uint8_t, 352>;
  struct DetailHead {
    int32_t count;
    int32_t size;
  };
  if (reply.rest().size() < sizeof(int32_t)) return;

  NotifyEach(TOLVANE_REQUEST_RECORD, reply.Records(reply.Read<int32_t>(), kRecordSize));
  if (reply.rest().size() <= sizeof(DetailHead)) return;
  const auto head = reply.Read<DetailHead>();
  ForEach(reply.Records(head.count, head.size), [&](ByteView detail) {
    const auto padded = Padded<Detail>(detail);
    Notify(TOLVANE_ONLINE_DETAIL, detail.size() < padded.size() ? padded.data() : detail.data(),
           kNoType, padded.size());
  });
}

namespace {

struct BatchLayout {
  static constexpr int kSets = 3;  // flag bit n stands for set n
  static constexpr uint32_t kAllSets = (1 << kSets) - 1;
  static constexpr uint32_t kItems = 1u << 31;

  uint32_t flags;
  uint16_t recordSizes[32];
};

struct BatchHead {
  BatchLayout layout;
  uint16_t recordCounts[32];
};
static_assert(sizeof(BatchLayout) == 68 && sizeof(BatchHead) == 132);

struct BatchItemHead {
  int32_t headLength;
  uint8_t reserved[8];
  int32_t dataLength;
};

}  // namespace

CIDownBeachData::CIDownBeachData()
    : CIDownConfig({2, 98},
                   BytesOf(BatchLayout{BatchLayout::kAllSets | BatchLayout::kItems, {72, 8, 12}})) {
}

void CIDownBeachData::OnReply(ByteReader& reply) {
  if (!onSizedNotice || reply.rest().size() < sizeof(BatchHead)) return;
  const auto [layout, counts] = reply.Read<BatchHead>();
  for (int set = 0; set < BatchLayout::kSets; ++set) {
    if ((layout.flags >> set & 1) == 0) continue;
    NotifyEach(TOLVANE_BATCH_FIRST_SET + set, reply.Records(counts[set], layout.recordSizes[set]));
  }
  while ((layout.flags & BatchLayout::kItems) != 0 && !reply.AtEnd()) {
    const auto head = Peek<BatchItemHead>(reply);
    Notify(TOLVANE_BATCH_ITEM, TakeItem(reply, int64_t{head.headLength} + head.dataLength));
  }
}

}  // namespace tolvane
