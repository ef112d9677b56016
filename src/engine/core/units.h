// Unit labels, the conversion factors between English and metric units, the per-segment sums
// of loads and forces, and the speed-dependent pressure loss of a bore.
#pragma once

#include <vector>

#include "core/appdata.h"

namespace sorvantis {

// The labels and constants of a unit system.
UnitSet SetUnitLabels(UnitSystem units);
inline void SetUnitLabels(AppState& state) {
    state.CurUnits = SetUnitLabels(state.Settings.UnitSystem);
}

// The factors are the catalogue's own; MmToInch uses 0.03937, not 1/25.4, on purpose.
float BarToPsi(float x);
float InchToMm(float x);
float MmToInch(float x);
float LbinToNm(float x);
float NmToLbin(float x);
float KgToLb(float x);
double LbToKg(float x);
float NewtonToLbf(float x);
float LbfToNewton(float x);
// Pulley speed in rpm for a belt speed v (in/s) over a pulley of pitch diameter d (in).
float SpeedToRpm(float v, float d);
// Pressure lost at speed v (in/s) through a bore (in), psi.
float DynamicPressureLoss(float v, float bore);

// Sums over one segment's elements. In English units the mass is the weight divided by 386,
// giving lb*s^2/in; in metric units it stays in kilograms.
float SegmentMass(const MotionSeg& segment, UnitSystem units);
float SegmentForceX(const MotionSeg& segment);
float SegmentForceZ(const MotionSeg& segment);

inline float SegmentMass(const AppState& state, int i) {
    return SegmentMass(state.Motions[static_cast<size_t>(i)], state.Settings.UnitSystem);
}
inline float SegmentForceX(const AppState& state, int i) {
    return SegmentForceX(state.Motions[static_cast<size_t>(i)]);
}
inline float SegmentForceZ(const AppState& state, int i) {
    return SegmentForceZ(state.Motions[static_cast<size_t>(i)]);
}

} // namespace sorvantis
