// The texts that the status code asks for by name. Others stand in tables beside their flags.
#pragma once

#include "common/text_id.h"
#include "merova/model/text_ids.h"

namespace text {

// Base status.
inline constexpr TextId kAccOn{62006};
inline constexpr TextId kAccOff{62007};
inline constexpr TextId kNoFix{19984};
inline constexpr TextId kRemarkWithoutFix{19806};
inline constexpr TextId kRemarkWithFix{19807};
inline constexpr TextId kParked{63052};
inline constexpr TextId kStopOvertime{63025};
inline constexpr TextId kSpeedAlarm{63035};
inline constexpr TextId kHeight{19800};
inline constexpr TextId kSatellites{19805};
inline constexpr TextId kBattery{32412};
inline constexpr TextId kUnroutedAlarm1{63184};
inline constexpr TextId kUnroutedAlarm2{20049};
inline constexpr TextId kPoliceAlarm{31176};
inline constexpr TextId kRideOff{20086};
inline constexpr TextId kRideOn{20087};
// The code adds the colon, the blank and the unit: a raw load of 125 is divided by 10.0 and shown
// as "text: 12.5(T)".
inline constexpr TextId kLoad{39563};
// Reported as an alarm of type kCover, so it can end up in the status string, or nowhere, when the
// user shields that type.
inline constexpr TextId kCoverOpen{39560};
// The counterpart of kCoverOpen. It is no alarm and goes to the status string without a look at
// the shield.
inline constexpr TextId kCoverClosed{39561};
// Has an alarm type of its own, kLoadSensor, so shielding the cover alarm does not affect it.
inline constexpr TextId kLoadSensorAlarm{39562};

// Details of alarms.
inline constexpr TextId kAlarmVariantSuffix{20046};
inline constexpr TextId kLocationType{84120};
// The first entry belongs to type 1, so the index is the type minus 1: type 3 is entry 2, id
// 84126.
inline constexpr TextRange kLocationTypes{84124, 4};  // from type 1
inline constexpr TextId kLocationId{84121};
inline constexpr TextId kAreaDirection{84130};
inline constexpr TextId kAreaEntered{84131};
inline constexpr TextId kAreaLeft{84132};
inline constexpr TextId kRouteSectionId{84122};
inline constexpr TextId kDrivingTimeTooShort{84133};
inline constexpr TextId kDrivingTimeTooLong{84113};
inline constexpr TextId kFarOffRoute{84154};
inline constexpr TextRange kUpgradeResults{84159, 3};
inline constexpr TextId kUpgradeValue{40046};

// Disks, inputs and video.
inline constexpr TextId kDiskMissing{63029};
inline constexpr TextId kDiskGood{63030};
inline constexpr TextId kDiskFaulty{63031};
inline constexpr TextId kStorageFault{63043};
// NumberedList puts the unit numbers directly behind this text, so any blank or colon between them
// has to be part of the text itself.
inline constexpr TextId kMainStorage{63179};
// Used in the same way as kMainStorage, but its unit 1 is bit 12 of the fault word.
inline constexpr TextId kRecoveryStorage{63180};
inline constexpr TextId kActiveInputs{31077};
inline constexpr TextId kVideoLostChannels{39814};
inline constexpr TextId kRecordingChannels{39816};
inline constexpr TextId kIdleChannels{39851};

// Driver assistance and driver monitoring.
inline constexpr TextId kRoadSignValue{32401};
inline constexpr TextId kFrontSpeed{32402};
inline constexpr TextId kHeadway{32403};
inline constexpr TextId kDepartureSide{32404};
// Takes the ids 32414 and 32415. The next one already starts kTyreAlarms, so the range cannot grow
// in place.
inline constexpr TextRange kDepartureSides{32414, 2};
inline constexpr TextId kRoadSignKind{32405};
inline constexpr TextRange kRoadSignKinds{35220, 3};
inline constexpr TextId kFatigueDegree{32411};
// Stands inside the brackets behind the text for tired driving: a degree of 2 gives "(label:2)".
inline constexpr TextId kFatigueLevel{63181};
inline constexpr TextId kPhoning{63182};
inline constexpr TextId kSmoking{63183};
inline constexpr TextId kSimilarity{32429};
inline constexpr TextId kEyesClosedTime{32432};
inline constexpr TextId kYawns{32433};
inline constexpr TextId kConsecutiveCount{32434};
inline constexpr TextId kBloodOxygen{32435};
inline constexpr TextId kHeartRate{32436};

// Tyres.
inline constexpr TextRange kTyreAlarms{32416, 8};
// Follows directly on the eight ids of kTyreAlarms, 32416 to 32423.
inline constexpr TextId kTyrePosition{32424};
inline constexpr TextId kTyrePressure{32430};
inline constexpr TextId kTyreTemperature{32431};

// On-board diagnostics.
inline constexpr TextId kObdVoltage{84508};
inline constexpr TextId kObdReading{84510};
inline constexpr TextId kObdReadingUnit{69202};
inline constexpr TextId kObdEngineSpeed{84500};
inline constexpr TextId kObdPercentage{84509};
inline constexpr TextId kObdSwitch1{84511};
inline constexpr TextId kObdSwitch2{84512};
inline constexpr TextId kObdFlag{84513};
inline constexpr TextId kSwitchOn{61022};
inline constexpr TextId kSwitchOff{61023};

// Labels of the tooltips.
inline constexpr TextId kTimeLabel{16112};
inline constexpr TextId kSpeedLabel{20007};
inline constexpr TextId kRecorderSpeedLabel{84151};
inline constexpr TextId kMileageLabel{39631};
inline constexpr TextId kFuelLabel{39665};
inline constexpr TextId kObdLabel{84501};
inline constexpr TextId kPassengersLabel{84502};
inline constexpr TextId kCompanyLabel{39789};
inline constexpr TextId kDriverLabel{26019};
// WithPhone places it between the name and the number, as "name(label: number)", and adds the
// colon and the blank itself.
inline constexpr TextId kPhoneLabel{39791};
inline constexpr TextId kDeviceLabel{61004};
inline constexpr TextId kSimLabel{61018};
inline constexpr TextId kPositionLabel{27109};
inline constexpr TextId kPositionSourceLabel{70222};
// Like the other labels that TooltipPage takes by id, it enters the HTML unescaped, so a '<' or
// '&' in the language text counts as markup.
inline constexpr TextId kStatusLabel{27035};
// Stays outside the red font element, which encloses only the alarms.
inline constexpr TextId kAlarmLabel{26018};
inline constexpr TextId kDriverInfoLabel{84214};
// GetDriverInfoEx writes this one as "label:name", but the id, licence and organisation labels as
// "label(value)".
inline constexpr TextId kDriverNameLabel{84209};
inline constexpr TextId kDriverIdLabel{84210};
inline constexpr TextId kLicenceLabel{84211};
inline constexpr TextId kOrganisationLabel{84212};
inline constexpr TextId kDeclarationLabel{84202};
inline constexpr TextId kContactLabel{10101};
inline constexpr TextId kDeviceInfoLabel{39793};

}  // namespace text
