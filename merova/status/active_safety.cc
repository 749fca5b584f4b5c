// The driver-assistance and driver-monitoring alarms of the active-safety block, and the values
// that go with them.

#include "merova/status/format_string_mgr.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/status_sections.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"
#include "records/alarm_types.h"

namespace merova {
namespace {

// Alarms with two levels. Bit n of both masks is the n-th pair of types.
struct LevelledAlarms {
  int firstType;
  int lastType;
  unsigned level1;
  unsigned level2;

  static constexpr int kLevels = 2;

  int BitOf(int type) const { return (type - firstType) / kLevels; }
  bool Any() const { return (level1 | level2) != 0; }
  bool Has(int type) const { return HasBit(level1 | level2, BitOf(type)); }

  // Level 1 takes the place of level 2.
  void AddTo(const StatusReport& report) const {
    for (int type = firstType; type <= lastType; type += kLevels) {
      if (Has(type)) report.AddAlarmStatus(HasBit(level1, BitOf(type)) ? type : type + 1);
      if (report.Done()) return;
    }
  }
};

void AddAssistanceValues(const GpsSafetyBlock& block, const LevelledAlarms& alarms,
                         CString& status) {
  using namespace FormatStringMgr;
  if (!alarms.Any()) return;
  const auto add = [&status](const CString& value) { AddStringStatus(status, value, kComma); };
  const bool departure = alarms.Has(alarm_type::kLaneDeparture);
  const bool withSpeed = departure || alarms.Has(alarm_type::kForwardCollision);

  add(FormatSBRoadFlagData(block.assistanceValue));
  if (withSpeed) add(FormatSBFrontVehiSpeed(block.frontSpeed));
  if (withSpeed || alarms.Has(alarm_type::kPedestrianCollision)) {
    add(FormatSBFrontVehiDistince(block.headway));
  }
  if (departure) add(Text(text::kDepartureSides[block.departureSide]));
  if (alarms.Has(alarm_type::kRoadSignExceeded)) {
    add(Text(text::kRoadSignKinds[block.roadSignKind]));
  }
}

void AddSingleAlarms(const GpsSafetyBlock& block, const StatusReport& report) {
  const struct {
    unsigned bits;
    int count;
    int firstType;
  } runs[] = {
      {block.monitoringExtra, 1, alarm_type::kMonitoringExtra},
      {block.blindSpotAlarms, 3, alarm_type::kBlindSpot1},
      {block.furtherAlarms, 2, alarm_type::kFurtherSafety1},
  };
  for (const auto& run : runs) {
    for (int bit = 0; bit < run.count && !report.Done(); ++bit) {
      if (HasBit(run.bits, bit)) report.AddAlarmStatus(run.firstType + bit);
    }
  }
}

}  // namespace

void AddSafetyAlarms(const _tagGPSVehicleGps& gps, const StatusReport& report) {
  if (gps.extensionType != gps_extension::kActiveSafety) return;
  const GpsSafetyBlock& block = gps.extension.safety;

  const LevelledAlarms assistance{alarm_type::kForwardCollision, alarm_type::kObstacle,
                                  block.assistanceLevel1, block.assistanceLevel2};
  assistance.AddTo(report);
  if (report.Done()) return;
  if (!report.stop) AddAssistanceValues(block, assistance, report.status);

  const LevelledAlarms monitoring{alarm_type::kDriverFatigue, alarm_type::kDriverAbnormal,
                                  block.monitoringLevel1, block.monitoringLevel2};
  monitoring.AddTo(report);
  if (!report.stop && monitoring.Has(alarm_type::kDriverFatigue)) {
    AddStringStatus(report.status, Labelled(text::kFatigueLevel, block.fatigueDegree), kComma);
  }

  AddSingleAlarms(block, report);
}

}  // namespace merova

void CGPSStatusParse::GetSB1078Status(CString& status, CString& alarm, int stop) const {
  merova::AddSafetyAlarms(*gps_, {status, alarm, stop != 0});
}
