// The ids by which the handles read a device or a vehicle. Filters, searches and plug-ins pass them
// around as data, so the numbers are part of the interface. Any other id gives an empty result.
//
// The tables in device_properties.cc and vehicle_properties.cc name the operation behind each.
#pragma once

// For CDevFunc::GetDevStr.
namespace device_text {
inline constexpr int kVehicleName = 1;
inline constexpr int kIdno = 2;
inline constexpr int kChannelName = 3;  // by index
inline constexpr int kSim = 4;
inline constexpr int kInputName = 5;   // by index, as its vehicle names it
inline constexpr int kSensorName = 6;  // by index
inline constexpr int kExtStatus1 = 7;
inline constexpr int kExtStatus2 = 8;
inline constexpr int kExtStatus3 = 9;
inline constexpr int kExtStatus4 = 10;
inline constexpr int kExtStatus5 = 11;
inline constexpr int kInfo = 12;
inline constexpr int kIpAddress = 13;
inline constexpr int kAddress = 14;
inline constexpr int kOwnInputName = 16;  // by index, from its own record
inline constexpr int kOnline = 17;
inline constexpr int kGpsTime = 18;
inline constexpr int kType = 19;
}  // namespace device_text

// For CDevFunc::GetDevInt.
namespace device_int {
inline constexpr int kId = 1;
inline constexpr int kChannelCount = 2;
inline constexpr int kType = 3;
inline constexpr int kAttribute = 4;
inline constexpr int kInputCount = 5;
inline constexpr int kPort = 6;
inline constexpr int kValidity = 7;
inline constexpr int kIoCount = 8;  // the same as kInputCount
inline constexpr int kProtocol = 9;
inline constexpr int kFactoryType = 10;
inline constexpr int kDiskType = 11;
inline constexpr int kAttributeByte = 12;
inline constexpr int kUpdated = 13;
inline constexpr int kHasGpsTime = 14;
inline constexpr int kOnline = 15;
inline constexpr int kLongOffline = 17;
inline constexpr int kExpired = 18;
inline constexpr int kAlarm = 19;
inline constexpr int kProtocol1 = 20;
inline constexpr int kProtocol6 = 21;
inline constexpr int kFactoryType1 = 22;
inline constexpr int kFactoryType2 = 23;
inline constexpr int kFactoryType3 = 24;
inline constexpr int kFactoryType4 = 25;
inline constexpr int kFactoryType5 = 26;
inline constexpr int kFactoryType6 = 27;
inline constexpr int kFactoryType7 = 28;
inline constexpr int kFactoryType8 = 29;
inline constexpr int kFactoryType9 = 30;
inline constexpr int kFactoryType10 = 31;
inline constexpr int kFactoryType11 = 32;
inline constexpr int kFactoryType12 = 33;
inline constexpr int kFactoryType13 = 34;
inline constexpr int kFactoryType14 = 35;
inline constexpr int kFactoryType16 = 36;
inline constexpr int kFactoryType17 = 37;
inline constexpr int kFactoryType18 = 38;
inline constexpr int kFactoryType20 = 39;
inline constexpr int kFactoryType21 = 40;
inline constexpr int kFactoryType22 = 41;
inline constexpr int kFactoryType24 = 42;
inline constexpr int kProtocol6FactoryGroup = 43;
inline constexpr int kAnyDevice = 48;
inline constexpr int kVideoServer = 49;
inline constexpr int kMobileTerminal = 50;
inline constexpr int kOutsideMobileVariant = 51;
inline constexpr int kType4 = 52;
inline constexpr int kCheckProtocol6 = 53;  // the same as kProtocol6
inline constexpr int kMain = 54;
inline constexpr int kVideo = 55;
inline constexpr int kModuleBit5 = 56;
inline constexpr int kModuleBit6 = 57;
inline constexpr int kModuleBit8 = 58;
inline constexpr int kTextToSpeech = 59;
inline constexpr int kModuleBit1 = 60;
inline constexpr int kModuleBit2 = 61;
inline constexpr int kModuleBit4 = 62;
inline constexpr int kModuleBit7 = 63;
inline constexpr int kModuleBit9 = 64;
inline constexpr int kModuleBit10 = 65;
inline constexpr int kFlowAlarm = 66;
inline constexpr int kVideoProtocol = 68;
inline constexpr int kProtocol6FactoryDevType3 = 69;
inline constexpr int kCostFlag = 70;
inline constexpr int kProtocol6FactoryType23 = 71;
inline constexpr int kProtocol6OrFactoryGroup = 72;
inline constexpr int kOfPeopleTerminal = 73;
inline constexpr int kExtProtocol1 = 74;
inline constexpr int kExtendedProtocol = 75;
inline constexpr int kExtProtocol2 = 76;
inline constexpr int kExtProtocolAny = 77;
inline constexpr int kExtProtocol3 = 78;
inline constexpr int kSupportsDispatch = 79;
inline constexpr int kFactoryDevType = 110;
inline constexpr int kLoginType = 111;
}  // namespace device_int

