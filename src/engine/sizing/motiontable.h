// How one candidate actually moves: the acceleration its air gives and the deceleration its
// brake gives, laid out as steps of duration, end speed and distance.
#pragma once

#include "sizing/sizing.h"

namespace sorvantis {

// Empties the candidate's table to its start point and marks the motion feasible.
void ResetMotionTable(Candidate& candidate);

// Appends the steps of segment `segment`: three for a velocity profile, one for anything else.
// acceleration and deceleration are in in/s^2. A move that cannot be made, or whose
// acceleration or deceleration is not a finite positive number, clears Feasible; in the latter
// case its three steps are all zero.
void AddSegmentSteps(Candidate& candidate, int segment, double acceleration, double deceleration);

} // namespace sorvantis
