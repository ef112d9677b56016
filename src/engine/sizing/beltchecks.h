// The checks that follow from the belt drive and the tube: tube supports, brake heat, belt
// tension, belt speed and belt capacity.
#pragma once

#include "sizing/sizing.h"

namespace sorvantis {

// Tube supports segment `segment` needs; the record keeps the largest count of all segments.
void CountSupports(Candidate& candidate, int segment);
// Time to add between cycles so that the brake sheds a cycle's heat. Never fails the candidate.
void CheckBrakeHeat(Candidate& candidate);
// Belt tension of every step, peak speed and tension, cycle time and air usage.
void ComputeBeltSteps(Candidate& candidate);
// Belt speed and belt tension of every step against the belt's limits.
void CheckBelt(Candidate& candidate);
// Belt thrust capacity, lbf, for the value s (in/s, or mm/s in metric units).
double BeltCapacity(const Candidate& candidate, double s);

} // namespace sorvantis
