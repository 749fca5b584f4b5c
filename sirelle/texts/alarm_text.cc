/*
 * Writes the end flag, the name and, if there is room for one, the description of an alarm into
 * the caller's storage.
 */
#include "sirelle/texts/alarm_text.h"

#include <iterator>

#include "sirelle/texts/context.h"

namespace sirelle {

void WriteAlarmTexts(const GPSVehicleAlarmBody& alarm, int deviceId, AlarmTypeText& name,
                     std::span<WCHAR> description) {
  // The context refers to `name` instead of copying it, so the formatters see the end flag that is
  // set below.
  const AlarmContext context(alarm, deviceId, name);
  // First, because a description may depend on it.
  if (name.endFlag != AlarmTypeText::kNoEndFlag) name.endFlag = context.IsEnd();
  platform::CopyText(FormatAlarmTypeName(context).view(), name.name, std::size(name.name));
  if (description.empty()) return;
  platform::CopyText(FormatAlarmDescription(context).view(), description.data(),
                     description.size());
}

}  // namespace sirelle