// For CVehicleFunc::GetDevStr.
namespace vehicle_text {
inline constexpr int kName = 1;
inline constexpr int kMainDeviceIdno = 2;
inline constexpr int kChannelName = 3;  // by index
inline constexpr int kSim = 4;
inline constexpr int kExtension = 5;
inline constexpr int kInputName = 6;   // by index
inline constexpr int kSensorName = 7;  // by index
inline constexpr int kInfo1 = 8;       // the driver
inline constexpr int kInfo2 = 9;       // the driver's telephone
inline constexpr int kGpsTime = 10;
inline constexpr int kAddress = 11;
inline constexpr int kCity = 12;
inline constexpr int kInfo3 = 13;
inline constexpr int kInfo4 = 14;
inline constexpr int kInfo5 = 15;
inline constexpr int kInfo6 = 16;
inline constexpr int kInfo7 = 17;
inline constexpr int kDeclaration = 18;
inline constexpr int kDriverName = 19;
inline constexpr int kDriverId = 20;
inline constexpr int kLicense = 21;
inline constexpr int kOrganisation = 22;
inline constexpr int kNameWithDevices = 23;
inline constexpr int kOnline = 24;
inline constexpr int kState = 25;
inline constexpr int kColor = 26;
inline constexpr int kNameWithColor = 27;
inline constexpr int kNameWithDevice = 28;  // the index is a CDevBase*, or 0 for the main device
inline constexpr int kServiceState = 29;
inline constexpr int kDeviceIdnos = 30;
inline constexpr int kCompany = 31;
inline constexpr int kGroup = 32;
inline constexpr int kSpeedAndDirection = 33;
inline constexpr int kLine = 34;  // after the text whose id is the index, unless that is 0
inline constexpr int kSecondInstall1 = 36;
inline constexpr int kFirstInstall1 = 37;
inline constexpr int kSecondInstall2 = 38;
inline constexpr int kFirstInstall2 = 39;
inline constexpr int kSecondInstall3 = 40;
inline constexpr int kFirstInstall3 = 41;
inline constexpr int kSecondInstall4 = 42;
inline constexpr int kFirstInstall4 = 43;
inline constexpr int kSecondInstalls = 44;
inline constexpr int kFirstInstalls = 45;
inline constexpr int kInfo8 = 46;
}  // namespace vehicle_text

