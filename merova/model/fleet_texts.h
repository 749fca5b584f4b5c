// Display texts and paths that are made from what the vehicle registry knows. No state; safe from
// any thread.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"
#include "records/server_file.h"

class CVehicleBase;

// The plate colour of the vehicle that has this device; empty when none has.
MEROVA_API CString GetColorByDevIDNO(const char* devIdno);

// The names of the device's channels whose bits are set, separated by commas.
MEROVA_API CString GetChannelString(int deviceId, int channelMask);
// For the vehicle that has this device: the IDNO of its main device and its name for the channel.
// 0, with the outputs unchanged, when no vehicle has it.
MEROVA_API int GetDevAndChnName(LPCWSTR devIdno, int channel, CString& device,
                                CString& channelName);

// A recording's type, or the alarms that caused it. With `detailMode` 1 `alarm` is a set of bits,
// else an alarm type that the host names. `vehicle` may be null.
MEROVA_API CString GetFileTypeEx(CVehicleBase* vehicle, int type, int alarm, int detailMode);

// Creates and returns the folder "name(IDNO)\2019-03-05\" below `root`, which ends with a
// backslash. Characters that no file name may hold become '_'. Empty for a null file.
MEROVA_API CString GetDownFilePath(LPCWSTR root, const _tagGPSFile* file);
