#include "profile/kinematics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numfmt.h"
#include "text/messages.h"

namespace sorvantis {
namespace {

// The dialogs refuse zero speeds, times and distances, but a segment read from a file may hold
// them. Whatever cannot be computed is 0, so such a segment gives zero-length phases instead of
// NaN or infinity.
double Divide(double numerator, double denominator) {
    if (denominator == 0)
        return 0;
    const double quotient = numerator / denominator;
    return std::isfinite(quotient) ? quotient : 0;
}

double Field(float value) {
    return std::isfinite(value) ? value : 0;
}

// Extreme values from a file can leave the range of a single; they are held at its ends rather
// than turning into infinity.
float ToSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

// Half to even, as the profile has always rounded.
double RoundTo3(double value) {
    return std::nearbyint(value * 1000.0) / 1000.0;
}

struct Phases {
    double AccelTime = 0;
    double ConstTime = 0;
    double DecelTime = 0;
    double Speed = 0;         // V, signed like the distance
    double Acceleration = 0;  // signed like the distance
    double AccelDistance = 0; // also the deceleration distance
    double ConstDistance = 0;
};

// The dialog's preview takes the phase times of a constant-speed distance as they come, the
// editor's list takes their magnitudes; `signedTimes` chooses.
Phases SolvePhases(const MotionSeg& seg, double startVelocity, bool signedTimes) {
    const double distance = Field(seg.MoveDistance);
    // Shapes a file may hold beyond the three the dialog offers are trapezoids.
    const int method = seg.Method == 1 || seg.Method == 2 ? seg.Method : 0;
    Phases ph;
    if (seg.ByTime) {
        const double time = Field(seg.MoveTime);
        if (method == 0) {
            ph.AccelTime = ph.ConstTime = time / 3;
        } else if (method == 1) {
            ph.AccelTime = time / 2;
        } else {
            ph.AccelTime = Field(seg.AccDecOrConst);
            ph.ConstTime = time - 2 * ph.AccelTime;
        }
        ph.DecelTime = ph.AccelTime;
        ph.Speed = Divide(distance, time - (ph.AccelTime + ph.DecelTime) * 0.5);
        ph.Acceleration = Divide(ph.Speed, ph.AccelTime);
        // The only place where the start velocity moves the carrier.
        ph.AccelDistance =
            ph.Acceleration * ph.AccelTime * ph.AccelTime / 2 + startVelocity * ph.AccelTime;
        ph.ConstDistance = ph.Speed * ph.ConstTime;
        return ph;
    }

    ph.Speed = Field(seg.MaxVel);
    if (distance < 0 && ph.Speed > 0)
        ph.Speed = -ph.Speed;
    if (method == 2) {
        const double constDistance = Field(seg.AccDecOrConst);
        ph.AccelDistance = (distance - constDistance) / 2;
        ph.AccelTime = Divide(2 * ph.AccelDistance, ph.Speed);
        ph.ConstTime = Divide(constDistance, ph.Speed);
        if (!signedTimes) {
            ph.AccelTime = std::abs(ph.AccelTime);
            ph.ConstTime = std::abs(ph.ConstTime);
        }
        ph.ConstDistance = constDistance;
    } else {
        const double time = Divide((method == 0 ? 1.5 : 2) * distance, ph.Speed);
        ph.AccelTime = method == 0 ? time / 3 : time / 2;
        ph.ConstTime = method == 0 ? time / 3 : 0;
        ph.AccelDistance = ph.Speed * ph.AccelTime * 0.5;
        ph.ConstDistance = ph.Speed * ph.ConstTime;
    }
    ph.DecelTime = ph.AccelTime;
    ph.Acceleration = Divide(ph.Speed * ph.Speed * 0.5, ph.AccelDistance);
    return ph;
}

double StartVelocity(const AppState& state, int index) {
    return index > 0 ? Field(state.Motions[static_cast<size_t>(index - 1)].FinalVelocity) : 0.0;
}

} // namespace

SegmentPreview ComputeSegment(AppState& state, int k) {
    SegmentPreview preview;
    if (k < 0 || k > state.MotionLast() || !state.Motions[static_cast<size_t>(k)].IsMotion)
        return preview;
    MotionSeg& seg = state.Motions[static_cast<size_t>(k)];
    const double u = StartVelocity(state, k);
    const Phases ph = SolvePhases(seg, u, true);

    const double accelEnd = ph.AccelTime;
    const double constEnd = accelEnd + ph.ConstTime;
    const double end = constEnd + ph.DecelTime;
    preview.Curve = {{{0, u},
                      {RoundTo3(accelEnd), ph.Speed},
                      {RoundTo3(constEnd), ph.Speed},
                      {RoundTo3(end), u},
                      {RoundTo3(end), 0}}};
    preview.TotalTime = FormatNumber(end, "####0.00");
    preview.MaxSpeed = FormatNumber(ph.Speed, "###0.00");
    preview.Acceleration = FormatNumber(ph.Acceleration, "###0.00");

    seg.SegAccel = ToSingle(ph.Acceleration);
    seg.MaxVel = ToSingle(ph.Speed); // the sizing reads it for a by-time move too
    seg.FinalVelocity = ToSingle(u);
    return preview;
}

ProfileCheck RecomputeProfile(AppState& state) {
    ProfileCheck check;
    AppInfo& app = state.CurApp;
    MotionTable& points = state.ProfilePoints;
    app.StrokeUsed = 0;
    // The origin stays even without segments: the dialogs read where the profile ends from the
    // last point.
    points.Time.assign(1, 0.0f);
    points.Speed.assign(1, 0.0f);
    points.SegIndex.assign(1, -1);
    points.Dist.assign(1, 0.0f);
    if (state.Motions.empty())
        return check;

    double time = 0;
    double position = 0;
    double peakSpeed = 0;
    const auto append = [&](int segment, double acceleration, double phaseTime, double distance,
                            double velocity) {
        time += phaseTime;
        position += distance;
        const float previousSpeed = points.Speed.back();
        const float speed = ToSingle(velocity);
        points.Time.push_back(ToSingle(time));
        points.Speed.push_back(speed);
        points.SegIndex.push_back(segment);
        points.Dist.push_back(ToSingle(position));
        peakSpeed = std::max(peakSpeed, std::abs(velocity));

        // The stroke is compared as the single it is stored in, so a move of exactly the stroke
        // length stays inside whatever its binary form.
        const double rounded = RoundTo3(position);
        const bool outside = rounded < 0 || ToSingle(rounded) > app.StrokeLength;
        const bool reversed = (speed > 0 && previousSpeed < 0) || (speed < 0 && previousSpeed > 0);
        if (outside && !check.StrokeExceeded) {
            check.StrokeExceeded = true;
            check.Messages.push_back(state.Texts[Msg::ExceedingStroke] + std::to_string(segment));
        }
        if (reversed && !check.VelocityReversed) {
            check.VelocityReversed = true;
            check.Messages.push_back(state.Texts[Msg::VelocityReversed] + std::to_string(segment));
        }
        check.Rows.push_back({segment, acceleration, phaseTime, distance, time, position, velocity,
                              outside || reversed});
    };

    for (int i = 0; i <= state.MotionLast(); ++i) {
        MotionSeg& seg = state.Motions[static_cast<size_t>(i)];
        if (seg.IsMotion) {
            const double u = StartVelocity(state, i);
            const Phases ph = SolvePhases(seg, u, false);
            const double magnitude = std::abs(ph.Acceleration);
            seg.SegAccel = ToSingle(magnitude);
            append(i, magnitude, ph.AccelTime, ph.AccelDistance, ph.Speed);
            if (ph.ConstTime > 0)
                append(i, 0, ph.ConstTime, ph.ConstDistance, ph.Speed);
            append(i, -magnitude, ph.DecelTime, ph.AccelDistance, u);
        } else {
            append(i, Field(seg.SegAccel), Field(seg.DwellTime), Field(seg.SegDistance),
                   Field(seg.FinalVelocity));
        }
        app.StrokeUsed = std::max(app.StrokeUsed, ToSingle(std::abs(position)));
    }
    app.PeakSpeed = ToSingle(peakSpeed);
    app.TotalCycleTime = ToSingle(time);
    return check;
}

std::vector<int> ValidateProfileFields(const ProfileFields& fields, bool onDone) {
    std::vector<int> messages;
    if (fields.MoveDistance == 0) {
        messages.push_back(Msg::ZeroMoveDistance);
    } else if (fields.ByTime) {
        if (fields.MoveTime == 0)
            messages.push_back(Msg::ZeroMoveTime);
        // Accelerating and decelerating for as long as the move takes, or longer, leaves no
        // time to run at speed: the move would cover another distance.
        if (fields.Method == 2 &&
            (fields.AccDecOrConst == 0 || 2 * fields.AccDecOrConst >= fields.MoveTime))
            messages.push_back(Msg::BadAccelerationTime);
    } else {
        if (fields.MaxVel == 0)
            messages.push_back(Msg::ZeroMaximumVelocity);
        // The texts, not the values, are compared: "12" and "12.000" pass.
        if (fields.Method == 2 &&
            (fields.AccDecOrConst == 0 || fields.AccDecOrConstText == fields.MoveDistanceText))
            messages.push_back(Msg::BadConstantSpeedDistance);
    }
    if (onDone && fields.PressureAvail <= 0)
        messages.push_back(Msg::NoPressure);
    return messages;
}

int ValidateDwellTime(double dwellTime) {
    return dwellTime <= 0 ? Msg::DwellOfZero : 0;
}

bool DwellMayFollow(const AppState& state, int editedIndex) {
    const int before =
        editedIndex < 0 ? state.MotionLast() : std::min(editedIndex - 1, state.MotionLast());
    return before < 0 || state.Motions[static_cast<size_t>(before)].FinalVelocity == 0;
}

} // namespace sorvantis