// For CVehicleFunc::GetDevInt.
namespace vehicle_int {
inline constexpr int kId = 1;
inline constexpr int kChannelCount = 2;
inline constexpr int kDeviceType = 3;
inline constexpr int kAttribute = 4;
inline constexpr int kAttributeByte = 5;
inline constexpr int kGroup = 6;
inline constexpr int kInputCount = 7;
inline constexpr int kAlarm = 8;
inline constexpr int kAddressParsed = 9;
inline constexpr int kValidity = 10;
inline constexpr int kMainDeviceId = 11;
inline constexpr int kDeviceCount = 12;
inline constexpr int kSameVideoKind = 14;
inline constexpr int kProtocol = 15;
inline constexpr int kFactoryType = 16;
inline constexpr int kOnline = 17;
inline constexpr int kFactoryType1 = 18;
inline constexpr int kFactoryType2 = 19;
inline constexpr int kFactoryType3 = 20;
inline constexpr int kFactoryType4 = 21;
inline constexpr int kFactoryType5 = 22;
inline constexpr int kFactoryType6 = 23;
inline constexpr int kFactoryType7 = 24;
inline constexpr int kFactoryType8 = 25;
inline constexpr int kFactoryType9 = 26;
inline constexpr int kFactoryType10 = 27;
inline constexpr int kFactoryType11 = 28;
inline constexpr int kFactoryType12 = 29;
inline constexpr int kFactoryType13 = 30;
inline constexpr int kFactoryType14 = 31;
inline constexpr int kProtocol6FactoryGroup = 32;
inline constexpr int kHasGpsTime = 33;
inline constexpr int kUpdated = 34;
inline constexpr int kRunningValid = 35;
inline constexpr int kAddressParseState = 36;
inline constexpr int kLongOffline = 37;
inline constexpr int kExpired = 38;
inline constexpr int kInputAlarm = 39;
inline constexpr int kHasVideo = 40;
inline constexpr int kHasChannels = 41;
inline constexpr int kHasModuleBit6 = 42;
inline constexpr int kHasModuleBit8 = 43;
inline constexpr int kHasTextToSpeech = 44;
inline constexpr int kHasModuleBit1 = 45;
inline constexpr int kHasModuleBit2 = 46;
inline constexpr int kHasModuleBit4 = 47;
inline constexpr int kHasModuleBit7 = 48;
inline constexpr int kHasModuleBit9 = 49;
inline constexpr int kHasModuleBit10 = 50;
inline constexpr int kHasDevice = 52;
inline constexpr int kHasVideoServer = 53;
inline constexpr int kHasMobileTerminal = 54;
inline constexpr int kHasDeviceOutsideMobileVariant = 55;
inline constexpr int kHasType4 = 56;
inline constexpr int kHasProtocol6 = 57;
inline constexpr int kServiceState = 58;
inline constexpr int kHasProtocol6FactoryDevType3 = 59;
inline constexpr int kCostFlag = 60;
inline constexpr int kPeopleType45 = 61;
inline constexpr int kPeopleType5 = 62;
inline constexpr int kPeriodExpired = 63;
inline constexpr int kHasFuelExpansion = 64;
inline constexpr int kPeopleValueSet = 65;
inline constexpr int kPeopleValue = 66;
}  // namespace vehicle_int

// For CVehicleFunc::GetDevInfo.
namespace vehicle_device {
inline constexpr int kMain = 1;
inline constexpr int kByChannel = 2;  // the argument is the channel's index
inline constexpr int kByOutput = 3;   // the output's number
inline constexpr int kByInput = 4;    // the input's number
inline constexpr int kById = 5;       // the device's id
inline constexpr int kNonVideoOrFirst = 6;
inline constexpr int kProtocol6 = 7;
inline constexpr int kNonProtocol6 = 8;
inline constexpr int kVideo = 9;
inline constexpr int kNonVideo = 10;
inline constexpr int kByPosition = 11;   // its place in the list, from 1
inline constexpr int kVideoModule = 12;  // the same as kVideo
inline constexpr int kModuleBit5 = 13;
inline constexpr int kModuleBit6 = 14;
inline constexpr int kModuleBit8 = 15;
inline constexpr int kTextToSpeech = 16;
inline constexpr int kModuleBit1 = 17;
inline constexpr int kModuleBit2 = 18;
inline constexpr int kModuleBit4 = 19;
inline constexpr int kModuleBit7 = 20;
}  // namespace vehicle_device

// The keys of CVehicleFunc::SetVehicleLongStr.
namespace long_text {
inline constexpr int kFirstChannel = 1;  // 16 keys, like the next
inline constexpr int kFirstInput = 17;
inline constexpr int kFirstSensor = 33;  // 6 keys
inline constexpr int kInfo3 = 49;
inline constexpr int kInfo4 = 50;
inline constexpr int kInfo5 = 51;
inline constexpr int kInfo6 = 52;
inline constexpr int kInfo7 = 53;
inline constexpr int kInfo1 = 54;
inline constexpr int kInfo2 = 55;
inline constexpr int kInfo8 = 56;
inline constexpr int kLine = 1000;
inline constexpr int kFirstInstall = 1001;  // a list of 4 keys, like the next
inline constexpr int kSecondInstall = 1005;
}  // namespace long_text
