// Display texts for the JT/T 809 messages between platforms, which reach the client as alarm
// records. No state; safe from any thread.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"
#include "records/vehicle_alarm.h"

// Plain text, with "\r\n" between the lines of the longer messages. Empty for null, for any other
// alarm type and for an unknown kind of message.
MEROVA_API CString GetJT809AlarmDesc(const _GPSVehicleAlarm* alarm);
