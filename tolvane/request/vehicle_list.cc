#include "tolvane/request/vehicle_list.h"

#include "records/device_group.h"
#include "records/device_relation.h"
#include "records/field_text.h"
#include "records/vehicle_info.h"
#include "tolvane/net/trace.h"
#include "tolvane/wire/zip.h"

namespace tolvane {
namespace {

struct Counts {
  bool operator==(const Counts&) const = default;

  int32_t groups;
  int32_t vehicles;
  int32_t relations;
};

// Follows three zero counts, and is followed by the archive.
struct ZipBlock {
  uint16_t length;  // may be more than this record
  uint16_t reserved;
  Counts counts;
};

struct Fleet {
  RecordList groups;
  RecordList vehicles;
  RecordList relations;
};

Fleet ReadFleet(ByteReader& reply, Counts counts) {
  return {reply.Records(counts.groups, sizeof(_tagGPSDEVGroup)),
          reply.Records(counts.vehicles, sizeof(_tagGPSDevInfo)),
          reply.Records(counts.relations, sizeof(_tagGPSVehiDevRelation))};
}

bool IsZipForm(ByteView reply) {
  return reply.size() > sizeof(Counts) && Padded<Counts>(reply) == Counts{};
}

void Trace(const _tagGPSDEVGroup& group) { DebugPrint("Compamny:%s", FieldText(group.name)); }
void Trace(const _tagGPSDevInfo& vehicle) { DebugPrint("Vehilce:%s", FieldText(vehicle.idno)); }
void Trace(const _tagGPSVehiDevRelation& relation) {
  DebugPrint("Relation:%s-%s-%d-%d-%d-%d", FieldText(relation.vehicleIdno),
             FieldText(relation.devIdno), static_cast<int8_t>(relation.isMain), relation.online,
             relation.protocol, relation.factoryType);
}

template <class Record>
void TraceIfShown(ByteView record) {
  if (platform::IsDebugOutputShown()) Trace(Padded<Record>(record));
}

}  // namespace

void CIDownConfigDevEx::OnReply(ByteReader& reply) {
  const Fleet fleet = ReadFleet(reply, {reply.Read<int32_t>(), reply.Read<int32_t>(), 0});
  ForEach(fleet.groups,
          [&](ByteView group) { Notify(TOLVANE_FLEET_GROUP, group.data(), kNoType, 0); });
  ForEach(fleet.vehicles,
          [&](ByteView vehicle) { Notify(TOLVANE_FLEET_VEHICLE, vehicle.data(), kNoType, 0); });
}

void FleetBlockDownload::OnReply(ByteReader& reply) {
  Notify(TOLVANE_FLEET_BLOCK, reply.rest());
  ReadFleet(reply, reply.Read<Counts>());
  if (!reply.AtEnd()) Notify(TOLVANE_FLEET_TAIL, reply.rest());
}

bool CIDownConfigDevJT808::Unpack(ByteView reply, Bytes& plain) const {
  if (!IsZipForm(reply)) return true;
  ByteReader reader(reply);
  reader.Read<Counts>();
  const ByteView block = reader.Take(Padded<ZipBlock>(reader.rest()).length);
  if (block.size() < sizeof(ZipBlock)) return false;
  plain = ByteWriter().Record(Padded<ZipBlock>(block).counts).bytes();
  return ExtractZipItem(reader.rest(), "Device", plain) && !IsZipForm(plain);
}

void CIDownConfigDevJT808::OnReply(ByteReader& reply) {
  if (onSizedNotice) return FleetBlockDownload::OnReply(reply);
  const auto deliver = [&](int message, const RecordList& records, void (*trace)(ByteView)) {
    ForEach(records, [&](ByteView record) {
      Notify(message, record.data(), kNoType, 0);
      trace(record);
    });
  };
  const Fleet fleet = ReadFleet(reply, reply.Read<Counts>());
  deliver(TOLVANE_FLEET_GROUP, fleet.groups, TraceIfShown<_tagGPSDEVGroup>);
  deliver(TOLVANE_FLEET_VEHICLE, fleet.vehicles, TraceIfShown<_tagGPSDevInfo>);
  deliver(TOLVANE_FLEET_RELATION, fleet.relations, TraceIfShown<_tagGPSVehiDevRelation>);
}

}  // namespace tolvane
