#include "tolvane/query/queries.h"

#include "platform/text.h"
#include "records/field_text.h"
#include "records/track_point.h"
#include "tolvane/net/trace.h"
#include "tolvane/wire/zip.h"

namespace tolvane {
namespace {

using platform::ViewOf;

// Each cut to 31 characters, and cleared behind its end.
ByteWriter TerminatedIdnos(const RecordList& devices) {
  ByteWriter idnos;
  for (int index = 0; index < devices.count; ++index) {
    idnos.Text(BytesAsText(devices[index]).data(), kIdnoSize);
  }
  return idnos;
}

bool HoldsCount(const DataPacket& packet) { return packet.data.size() >= sizeof(uint32_t); }

}  // namespace

ByteWriter RecordQuery::Frame(int32_t first, int32_t second, const QueryPeriod& period) const {
  return ByteWriter().Record(QueryFrame{first, second, period, options_});
}

bool RecordQuery::OnData(const DataPacket& packet) {
  const auto call = [&](const auto& callback, auto argument) {
    if (!kinds_.needUser || callback.HasUser()) callback(argument);
  };
  if (packet.header.kind == kinds_.record) {
    call(onRecord, packet.data.data());
  } else if (packet.header.kind == kinds_.count && HoldsCount(packet)) {
    call(onCountRecord, packet.data.data());
    call(onCount, Padded<uint32_t>(packet.data));
  }
  return true;
}

bool CIDirAlarmQuery::Start(Variant variant, const RecordList& devices, const void* types,
                            int typeCount, const QueryPeriod& period) {
  const auto entries = RecordList::FromHost(types, typeCount, variant.typeSize);
  return StartRecv(
      {variant.sub},
      Frame(devices.count, entries.count, period).Raw(entries.bytes).Raw(devices.bytes));
}

bool CIDirUsrLog::Start(const RecordList& types, const QueryPeriod& period) {
  return StartRecv({14}, Frame(types.count, 0, period).Raw(types.bytes));
}

bool CDirCheckPostQuery::Start(int value, const QueryPeriod& period) {
  return StartRecv({34}, Frame(value, 0, period));
}

bool CDirDloadTaskQuery::Start(const RecordList& devices, int value, const char* text,
                               const QueryPeriod& period) {
  DloadTaskRequest request{devices.count, value, {}, period, options_};
  SetFieldText(request.text, ViewOf(text));
  return StartRecv({26}, ByteWriter().Record(request).Raw(TerminatedIdnos(devices)));
}

bool CIDirFtpTaskQuery::Start(int value, const RecordList& devices, const QueryPeriod& period) {
  return StartRecv({36}, Frame(value, devices.count, period).Raw(devices.bytes));
}

bool CTransPortDataQuery::Start(const RecordList& devices, int value, const QueryPeriod& period) {
  return StartRecv({11}, Frame(devices.count, value, period).Raw(TerminatedIdnos(devices)));
}

bool CIDirCustomQuery::Start(const RecordList& ids, int value, const char* text, const char* code) {
  CustomQueryRequest request{.value = value, .idCount = static_cast<uint32_t>(ids.count)};
  if (text == nullptr || ViewOf(text).size() >= sizeof request.text) return false;
  SetFieldText(request.code, ViewOf(code));
  SetFieldText(request.text, text);
  return StartRecv({20}, ByteWriter().Record(request).Raw(ids.bytes));
}

bool CIDirCustomQuery::OnData(const DataPacket& packet) {
  if (packet.header.kind != kRecordKind) return RecordQuery::OnData(packet);
  onSizedRecord(packet.data.data(), static_cast<int>(packet.data.size()));
  return true;
}

bool CIVehiTrack::Start(const char* devIdno, const QueryPeriod& period, TrackValues values) {
  TrackRequest request{{}, period, {values.a, values.b, values.c}, {4, 2}};
  SetFieldText(request.devIdno, ViewOf(devIdno));
  return StartRecv({.usual = 1, .toVersion2 = 22}, BytesOf(request));
}

bool CIVehiTrack::OnData(const DataPacket& packet) {
  switch (packet.header.kind) {
    case kPoint:
      DeliverPoint(packet.data);
      return true;
    case kState:
      DeliverState(packet.data);
      return true;
    case kZippedStates: {
      Bytes states;
      if (!ExtractZipItem(packet.data, "Track", states)) return false;
      for (ByteReader reader(states);
           !worker_.IsStopping() && reader.rest().size() >= sizeof(_GPSVehicleState);) {
        DeliverState(reader.Take(sizeof(_GPSVehicleState)));
      }
      return true;
    }
    case kDeviceCount:
      if (HoldsCount(packet)) onDeviceCount(packet.data.data());
      return true;
    default:
      return RecordQuery::OnData(packet);
  }
}

void CIVehiTrack::DeliverPoint(ByteView point) {
  const auto whole = Padded<_tagGPSTrackPoint>(point);
  DebugPrint("CIVehiTrack::DoDownPack llicheng:%d", whole.gps.mileage);
  onRecord(point.size() < sizeof whole ? BytesOf(whole).data() : point.data());
}

void CIVehiTrack::DeliverState(ByteView state) {
  const auto whole = Padded<_GPSVehicleState>(state);
  _tagGPSTrackPoint point{.gps = whole.gps};
  FillField(point.devIdno, FieldText(whole.devIdno));
  onRecord(&point);
}

bool CIVehiTrackInFence::Start(const RecordList& ids, const QueryPeriod& period, TrackValues values,
                               const char* firstText, const char* secondText) {
  if (ids.count == 0) return false;
  TrackInFenceRequest request{ids.count, period, {values.a, values.b, values.c}};
  SetFieldText(request.firstText, ViewOf(firstText));
  SetFieldText(request.secondText, ViewOf(secondText));
  return StartRecv({.usual = 18, .toVersion2 = 24}, ByteWriter().Record(request).Raw(ids.bytes));
}

bool CIVehiTrackInFence::OnData(const DataPacket& packet) {
  onRecord(packet.data.data());
  return true;
}

}  // namespace tolvane
