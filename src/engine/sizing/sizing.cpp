/*
 * Sizes every catalog actuator, with each carrier option the application enables, against the
 * current motion profile. SizeApplication recomputes the profile, then builds a Candidate for each
 * pairing. SizeCandidate fills the candidate's result record and motion table through a fixed
 * sequence of passes: description, stroke, per-segment loads and motion steps, brake heat, nuts,
 * weight, belt steps and belt checks. CheckProfile walks the segments and keeps a WorkingCopy of
 * the record at its worst combined factor. The results, tables, chosen record and price lines are
 * then stored in state, where SortByPrice and ChooseResult act on them later.
 */
#include "sizing/sizing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "config/orderstring.h"
#include "core/numfmt.h"
#include "core/units.h"
#include "profile/kinematics.h"
#include "sizing/beltchecks.h"
#include "sizing/motiontable.h"
#include "text/messages.h"
#include "text/svdata.h"
#include "text/texts.h"

namespace sorvantis {
namespace {

constexpr double Pi = 3.14159;

double Radians(double degrees) {
    return degrees * Pi / 180;
}
double OrZero(double x) {
    return std::isfinite(x) ? x : 0;
}

// The carrier distance in inches the auxiliary carrier is sized with.
double AuxiliaryDistance(const Candidate& candidate) {
    // With the default distance set, the catalog's minimum is returned unchanged. Otherwise the
    // application's distance is used, converted from mm in metric.
    const AppInfo& app = candidate.State.CurApp;
    if (app.UseDefaultDistance)
        return candidate.Row.MinCarrierDistance;
    return candidate.Metric() ? static_cast<double>(MmToInch(app.AuxCarDistance))
                              : static_cast<double>(app.AuxCarDistance);
}

struct Ratings {
    double Mx = 0;
    double My = 0;
    double Mz = 0;
    double Fy = 0;
    double Fz = 0;
};

// A single carrier takes the catalog ratings. An auxiliary carrier doubles Mx and both forces and
// scales My and Mz by the carrier distance, so MaxMoment {10, 20, 30} at distance 4 gives {20, 80,
// 120}. A zero distance becomes 0.0001, so those ratings stay non-zero and CheckSegment keeps
// their terms.
Ratings CarrierRatings(Candidate& candidate) {
    const CatalogActuator& c = candidate.Row;
    if (candidate.Option == 0)
        return {c.MaxMoment[0], c.MaxMoment[1], c.MaxMoment[2], c.RatedForce[0], c.RatedForce[1]};
    double distance = AuxiliaryDistance(candidate);
    if (candidate.State.CurApp.UseDefaultDistance)
        candidate.Result.DefaultCarrierDistance = c.MinCarrierDistance;
    if (distance == 0)
        distance = 0.0001;
    return {2.0 * c.MaxMoment[0], c.MaxMoment[1] * distance, c.MaxMoment[2] * distance,
            2.0 * c.RatedForce[0], 2.0 * c.RatedForce[1]};
}

// What the segment pass leaves for the checks of one segment.
struct SegmentLoads {
    std::array<double, 3> Moment{};
    std::array<double, 3> ForceSum{};
    std::array<double, 3> SupportedWeight{};
};

// The weight vector of an element of weight w in the carrier frame of the orientation.
std::array<double, 3> WeightVector(const AppInfo& app, double w) {
    // Components are x, y and z in the carrier frame; both horizontal orientations put the whole
    // weight on z. Other splits it by incline and tilt: at an incline of 90 the x part is
    // w·sin(90°) ≈ w, within the rounding of Pi. An unlisted orientation gives no weight.
    switch (app.Orientation) {
    case Orientation::HorizontalUp:
    case Orientation::HorizontalDown:
        return {0, 0, w};
    case Orientation::Side:
        return {0, w, 0};
    case Orientation::Vertical:
        return {w, 0, 0};
    case Orientation::Other: {
        const double incline = Radians(app.Incline);
        const double tilt = Radians(app.ActuatorTilt);
        return {w * std::sin(incline), w * std::sin(tilt), w * std::cos(incline) * std::cos(tilt)};
    }
    default:
        return {0, 0, 0};
    }
}

// Sums the moments and forces of a segment's elements. acc and dec are in in/s^2 (mm/s^2 in
// metric units).
SegmentLoads ElementLoads(const Candidate& candidate, const MotionSeg& segment, double acc,
                          double dec) {
    // For each element, the moment about each axis comes from weight plus applied force acting at
    // the element's centre. A non-zero Prevent entry drops that axis's moment and its inertia
    // terms. In metric the weights are scaled by gravity and the moments go from N·mm to N·m.
    const AppState& state = candidate.State;
    const bool metric = candidate.Metric();
    const double g = metric ? static_cast<double>(state.CurUnits.Gravity) : 1.0;
    SegmentLoads loads;
    for (const LoadForce& e : segment.Loads) {
        const double w = e.Load;
        const std::array<double, 3> weight = WeightVector(state.CurApp, w);
        const double wx = weight[0] * g;
        const double wy = weight[1] * g;
        const double wz = weight[2] * g;
        const double x = e.Centre[0];
        const double y = e.Centre[1];
        const double z = e.Centre[2];
        const double fx = e.Force[0];
        const double fy = e.Force[1];
        const double fz = e.Force[2];
        // fa and fd are the element's inertial forces. Example: in inch units an acceleration of
        // 386.4 makes fa equal to w.
        const double fa = metric ? acc * w / 1000 : acc * w / 386.4;
        const double fd = metric ? dec * w / 1000 : dec * w / 386.4;

        double mx = e.Prevent[0] != 0 ? 0 : z * (wy + fy) - y * (wz + fz);
        double my = 0;
        double ay = 0;
        double dy = 0;
        if (e.Prevent[1] == 0) {
            my = z * (wx + fx) - x * (wz + fz);
            ay = z * fa;
            dy = z * fd;
        }
        double mz = 0;
        double az = 0;
        double dz = 0;
        if (e.Prevent[2] == 0) {
            mz = y * (wx + fx) - x * (wy + fy);
            az = y * fa;
            dz = y * fd;
        }
        if (metric) {
            // N*mm to N*m
            mx /= 1000;
            my /= 1000;
            ay /= 1000;
            dy /= 1000;
            mz /= 1000;
            az /= 1000;
            dz /= 1000;
        }
        loads.Moment[0] += mx;
        // Only the larger of the acceleration and deceleration terms is added, not their sum.
        // Example: ay 3 and dy 5 add 5 to My.
        loads.Moment[1] += my + (ay > dy ? ay : dy);
        loads.Moment[2] += mz + (az > dz ? az : dz);
        for (size_t k = 0; k < 3; ++k) {
            loads.ForceSum[k] += e.Force[k];
            // SupportedWeight takes PercentLoad of each weight component without gravity;
            // CheckSegment applies g afterwards.
            loads.SupportedWeight[k] += e.PercentLoad * weight[k] / 100;
        }
    }
    return loads;
}

std::string Exceeds(const std::string& text, const char* gap, float value, float rating,
                    const std::string& unit) {
    // Formats the text, the gap, the value with one decimal and its unit, ">", and the rating with
    // one decimal and the same unit.
    return text + gap + FormatNumber(value, "0.0 ") + unit + " > " + FormatNumber(rating, "0.0 ") +
           unit;
}

// Stores the segment's values in the record and runs the checks on them. Returns the combined
// load and moment factor.
double CheckSegment(Candidate& candidate, const Ratings& ratings, const SegmentLoads& loads) {
    // Ratings are stored in display units, and moments and forces as magnitudes. Each value over
    // its rating calls Fail. The load factor (forces over ratings) and the moment factor must each
    // stay at or below 1, and their sum at or below LoadFactorLimit. The record is overwritten for
    // every segment, so CheckProfile's WorkingCopy is what keeps the worst one.
    const AppState& state = candidate.State;
    ActResult& result = candidate.Result;
    const bool metric = candidate.Metric();
    const double g = metric ? static_cast<double>(state.CurUnits.Gravity) : 1.0;

    if (metric)
        result.Rating = {
            LbinToNm(static_cast<float>(ratings.Mx)), LbinToNm(static_cast<float>(ratings.My)),
            LbinToNm(static_cast<float>(ratings.Mz)), LbfToNewton(static_cast<float>(ratings.Fy)),
            LbfToNewton(static_cast<float>(ratings.Fz))};
    else
        result.Rating = {static_cast<float>(ratings.Mx), static_cast<float>(ratings.My),
                         static_cast<float>(ratings.Mz), static_cast<float>(ratings.Fy),
                         static_cast<float>(ratings.Fz)};
    for (size_t k = 0; k < 3; ++k)
        result.Moment[k] = static_cast<float>(std::fabs(OrZero(loads.Moment[k])));

    const auto& f = loads.ForceSum;
    const auto& w = loads.SupportedWeight;
    std::array<double, 3> force{};
    // Only the axis of the orientation carries the supported weight, scaled by g; the other axes
    // carry just the applied forces. Both horizontal orientations and Other load z.
    switch (state.CurApp.Orientation) {
    case Orientation::Side:
        force = {f[0], g * w[1] + f[1], f[2]};
        break;
    case Orientation::Vertical:
        force = {g * w[0] + f[0], f[1], f[2]};
        break;
    default:
        force = {f[0], f[1], g * w[2] + f[2]};
        break;
    }
    for (size_t k = 0; k < 3; ++k)
        result.Force[k] = static_cast<float>(std::fabs(OrZero(force[k])));

    const std::string& forceUnit = state.CurUnits.ForceUnit;
    const std::string& momentUnit = state.CurUnits.MomentUnit;
    if (result.Force[2] > result.Rating[4])
        result.Fail(Check::ForceZ, Exceeds(state.Texts[Msg::FailedForceZ], " ", result.Force[2],
                                           result.Rating[4], forceUnit));
    if (result.Force[1] > result.Rating[3])
        result.Fail(Check::ForceY, Exceeds(state.Texts[Msg::FailedForceY], " ", result.Force[1],
                                           result.Rating[3], forceUnit));
    for (size_t k = 0; k < 3; ++k) {
        if (result.Moment[k] > result.Rating[k])
            result.Fail(MomentCheck(k), Exceeds(state.Texts[Msg::FailedMomentX + k], "  ",
                                                result.Moment[k], result.Rating[k], momentUnit));
    }

    // A rating of 0 leaves its term out of the factors.
    auto term = [](float value, float rating) {
        return rating != 0 ? static_cast<double>(value) / rating : 0.0;
    };
    // Example: Fz 50 of 100 and Fy 20 of 80 give a load factor of 0.5 + 0.25 = 0.75. Moments of 1
    // against ratings of 10 on each axis give 0.3, and the combined 1.05 fails a limit of 1.
    const double loadFactor =
        term(result.Force[2], result.Rating[4]) + term(result.Force[1], result.Rating[3]);
    const double momentFactor = term(result.Moment[2], result.Rating[2]) +
                                term(result.Moment[1], result.Rating[1]) +
                                term(result.Moment[0], result.Rating[0]);
    if (loadFactor > 1)
        result.Fail(Check::LoadFactor, state.Texts[Msg::FailedLoadFactor] + "  " +
                                           FormatNumber(loadFactor, "0.0#") + " > 1");
    if (momentFactor > 1)
        result.Fail(Check::LoadFactor, state.Texts[Msg::FailedMomentFactor] + "  " +
                                           FormatNumber(momentFactor, "0.0#") + " > 1");
    const double combined = loadFactor + momentFactor;
    if (combined > result.LoadFactorLimit)
        result.Fail(Check::LoadFactor, state.Texts[Msg::FailedLoadAndMomentFactor] + "  " +
                                           FormatNumber(combined, "0.0#") + " > " +
                                           ShortestForm(result.LoadFactorLimit));
    return combined;
}

// The texts, flags and counts a failure anywhere in the profile leaves, kept when the record is
// restored to its worst segment.
void KeepOutcome(ActResult& worst, const ActResult& last) {
    // The pass texts, the overall pass flag, the failure set and the support count come from the
    // final record, which has been through every segment's checks. Moments, forces and ratings
    // stay those of the worst segment.
    worst.Passed = last.Passed;
    worst.StrokeText = last.StrokeText;
    worst.PressureText = last.PressureText;
    worst.AuxCarrierText = last.AuxCarrierText;
    worst.BrakeText = last.BrakeText;
    worst.BeltText = last.BeltText;
    worst.LoadFactorText = last.LoadFactorText;
    worst.ForceText = last.ForceText;
    worst.MomentText = last.MomentText;
    worst.Failed = last.Failed;
    worst.SupportsRequired = last.SupportsRequired;
}

} // namespace

PassTexts LoadPassTexts(const AppState& state, SVData& data) {
    PassTexts texts;
    // Only for French are the default texts replaced: each is passed to Translate with its text
    // number and the current text.
    if (!state.IsFrench())
        return texts;
    texts.LoadFactor = data.Translate(352, texts.LoadFactor);
    texts.AuxCarrier = data.Translate(349, texts.AuxCarrier);
    texts.Stroke = data.Translate(356, texts.Stroke);
    texts.Pressure = data.Translate(622, texts.Pressure);
    texts.ForceY = data.Translate(350, texts.ForceY);
    texts.ForceZ = data.Translate(351, texts.ForceZ);
    texts.Belt = data.Translate(TextNumberPassedBeltThrust, texts.Belt);
    texts.Brake = data.Translate(623, texts.Brake);
    texts.Moment[0] = data.Translate(233, texts.Moment[0]);
    texts.Moment[1] = data.Translate(234, texts.Moment[1]);
    texts.Moment[2] = data.Translate(235, texts.Moment[2]);
    return texts;
}

ActResult ResetResult(const PassTexts& texts) {
    // A fresh record that counts as passed until a check calls Fail, holding the pass texts.
    ActResult r;
    r.Passed = true;
    r.LoadFactorText = texts.LoadFactor;
    r.AuxCarrierText = texts.AuxCarrier;
    r.StrokeText = texts.Stroke;
    r.PressureText = texts.Pressure;
    r.ForceText[1] = texts.ForceY;
    r.ForceText[2] = texts.ForceZ;
    r.BeltText = texts.Belt;
    r.BrakeText = texts.Brake;
    r.MomentText = texts.Moment;
    return r;
}

void DescribeCandidate(Candidate& candidate) {
    const CatalogActuator& c = candidate.Row;
    ActResult& r = candidate.Result;
    // Example: bore 1.5 in inch units gives the model name, then " 1.5 inch bore", then " with
    // Single Carrier".
    if (candidate.Metric())
        r.DisplayName = c.Model + FormatNumber(InchToMm(c.Bore), " 0.0") + " mm bore";
    else
        r.DisplayName = c.Model + FormatNumber(c.Bore, " 0.0") + " inch bore";
    r.Model = c.Model;
    r.CarrierOption = candidate.Option;
    r.Bore = c.Bore;
    r.TypeCode = c.TypeCode;
    r.TubeSupportCode = c.TubeSupportCode;
    r.DisplayName += candidate.Option == 0 ? " with Single Carrier" : " with Auxiliary Carrier";
}

// Stroke plus the auxiliary carrier distance must not exceed the catalog's maximum; the single
// carrier adds no distance. The stroke is in the application's units, so in metric the inch
// distance and limit are converted to mm. Example: stroke 40, distance 6 and max 45 in inch units
// give 46 > 45, which fails.
void CheckStroke(Candidate& candidate) {
    const CatalogActuator& c = candidate.Row;
    ActResult& r = candidate.Result;
    const float stroke = candidate.State.CurApp.StrokeLength;
    float distance = 0;
    if (candidate.Option == 1) {
        distance = static_cast<float>(AuxiliaryDistance(candidate));
        if (candidate.State.CurApp.UseDefaultDistance)
            r.DefaultCarrierDistance = distance;
    }
    float total = 0;
    float limit = 0;
    if (candidate.Metric()) {
        total = stroke + InchToMm(distance);
        limit = InchToMm(c.MaxStroke);
    } else {
        total = stroke + distance;
        limit = c.MaxStroke;
    }
    if (total > limit) {
        // The number is written as Str() writes it: a blank, or the minus sign, before it.
        r.Fail(Check::Stroke, "Stroke of " + std::string(total < 0 ? "-" : " ") +
                                  ShortestForm(std::fabs(total)) + " is greater than max of " +
                                  FormatNumber(limit, "0.000"));
    } else {
        r.StrokeText = "Passed Max Stroke Test";
    }
}

// Walks the segments from 0 to MotionLast. For each it computes the pressure force on the bore and
// the net force left after the X force, breakaway friction and drag, adjusted by the weight along
// a vertical or inclined stroke. From the net force it gets the acceleration, and for a move the
// brake's deceleration. These feed the element loads, the support count and the motion table.
// After the loop the record is reset to its worst segment.
void CheckProfile(Candidate& candidate) {
    const AppState& state = candidate.State;
    const CatalogActuator& c = candidate.Row;
    ActResult& result = candidate.Result;
    const bool metric = candidate.Metric();

    // The table must be reset before any AddSegmentSteps. The reset also marks the candidate
    // feasible again.
    ResetMotionTable(candidate);
    if (candidate.Option == 1 && !state.CurApp.UseDefaultDistance) {
        const double distance = AuxiliaryDistance(candidate);
        if (distance < c.MinCarrierDistance) {
            result.Fail(Check::AuxCarrier, state.Texts[Msg::CarrierDistanceBelowMinimum]);
        } else {
            result.AuxCarrierText = "Passed minimum distance between carriers";
        }
    }
    const Ratings ratings = CarrierRatings(candidate);
    result.PulleyDiameter = c.PulleyDiameter;
    result.PeakSegment = -1;
    double worst = -1;

    const double boreArea = Pi * (c.Bore / 2.0) * (c.Bore / 2.0);
    // Breakaway is indexed by the carrier option, 0 or 1, and scaled by the bore area.
    const double friction = c.Breakaway[static_cast<size_t>(candidate.Option)] * boreArea;
    double deceleration = 0; // the brake's, kept by the segments after a move
    const int last = state.MotionLast();
    for (int i = 0; i <= last; ++i) {
        const MotionSeg& segment = state.Motions[static_cast<size_t>(i)];
        double weight = 0;
        double stroke = 0;
        double pressure = 0;
        double forceX = 0;
        if (metric) {
            weight = KgToLb(SegmentMass(state, i));
            stroke = MmToInch(state.CurApp.StrokeLength);
            pressure = 0.8 * BarToPsi(segment.PressureAvail) -
                       DynamicPressureLoss(MmToInch(segment.MaxVel), c.Bore);
            forceX = NewtonToLbf(SegmentForceX(state, i));
        } else {
            weight = static_cast<double>(SegmentMass(state, i)) * state.CurUnits.Gravity;
            stroke = state.CurApp.StrokeLength;
            pressure = 0.85 * segment.PressureAvail - DynamicPressureLoss(segment.MaxVel, c.Bore);
            forceX = SegmentForceX(state, i);
        }
        const double pressureForce = boreArea * pressure;
        result.PressureForce = static_cast<float>(pressureForce);

        double net = 0;
        // A dwell only needs the pressure to exceed a positive X force. With no such force its net
        // is 1, just enough to pass the test below.
        if (segment.DwellTime > 0)
            net = forceX > 0 ? pressureForce - forceX : 1;
        else
            net = pressureForce - forceX - friction - c.DragForce;
        const int orientation = state.CurApp.Orientation;
        if (orientation == Orientation::Other || orientation == Orientation::Vertical) {
            const double along = orientation == Orientation::Other
                                     ? weight * std::sin(Radians(state.CurApp.Incline))
                                     : weight;
            const int brakeEnd = state.CurApp.BrakeEndPosition;
            const float distance = segment.MoveDistance;
            // The weight along the stroke is added for brake end 0 with a positive distance or
            // brake end 1 with a negative one, and subtracted in the opposite pairings. A zero
            // distance or any other brake end leaves net unchanged.
            if ((brakeEnd == 0 && distance > 0) || (brakeEnd == 1 && distance < 0))
                net += along;
            else if ((brakeEnd == 1 && distance > 0) || (brakeEnd == 0 && distance < 0))
                net -= along;
        }

        // The moving mass includes belt weight over twice the stroke.
        const double mass = (weight + c.CarrierWeight + c.BeltWeightPerInch * stroke * 2) / 386;
        double acceleration = 0;
        // A net under 1 fails the pressure check and uses a fixed acceleration of 500, so the rest
        // of the pass still runs.
        if (net < 1) {
            result.Fail(Check::Pressure, state.Texts[Msg::PressureForceTooSmall]);
            acceleration = 500;
        } else {
            // Example: net 100 and mass 0.5 give 0.75·100/0.5 = 150.
            acceleration = 0.75 * net / mass;
        }

        // With stopTime = 2E/(F·v) and E = ½mv², v/stopTime reduces to F/m, so m 0.5 and F 10 give
        // 20. A dwell keeps the last move's deceleration. A zero speed gives NaN, which OrZero
        // clears for the loads and AddSegmentSteps marks infeasible.
        if (segment.IsMotion) {
            const double v = metric ? static_cast<double>(MmToInch(segment.MaxVel))
                                    : static_cast<double>(segment.MaxVel);
            const double energy = 0.5 * mass * v * v;
            const double brakeForce = 0.25 * c.BrakeTorque / (c.PulleyDiameter / 2.0);
            result.BrakeForce = static_cast<float>(OrZero(brakeForce));
            const double stopTime = 2 * energy / (brakeForce * v);
            deceleration = v / stopTime;
        }

        // The loads take what can be computed; a move without it fails as infeasible below.
        double accLoads = OrZero(acceleration);
        double decLoads = OrZero(deceleration);
        if (metric) {
            accLoads = InchToMm(static_cast<float>(accLoads));
            decLoads = InchToMm(static_cast<float>(decLoads));
        }
        const SegmentLoads loads = ElementLoads(candidate, segment, accLoads, decLoads);
        // The factor limit is refreshed only when the segment has elements; otherwise the record
        // keeps what it had.
        if (!segment.Loads.empty())
            result.LoadFactorLimit = c.LoadFactorLimit;
        const double combined = CheckSegment(candidate, ratings, loads);

        CountSupports(candidate, i);
        AddSegmentSteps(candidate, i, acceleration, deceleration);

        // Strictly greater keeps the earliest of equal worst segments. worst starts at −1, so a
        // first segment whose factor is 0 or more is recorded.
        if (combined > worst) {
            result.PeakSegment = i;
            candidate.WorkingCopy = result;
            worst = combined;
        }
    }

    // When the worst segment is the last one, the record already holds it and nothing is restored.
    if (result.PeakSegment >= 0 && result.PeakSegment != last) {
        // The record shows its worst segment; what failed anywhere stays failed.
        ActResult restored = candidate.WorkingCopy;
        KeepOutcome(restored, result);
        result = std::move(restored);
    }
    if (!candidate.Feasible)
        result.Fail(Check::Belt, InfeasibleMotionText);
}

// Repeats the force checks on the final record, which may hold the worst segment's values after
// the restore. The texts use lbs or N with one decimal.
void FormatForceTexts(Candidate& candidate) {
    ActResult& r = candidate.Result;
    const AppState& state = candidate.State;
    const bool english = !candidate.Metric();
    const char* a = english ? " lbs > " : " N > ";
    const char* b = english ? " lbs" : " N";
    if (r.Force[2] > r.Rating[4])
        r.Fail(Check::ForceZ, state.Texts[Msg::FailedForceZ] + " " +
                                  FormatNumber(r.Force[2], ".0") + a +
                                  FormatNumber(r.Rating[4], ".0") + b);
    if (r.Force[1] > r.Rating[3])
        r.Fail(Check::ForceY, state.Texts[Msg::FailedForceY] + " " +
                                  FormatNumber(r.Force[1], ".0") + a +
                                  FormatNumber(r.Rating[3], ".0") + b);
}

void CountTNuts(Candidate& candidate) {
    const float stroke = candidate.State.CurApp.StrokeLength;
    const double length = candidate.Metric() ? static_cast<double>(MmToInch(stroke)) : stroke;
    // Example: 50 in gives 6 + 2·floor(26/20) = 8, and 24 in or less gives 4.
    const double nuts = length <= 24 ? 4 : 6 + 2 * std::floor((length - 24) / 20);
    // The stroke is bounded where it is read; the count still never leaves an integer's range.
    candidate.Result.TNutsIncluded =
        std::isfinite(nuts) ? static_cast<int>(std::clamp(nuts, 4.0, 32767.0)) : 4;
}

// Weight per inch of stroke plus the base weight, with 26% more base weight for the auxiliary
// carrier. Example: 0.5 per inch, 60 in and base 10 on the auxiliary carrier give 30 + 10 + 2.6 =
// 42.6.
void ComputeUnitWeight(Candidate& candidate) {
    const CatalogActuator& c = candidate.Row;
    ActResult& r = candidate.Result;
    const float stroke = candidate.State.CurApp.StrokeLength;
    const double length = candidate.Metric() ? static_cast<double>(MmToInch(stroke)) : stroke;
    double weight = static_cast<double>(c.WeightPerInch) * length + c.BaseWeight;
    if (r.CarrierOption == 1)
        weight += 0.26 * c.BaseWeight;
    r.UnitWeight = candidate.Metric() ? static_cast<float>(LbToKg(static_cast<float>(weight)))
                                      : static_cast<float>(weight);
    r.CarrierWeight = c.CarrierWeight;
}

// The order matters. CheckBrakeHeat reads the PressureForce and the table that CheckProfile
// leaves. ComputeBeltSteps reads CarrierWeight from ComputeUnitWeight. CheckBelt reads the
// tensions ComputeBeltSteps stores.
void SizeCandidate(Candidate& candidate) {
    DescribeCandidate(candidate);
    CheckStroke(candidate);
    CheckProfile(candidate);
    FormatForceTexts(candidate);
    CheckBrakeHeat(candidate);
    CountTNuts(candidate);
    ComputeUnitWeight(candidate);
    ComputeBeltSteps(candidate);
    CheckBelt(candidate);
}

int SizeApplication(AppState& state, SVData& data) {
    // A stroke that is zero, negative or NaN clears results and tables and returns the message
    // number; otherwise the function returns 0. Candidates are made with catalog rows as the outer
    // loop and options as the inner loop. StepTableRow ties each result to its motion table by
    // position.
    if (!(state.CurApp.StrokeLength > 0)) {
        state.Results.clear();
        state.MotionTables.clear();
        return Msg::SelectOrientationAndStroke;
    }
    // Size what the user sees: the summaries of a freshly computed profile, in the labels of
    // the application's unit system.
    SetUnitLabels(state);
    RecomputeProfile(state);

    state.Results.clear();
    state.MotionTables.clear();
    data.Sorv_Filter(state);
    const PassTexts passTexts = LoadPassTexts(state, data);
    const PriceBook prices{state.PriceList, state.Settings.Language, data};

    // What the run leaves behind for the last candidate, assigned once at the end.
    std::optional<ActResult> lastWorkingCopy;
    std::optional<int> lastPeakSegment;
    std::vector<PriceLine> lastPriceLines;

    for (size_t row = 0; row < state.Catalog.size(); ++row) {
        for (int option = 0; option <= 1; ++option) {
            // An option is sized only when its Carrier flag is exactly 1.
            if (state.CurApp.Carrier[static_cast<size_t>(option)] != 1)
                continue;
            Candidate candidate(state, state.Catalog[row], option, ResetResult(passTexts));
            ActResult& result = candidate.Result;
            result.CatalogRow = static_cast<int>(row);
            result.StepTableRow = static_cast<int>(state.Results.size());
            SizeCandidate(candidate);

            // Without a worst segment the working copy is the finished record.
            ActResult working = result.PeakSegment >= 0 ? std::move(candidate.WorkingCopy) : result;
            if (result.PeakSegment >= 0)
                lastPeakSegment = result.PeakSegment;
            Order order = BuildOrderString(state.CurApp, result, state.Settings.UnitSystem, prices);
            result.OrderCode = std::move(order.Text);
            result.ListPrice = order.ListPrice;
            working.ListPrice = order.ListPrice;
            lastWorkingCopy = std::move(working);
            lastPriceLines = std::move(order.Lines);

            state.Results.push_back(std::move(candidate.Result));
            state.MotionTables.push_back(std::move(candidate.Table));
        }
    }

    if (lastWorkingCopy) {
        state.ChosenResult = std::move(*lastWorkingCopy);
        state.CurApp.PriceLines = std::move(lastPriceLines);
        state.CurApp.PriceLineLast = LastIndex(state.CurApp.PriceLines);
    }
    if (lastPeakSegment)
        state.CurApp.PeakSegment = *lastPeakSegment;
    return 0;
}

void SortByPrice(AppState& state) {
    // An exchange sort, as the lists have always been ordered: files saved at the results
    // stage select an actuator by its position, so equal prices must come out in the order
    // this sort gives them, not in the order of the run.
    std::vector<ActResult>& results = state.Results;
    // Each pass j swaps any cheaper later result into position j, so position j ends with a
    // minimum of the rest. Example: prices 3, 1, 2 become 1, 3, 2 and then 1, 2, 3.
    for (size_t j = 0; j + 1 < results.size(); ++j)
        for (size_t i = j + 1; i < results.size(); ++i)
            if (results[i].ListPrice < results[j].ListPrice)
                std::swap(results[i], results[j]);
}

void ChooseResult(AppState& state, int index) {
    // index must be a valid position in Results; the record is copied into ChosenResult.
    state.ChosenResult = state.Results[static_cast<size_t>(index)];
    // A profile without segments has no worst one: the application keeps what it had.
    if (state.ChosenResult.PeakSegment >= 0)
        state.CurApp.PeakSegment = state.ChosenResult.PeakSegment;
}

} // namespace sorvantis
