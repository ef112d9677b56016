/*
 * Computes the belt-drive and tube checks of one sizing candidate from its catalog row, its result
 * record and its motion table of steps. CountSupports runs once per segment and keeps the largest
 * support count in the record. CheckBrakeHeat, ComputeBeltSteps and CheckBelt walk the table's
 * steps from 1 to LastPoint, with step 0 as the start point. ComputeBeltSteps fills
 * candidate.BeltTension with one entry per step, and CheckBelt reads those entries back, so it
 * must run after ComputeBeltSteps on the same table. Metric inputs are converted to inch units
 * before they enter the formulas.
 */
#include "sizing/beltchecks.h"

#include <algorithm>
#include <cmath>

#include "core/numfmt.h"
#include "core/units.h"
#include "text/messages.h"

namespace sorvantis {
namespace {

// Pi is given to five decimals, so every angle and area in this file carries that precision.
constexpr double Pi = 3.14159;

// A value that cannot be computed (a zero bore, pulley or ratio in the catalog) counts as 0.
double OrZero(double x) {
    // NaN and both infinities become 0. A finite value, including a negative one, passes through
    // unchanged.
    return std::isfinite(x) ? x : 0;
}

// Rounding of the belt figures: to the nearest, ties to even. The powers of ten are exact, as
// pow gives them, without a call to pow on every step of every candidate.
double RoundTo(double x, int decimals) {
    // decimals indexes Scale, so it must lie from 0 to 6; this file only passes 3 and 4. nearbyint
    // follows the current rounding mode, which by default rounds to nearest with ties to even.
    constexpr double Scale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const double scale = Scale[decimals];
    return std::nearbyint(x * scale) / scale;
}

double Radians(double degrees) {
    return degrees * Pi / 180;
}

} // namespace

// Sizes the span between tube supports from the allowed deflection and the segment's vertical
// load, then counts how many whole spans fit in the stroke. In metric the inputs are converted to
// inches and pounds-force, and a fixed modulus replaces the one in the units. In inch units the
// mass times gravity plus the Z force gives the load directly. The record's count only grows, so
// calling this for every segment leaves the largest.
void CountSupports(Candidate& candidate, int segment) {
    const AppState& state = candidate.State;
    const float gravity = state.CurUnits.Gravity;
    double deflection = 0;
    double force = 0;
    double length = 0;
    double modulus = 0;
    if (candidate.Metric()) {
        deflection = MmToInch(state.CurApp.AllowedDeflection);
        force = static_cast<double>(NewtonToLbf(SegmentForceZ(state, segment))) +
                NewtonToLbf(static_cast<float>(SegmentMass(state, segment) * gravity));
        length = MmToInch(state.CurApp.StrokeLength);
        modulus = 1.06e8;
    } else {
        deflection = state.CurApp.AllowedDeflection;
        force = static_cast<double>(SegmentMass(state, segment)) * gravity +
                SegmentForceZ(state, segment);
        length = state.CurApp.StrokeLength;
        modulus = state.CurUnits.ElasticModulus;
    }
    // A zero load would divide by zero in the span formula. 1e-5 gives a very long span instead,
    // so floor(length/span) counts few or no supports.
    if (force == 0)
        force = 1e-5;
    // The span is the cube root of deflection·48·modulus·inertia over 1.25 times the load.
    // Example: if that quotient is 1000, the span is 10, and a stroke of 35 gives floor(3.5) = 3
    // supports.
    const double span =
        std::pow(deflection * 48 * modulus * candidate.Row.TubeInertia / (std::fabs(force) * 1.25),
                 1.0 / 3.0);
    // A span of 0 makes length/span infinite, or NaN for a zero length, and OrZero turns either
    // into 0. The clamp keeps a negative or huge count within 0 to 32767.
    const double spans = OrZero(std::floor(length / span));
    const int needed = static_cast<int>(std::clamp(spans, 0.0, 32767.0));
    if (needed > candidate.Result.SupportsRequired)
        candidate.Result.SupportsRequired = needed;
}

// Adds up the heat of each step. Every step contributes drive power at its end speed, and a
// slowing step also contributes brake torque at its start speed. It then compares the time the
// brake needs to shed that heat, heat / BrakeDissipation, with the length of the cycle. It reads
// the PressureForce that CheckProfile leaves in the record. Only ExtraCycleTime and NeedsCoolTime
// are changed.
void CheckBrakeHeat(Candidate& candidate) {
    const CatalogActuator& c = candidate.Row;
    ActResult& result = candidate.Result;
    const MotionTable& table = candidate.Table;
    const bool metric = candidate.Metric();
    const double bore = c.Bore;
    // Speeds enter the power terms as magnitudes in in/s. The sign is kept separately in
    // signedSpeed for the braking test.
    auto inchSpeed = [&](float speed) {
        return metric ? static_cast<double>(MmToInch(std::fabs(speed))) : std::fabs(speed);
    };

    double heat = 0;
    double cycle = 0;
    double braking = 0; // the previous step's end speed, rounded
    for (int k = 1; k <= table.LastPoint(); ++k) {
        const double vs = inchSpeed(table.Speed[static_cast<size_t>(k - 1)]);
        const double ve = inchSpeed(table.Speed[static_cast<size_t>(k)]);
        const double t = table.Time[static_cast<size_t>(k)];
        const double signedSpeed = table.Speed[static_cast<size_t>(k)];
        const double power = bore *
                             (static_cast<double>(result.PressureForce) - result.RequiredForce) *
                             SpeedToRpm(static_cast<float>(ve), c.Bore) / 2;
        double stepHeat = 0.6 * 0.012 * power * t;
        // A step counts as braking when its signed end speed falls below the previous end speed
        // rounded to a whole number. Example: steps ending at 12.4 and then 0 give braking 12 on
        // the second step; since 12 > 0, the brake term is added at the start speed 12.4.
        if (braking > signedSpeed)
            stepHeat +=
                t * 0.012 * 0.25 * c.BrakeTorque * 0.5 * SpeedToRpm(static_cast<float>(vs), c.Bore);
        cycle += t;
        heat += OrZero(stepHeat);
        braking = std::nearbyint(signedSpeed);
    }
    // With a zero dissipation the quotient is infinite or NaN, OrZero makes it 0, and no cool time
    // is asked. Example: heat 30 at a dissipation of 10 needs 3 s, so a 2 s cycle gets
    // ExtraCycleTime 1 and NeedsCoolTime true.
    const double needed = OrZero(heat / c.BrakeDissipation);
    if (needed > cycle) {
        result.ExtraCycleTime = static_cast<float>(needed - cycle);
        result.NeedsCoolTime = true;
    } else {
        result.NeedsCoolTime = false;
    }
}

// For each step from 1 to LastPoint, sums the pulley torques: inertia while slowing, drive and
// breakaway, drag, gravity along the incline, and the segment's X force. It turns that torque into
// a belt tension stored at BeltTension[k-1]. Along the way it keeps the highest tension and speed
// with their step numbers, the summed step times as CycleTime, and an air usage figure. It reads
// CarrierWeight, so ComputeUnitWeight must run first. PeakTension and PeakSpeed are only raised
// here, never reset.
void ComputeBeltSteps(Candidate& candidate) {
    const AppState& state = candidate.State;
    const CatalogActuator& c = candidate.Row;
    ActResult& result = candidate.Result;
    const MotionTable& table = candidate.Table;
    const bool metric = candidate.Metric();
    const double r = c.PulleyDiameter / 2.0;
    const double ratio = c.DriveRatio;
    const double inertia = static_cast<double>(c.Inertia1) + c.Inertia2;
    const double boreArea = Pi * (c.Bore / 2.0) * (c.Bore / 2.0);
    const double sinIncline = std::sin(Radians(state.CurApp.Incline));

    // One entry per step after the start point. max keeps the size at 0 if LastPoint is negative.
    candidate.BeltTension.assign(static_cast<size_t>(std::max(table.LastPoint(), 0)), 0.0f);
    result.CycleTime = 0;
    double previous = 0;
    double fastest = 0;
    double cycle = 0;
    for (int k = 1; k <= table.LastPoint(); ++k) {
        const size_t step = static_cast<size_t>(k);
        const int seg = table.SegIndex[step];
        const MotionSeg& segment = state.Motions[static_cast<size_t>(seg)];
        const double v = table.Speed[step];
        const double t = table.Time[step];
        // fastest is the largest speed magnitude seen up to and including this step, not over the
        // whole table.
        fastest = std::max(fastest, std::fabs(v));

        // Overwritten at every step: the last step's pressure counts.
        double air = 0;
        // Metric air usage uses the bore in mm and the running fastest speed. Inch units use the
        // application's PeakSpeed. Both take off the dynamic loss at the running fastest speed.
        if (metric) {
            const double bore = InchToMm(c.Bore) / 2.0;
            air = Pi * bore * bore * (fastest * 60) / 1000 *
                  (BarToPsi(segment.PressureAvail) + 14.7 -
                   DynamicPressureLoss(MmToInch(static_cast<float>(fastest)), c.Bore)) /
                  14.7;
        } else {
            air = boreArea * (static_cast<double>(state.CurApp.PeakSpeed) * 60) / 1728 *
                  (segment.PressureAvail + 14.7 -
                   DynamicPressureLoss(static_cast<float>(fastest), c.Bore)) /
                  14.7;
        }
        result.AirUsage = static_cast<float>(OrZero(air));

        double alpha = 0;
        // Pulley deceleration is counted only on a step whose speed magnitude falls below the
        // previous one and that takes time; accelerating and steady steps leave alpha at 0.
        // Example: slowing from 10 to 0 in/s over 0.5 s with r = 1 gives |−10/(1·0.5)| = 20.
        if (std::fabs(v) < std::fabs(previous) && t > 0) {
            double change = v - previous;
            if (metric)
                change = MmToInch(static_cast<float>(change));
            alpha = OrZero(std::fabs(change / (r * t)));
        }

        const double loadWeight = metric ? static_cast<double>(KgToLb(SegmentMass(state, seg)))
                                         : static_cast<double>(SegmentMass(state, seg)) * 386;
        const double moving = loadWeight + result.CarrierWeight;
        const double torqueInertia = (inertia + moving * r * r / ratio) * alpha / 386;
        const double torqueDrive = c.DriveTorque + c.Breakaway[0] * c.PulleyDiameter / (2 * ratio);
        const double torqueDrag = c.DragForce;
        double torqueGravity = moving * sinIncline * r / ratio;
        if (table.Dist[step] != 0 && torqueInertia == 0)
            torqueGravity = 0; // only braking and standing steps hold the load against gravity
        const double forceX = metric ? static_cast<double>(NewtonToLbf(SegmentForceX(state, seg)))
                                     : static_cast<double>(SegmentForceX(state, seg));
        const double torqueForce = std::fabs(forceX * r / ratio);

        // Torque is rounded to 4 decimals and tension to 3. Tension takes the pulley-inertia and
        // drag terms back out, then divides by the radius over the ratio. Example: required 5,
        // alpha 0, drag 1, ratio 1 and r 0.5 give |(5 − 0 − 1)·1/0.5| = 8.
        const double required = RoundTo(
            std::fabs(torqueInertia + torqueDrive + torqueDrag + torqueGravity + torqueForce), 4);
        double tension = OrZero(
            RoundTo(std::fabs((required - alpha * inertia / 386 - torqueDrag) * ratio / r), 3));
        // A zero or non-finite tension is stored as 0.0001, so every step holds a positive
        // tension.
        if (tension <= 0)
            tension = 0.0001;
        const float stored = static_cast<float>(tension);
        candidate.BeltTension[step - 1] = stored;

        // The test is strictly greater, so on equal peaks the earlier step keeps the step number.
        // Step numbers are stored as floats.
        if (stored > result.PeakTension) {
            result.PeakTension = stored;
            result.PeakTensionStep = static_cast<float>(k);
        }
        if (std::fabs(static_cast<float>(v)) > result.PeakSpeed) {
            result.PeakSpeed = std::fabs(static_cast<float>(v));
            result.PeakSpeedStep = static_cast<float>(k);
        }
        previous = v;
        cycle += t;
    }
    // CycleTime sums the time of every step, dwell steps included.
    result.CycleTime = static_cast<float>(cycle);
}

// Evaluates the catalog's cubic in x = s/2, converted to inches in metric, and caps it at
// MaxBeltThrust. CheckBelt passes half the step speed, so x is a quarter of that speed. Example:
// coefficients 0, 0, −2, 100 with x = 5 give 90, below a cap of 120.
double BeltCapacity(const Candidate& candidate, double s) {
    const CatalogActuator& c = candidate.Row;
    const double x =
        candidate.Metric() ? static_cast<double>(MmToInch(static_cast<float>(s / 2))) : s / 2;
    const double capacity = c.ThrustCoef[0] * x * x * x + c.ThrustCoef[1] * x * x +
                            c.ThrustCoef[2] * x + c.ThrustCoef[3];
    return capacity > c.MaxBeltThrust ? c.MaxBeltThrust : capacity;
}

// For each step, fails the Belt check when the speed exceeds the catalog's limit. Only when the
// speed passes does it compare the tension from BeltTension with the capacity at that speed. Fail
// is called once for each failing step. MaxBeltSpeed is copied from the catalog row only when the
// table has steps.
void CheckBelt(Candidate& candidate) {
    const AppState& state = candidate.State;
    ActResult& result = candidate.Result;
    const MotionTable& table = candidate.Table;
    const bool metric = candidate.Metric();
    for (int k = 1; k <= table.LastPoint(); ++k) {
        const size_t step = static_cast<size_t>(k);
        result.MaxBeltSpeed = candidate.Row.MaxBeltSpeed;
        const float speed = std::fabs(table.Speed[step]);
        // BeltCapacity does its own metric conversion, so it gets the unconverted speed. The speed
        // limit is compared after conversion to inches.
        const double capacity = BeltCapacity(candidate, speed / 2.0);
        const float v = metric ? MmToInch(speed) : speed;
        const float tension = candidate.BeltTension[step - 1];
        if (v > result.MaxBeltSpeed)
            result.Fail(Check::Belt, state.Texts[Msg::FailedBeltSpeed] + "  " +
                                         FormatNumber(v, "0.00") + " >" +
                                         ShortestForm(result.MaxBeltSpeed));
        else if (tension > capacity)
            result.Fail(Check::Belt, state.Texts[Msg::FailedBeltThrust] + "  " +
                                         FormatNumber(tension, "0.00") + " >" +
                                         FormatNumber(capacity, "0.00"));
    }
}

} // namespace sorvantis
