// The theoretical kinematics of the motion profile: one segment while its dialog is open, the
// whole profile after every change, and the checks of what the user types into the dialogs.
// Nothing here shows anything: the callers show the messages returned.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/appdata.h"

namespace sorvantis {

// What the profile dialog shows for the segment it edits.
struct SegmentPreview {
    // Five (time, velocity) points, times rounded to 3 decimals:
    // (0, u), (ta, V), (ta+tc, V), (ta+tc+td, u), (ta+tc+td, 0).
    std::array<std::array<double, 2>, 5> Curve{};
    std::string TotalTime;    // ta+tc+td through "####0.00"
    std::string MaxSpeed;     // V through "###0.00"
    std::string Acceleration; // signed acceleration through "###0.00"
};

// Computes segment k of state.Motions (a velocity profile) and stores its MaxVel, SegAccel and
// FinalVelocity. An index out of range or a dwell gives an empty preview and changes nothing.
SegmentPreview ComputeSegment(AppState& state, int k);

// One row of the profile editor's list: one per point of ProfilePoints after the origin.
struct ProfileRow {
    int SegIndex = 0;
    double Acceleration = 0; // +|a|, 0 or -|a| for the phases of a move; SegAccel of a dwell
    double PhaseTime = 0;
    double Distance = 0;
    double AbsTime = 0;
    double AbsPosition = 0;
    double Velocity = 0;
    bool Error = false; // shown as "!"
};

struct ProfileCheck {
    std::vector<ProfileRow> Rows;
    bool StrokeExceeded = false;
    bool VelocityReversed = false;
    // The texts to show in OK message boxes, in order: at most one of each kind, each the
    // message text followed directly by the index of the first offending segment.
    std::vector<std::string> Messages;
};

// Rebuilds state.ProfilePoints and CurApp's StrokeUsed, PeakSpeed and TotalCycleTime, and sets
// SegAccel of every velocity profile to its magnitude. Without segments the table keeps only its
// origin (LastPoint() 0), StrokeUsed is 0 and the other two summaries keep their values.
ProfileCheck RecomputeProfile(AppState& state);

// The values of the velocity-profile dialog's fields, as the rules read them.
struct ProfileFields {
    bool ByTime = false;
    int Method = 0;
    double MoveDistance = 0;
    double MoveTime = 0;
    double MaxVel = 0;
    double AccDecOrConst = 0;
    std::string MoveDistanceText; // the field texts, compared by V5
    std::string AccDecOrConstText;
    double PressureAvail = 0;
};

// Rules V1 to V6 in order; the numbers of the messages of every rule that fails. V6 (the
// pressure) is checked only on "Done", not on "View Profile".
std::vector<int> ValidateProfileFields(const ProfileFields& fields, bool onDone);
// Rule V7: the message number when a dwell time is refused, else 0.
int ValidateDwellTime(double dwellTime);
// Rule V8: whether a dwell may follow (when not, the dialog shows message 34). editedIndex is
// the dwell being edited, or -1 for a new dwell appended at the end.
bool DwellMayFollow(const AppState& state, int editedIndex);

} // namespace sorvantis
