/*
 * Builds a candidate's motion table as parallel arrays Time, Speed, Dist and SegIndex, one entry
 * per step. Entry 0 is a start point with segment −1. ResetMotionTable must run before the
 * segments are added in order. Each dwell adds one step with zero speed and distance. Each move
 * adds an accelerate, a cruise and a decelerate step whose times come from the given acceleration
 * and deceleration. A move that cannot be laid out clears Feasible for the whole candidate.
 */
#include "sizing/motiontable.h"

#include <cmath>

#include "core/units.h"

namespace sorvantis {
namespace {

bool FinitePositive(double x) {
    return std::isfinite(x) && x > 0;
}

void AppendStep(MotionTable& table, double time, double speed, double dist, int segment) {
    table.Time.push_back(static_cast<float>(time));
    table.Speed.push_back(static_cast<float>(speed));
    table.Dist.push_back(static_cast<float>(dist));
    table.SegIndex.push_back(segment);
}

} // namespace

void ResetMotionTable(Candidate& candidate) {
    candidate.Table = MotionTable{};
    // The start step at time 0 and speed 0 gives later passes a previous speed at index k−1 for
    // step 1.
    AppendStep(candidate.Table, 0, 0, 0, -1);
    candidate.Feasible = true;
}

void AddSegmentSteps(Candidate& candidate, int segment, double acceleration, double deceleration) {
    const MotionSeg& s = candidate.State.Motions[static_cast<size_t>(segment)];
    MotionTable& table = candidate.Table;
    const bool metric = candidate.Metric();

    if (!s.IsMotion) {
        AppendStep(table, s.DwellTime, 0, 0, segment);
        return;
    }

    double acc = acceleration;
    double dec = deceleration;
    if (metric) {
        // The loads took them in mm/s^2; the steps are laid out in inches.
        acc = MmToInch(InchToMm(static_cast<float>(acc)));
        dec = MmToInch(InchToMm(static_cast<float>(dec)));
    }
    const double length =
        std::fabs(metric ? static_cast<double>(MmToInch(s.MoveDistance)) : s.MoveDistance);

    double v = 0;
    double t1 = 0;
    double t2 = 0;
    double t3 = 0;
    if (s.ByTime) {
        const double time = s.MoveTime;
        // Solves the code's quadratic a·v² + b·v + c = 0 for the cruise speed. Since b is
        // negative, (b + √d)/(2a) is the smaller root, made positive by fabs. Example: acc = dec =
        // 100, T = 1 and L = 10 give a = 0.005, b = −0.525, c = 5, d ≈ 0.1756, v ≈ 10.59, t1 = t3
        // ≈ 0.106 and t2 ≈ 0.788.
        const double a = 1 / (4 * acc) + 1 / (4 * dec);
        const double b = -(time / 2 + length / (4 * dec));
        const double c = length / 2;
        const double d = b * b - 4 * a * c;
        if (d >= 0) {
            v = std::fabs((b + std::sqrt(d)) / (2 * a));
            t1 = v / acc;
            t3 = v / dec;
            t2 = time - t1 - t3;
        } else {
            // With no real root the move has no cruise: the time is split between the ramps in the
            // ratio dec:acc. t2 = 0 then clears Feasible below.
            t1 = dec * time / (acc + dec);
            v = t1 * acc;
            t3 = v / dec;
            t2 = 0;
        }
    } else {
        v = std::fabs(metric ? static_cast<double>(MmToInch(s.MaxVel)) : s.MaxVel);
        // t2 is the length left after both ramps, covered at speed v. Example: v 10, acc 100, dec
        // 50 and L 5 give t1 = 0.1, t3 = 0.2, ramps 0.5 + 1 = 1.5 and t2 = 0.35. Ramps longer than
        // the move make t2 negative.
        t1 = v / acc;
        t3 = v / dec;
        const double ramps = 0.5 * acc * t1 * t1 + 0.5 * v * t3;
        t2 = (length - ramps) / v;
    }

    if (!FinitePositive(acc) || !FinitePositive(dec) || !std::isfinite(v) || !std::isfinite(t1) ||
        !std::isfinite(t2) || !std::isfinite(t3)) {
        // Nothing sensible can be laid out: the steps stay at zero and the move fails.
        v = t1 = t2 = t3 = 0;
        candidate.Feasible = false;
    }
    // Each phase must take time. A move too short for its ramps, or one without a cruise, is
    // infeasible, although its steps are still appended.
    if (t1 <= 0 || t2 <= 0 || t3 <= 0)
        candidate.Feasible = false;

    // Times and v are magnitudes, and the sign of MoveDistance alone sets the direction of speeds
    // and distances. A ramp covers v·t/2, the average of 0 and v.
    const double sign = s.MoveDistance < 0 ? -1 : 1;
    double speed = sign * v;
    double d1 = sign * v * t1 * 0.5;
    double d2 = sign * v * t2;
    double d3 = sign * v * t3 * 0.5;
    if (metric) {
        speed = InchToMm(static_cast<float>(speed));
        d1 = InchToMm(static_cast<float>(d1));
        d2 = InchToMm(static_cast<float>(d2));
        d3 = InchToMm(static_cast<float>(d3));
    }
    // The first two steps end at the cruise speed and the third ends at 0.
    AppendStep(table, t1, speed, d1, segment);
    AppendStep(table, t2, speed, d2, segment);
    AppendStep(table, t3, 0, d3, segment);
}

} // namespace sorvantis
