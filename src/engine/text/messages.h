// The numbers of the messages of the message table (AppState::Texts), by what they say. The
// texts themselves, in English and with the numbers of their French texts, are in texts.cpp.
#pragma once

namespace sorvantis::Msg {

// Each number is also the index at which LoadLanguages stores the message in AppState::Texts. Only
// the numbers listed here are written, so gaps such as 1 to 5 or 8 to 14 are never filled.
inline constexpr int FailedLoadAndMomentFactor = 0;
inline constexpr int FailedBeltSpeed = 6;
inline constexpr int FailedBeltThrust = 7;
inline constexpr int FailedForceY = 15;
inline constexpr int FailedForceZ = 16;
inline constexpr int FailedMomentX = 17; // then Y (18) and Z (19)
inline constexpr int FailedMomentY = 18;
inline constexpr int FailedMomentZ = 19;
inline constexpr int FailedLoadFactor = 20;
inline constexpr int FailedMomentFactor = 21;
inline constexpr int CarrierDistanceBelowMinimum = 23;
inline constexpr int SaveApplication = 25;
inline constexpr int StartNewApplication = 26;
inline constexpr int GoingBackLosesApplication = 30;
inline constexpr int StillGoBack = 31;
inline constexpr int SelectActuatorSeries = 32;
// SizeApplication returns this number when the stroke is not above 0, and then leaves Results and
// MotionTables empty.
inline constexpr int SelectOrientationAndStroke = 33;
inline constexpr int PreviousFinalVelocityNotZero = 34;
inline constexpr int DwellOfZero = 35;
inline constexpr int ApplyDefaultSettings = 36;
inline constexpr int EnterProfile = 37;
inline constexpr int ErrorsInProfile = 38;
inline constexpr int AlmostFullStroke = 39;
inline constexpr int NoStrokeForCushions = 40;
inline constexpr int OrderLongerStroke = 41;
inline constexpr int CushionMargin = 42;
inline constexpr int SelectSegment = 43;
inline constexpr int ExceedingStroke = 44;
inline constexpr int VelocityReversed = 45;
inline constexpr int ConfirmDeletion = 46;
inline constexpr int ConfirmInsertion = 47;
inline constexpr int PastedVelocitiesMustMatch = 49;
inline constexpr int NoMatchingActuators = 51;
inline constexpr int SelectMatchingActuator = 54;
inline constexpr int SelectActuator = 55;
inline constexpr int ZeroMoveDistance = 56;
inline constexpr int ZeroMoveTime = 57;
inline constexpr int BadAccelerationTime = 58;
inline constexpr int ZeroMaximumVelocity = 59;
inline constexpr int BadConstantSpeedDistance = 60;
inline constexpr int NeedLoadOrForce = 62;
inline constexpr int NoPressure = 64;
inline constexpr int PressureForceTooSmall = 65;
// Passed and Failed sit at 68 and 69, while their French texts are numbered the other way round,
// 420 and 419.
inline constexpr int Passed = 68;
inline constexpr int Failed = 69;
// WindowTitle joins this title with the file path, or with the Untitled text (72) when the path is
// empty.
inline constexpr int ProgramTitle = 70;
inline constexpr int BrakeCoolingNote = 71;
inline constexpr int Untitled = 72;

} // namespace sorvantis::Msg
