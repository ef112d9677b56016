/*
 * Tests the motion profile: RecomputeProfile turns the segments in AppState.Motions into a point
 * table of time, speed, distance and segment index, and returns a ProfileCheck of rows, error
 * marks and messages, while also updating the application's stroke used, peak speed and cycle
 * time. ComputeSegment previews one segment as a five-point curve with formatted read-outs and
 * stores its derived speed and acceleration. ValidateProfileFields, ValidateDwellTime and
 * DwellMayFollow check input before it becomes a segment. The helpers build moves by speed or by
 * time, dwells, and non-motion segments that move, and the expected numbers are worked by hand
 * from each shape.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/numfmt.h"
#include "profile/kinematics.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;

namespace {

// The point table holds floats, so hand-worked values are compared within this margin.
constexpr double Tolerance = 1e-4;

// Method 0 is the trapezoid, 1 the triangle and 2 the shape that reads AccDecOrConst, as the shape
// tests below show; by speed that field is the constant-speed distance.
MotionSeg BySpeed(float distance, float speed, int method = 0, float constDistance = 0) {
    MotionSeg seg;
    seg.IsMotion = true;
    seg.Method = method;
    seg.MoveDistance = distance;
    seg.MaxVel = speed;
    seg.AccDecOrConst = constDistance;
    return seg;
}

MotionSeg ByTime(float distance, float time, int method = 0, float accelTime = 0) {
    // By time, AccDecOrConst carries the accel/decel time instead.
    MotionSeg seg = BySpeed(distance, 5, method, accelTime); // 5: what a new segment holds
    seg.ByTime = true;
    seg.MoveTime = time;
    return seg;
}

MotionSeg Dwell(float time) {
    MotionSeg seg;
    seg.AccDecOrConst = 2;
    seg.DwellTime = time;
    return seg;
}

// A non-motion segment that moves and ends at a speed, as a file may hold one.
MotionSeg Single(float time, float distance, float finalVelocity, float accel = 0) {
    // Starts from a dwell so the segment is not a motion, then gives it a distance, a final speed
    // and an acceleration.
    MotionSeg seg = Dwell(time);
    seg.SegDistance = distance;
    seg.FinalVelocity = finalVelocity;
    seg.SegAccel = accel;
    return seg;
}

AppState StateWith(float stroke, std::vector<MotionSeg> motions) {
    AppState state;
    SVData data("/nonexistent", "");
    // Loads the texts into state.Texts, which later messages such as Texts[45] are built from.
    LoadLanguages(state, data);
    state.CurApp.StrokeLength = stroke;
    state.Motions = std::move(motions);
    return state;
}

struct Point {
    double Time;
    double Speed;
    double Dist;
};

// Checks the points after the origin, which is always (0, 0, 0).
void ExpectPoints(const MotionTable& table, const std::vector<Point>& expected) {
    // The origin is point 0, so three expected points give a last index of 3.
    ASSERT_EQ(table.LastPoint(), static_cast<int>(expected.size()));
    EXPECT_EQ(table.Time[0], 0.0f);
    EXPECT_EQ(table.Speed[0], 0.0f);
    EXPECT_EQ(table.Dist[0], 0.0f);
    // The origin belongs to no segment, hence index -1.
    EXPECT_EQ(table.SegIndex[0], -1);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_NEAR(table.Time[i + 1], expected[i].Time, Tolerance);
        EXPECT_NEAR(table.Speed[i + 1], expected[i].Speed, Tolerance);
        EXPECT_NEAR(table.Dist[i + 1], expected[i].Dist, Tolerance);
    }
}

std::vector<bool> ErrorMarks(const ProfileCheck& check) {
    std::vector<bool> marks;
    for (const ProfileRow& row : check.Rows)
        marks.push_back(row.Error);
    return marks;
}

} // namespace

TEST(ProfileKinematics, TrapezoidBySpeedAndByTimeGiveTheSamePoints) {
    // A trapezoid splits the time into thirds: by speed, 12 at 6 takes 1 s to accelerate over 3, 1
    // s cruising over 6 and 1 s braking over 3; by time, 3 s gives peak 12 / 2 = 6.
    for (const MotionSeg& move : {BySpeed(12, 6), ByTime(12, 3)}) {
        SCOPED_TRACE(move.ByTime ? "by time" : "by speed");
        AppState state = StateWith(12, {move}); // ends exactly at the stroke: allowed
        // Stale values, which the recompute must replace.
        state.ProfilePoints.Time = {9, 9, 9, 9, 9, 9};
        const ProfileCheck check = RecomputeProfile(state);

        ExpectPoints(state.ProfilePoints, {{1, 6, 3}, {2, 6, 9}, {3, 0, 12}});
        EXPECT_EQ(state.ProfilePoints.SegIndex, (std::vector<int>{-1, 0, 0, 0}));
        ASSERT_EQ(check.Rows.size(), 3u);
        const double accelerations[] = {6, 0, -6};
        const double distances[] = {3, 6, 3};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(check.Rows[i].Acceleration, accelerations[i], Tolerance);
            EXPECT_NEAR(check.Rows[i].PhaseTime, 1, Tolerance);
            EXPECT_NEAR(check.Rows[i].Distance, distances[i], Tolerance);
            EXPECT_FALSE(check.Rows[i].Error);
        }
        EXPECT_TRUE(check.Messages.empty());
        EXPECT_FLOAT_EQ(state.Motions[0].SegAccel, 6);
        EXPECT_FLOAT_EQ(state.CurApp.StrokeUsed, 12);
        EXPECT_FLOAT_EQ(state.CurApp.PeakSpeed, 6);
        EXPECT_FLOAT_EQ(state.CurApp.TotalCycleTime, 3);
    }
}

TEST(ProfileKinematics, ShapesGiveTheirPoints) {
    // Triangle: 12 at a peak of 6 takes 2 * 12 / 6 = 4 s. Constant-speed 8: the other 4 splits
    // into 2 each at mean speed 3, taking 2/3 s. Accel time 0.5 in 3 s: peak 12 / 2.5 = 4.8,
    // covering 1.2 while accelerating. Constant-speed 16: each ramp covers (12 - 16) / 2 = -2 in
    // 2/3 s, giving 2/3 + 16/6 + 2/3 = 4 s.
    const struct {
        const char* Name;
        MotionSeg Move;
        std::vector<Point> Points;
    } cases[] = {
        // No constant-speed phase, so no point for it.
        {"triangle by speed", BySpeed(12, 6, 1), {{2, 6, 6}, {4, 0, 12}}},
        {"triangle by time", ByTime(12, 4, 1), {{2, 6, 6}, {4, 0, 12}}},
        {"constant-speed distance",
         BySpeed(12, 6, 2, 8),
         {{2 / 3.0, 6, 2}, {2, 6, 10}, {8 / 3.0, 0, 12}}},
        {"accel/decel time",
         ByTime(12, 3, 2, 0.5f),
         {{0.5, 4.8, 1.2}, {2.5, 4.8, 10.8}, {3, 0, 12}}},
        {"reverse by time", ByTime(-12, 3), {{1, -6, -3}, {2, -6, -9}, {3, 0, -12}}},
        // A reverse move whose speed was stored without its sign still runs backwards.
        {"reverse by speed, unsigned speed",
         BySpeed(-12, 6),
         {{1, -6, -3}, {2, -6, -9}, {3, 0, -12}}},
        // Only a file can hold this; the list takes the phase times as magnitudes.
        {"constant-speed distance longer than the move",
         BySpeed(12, 6, 2, 16),
         {{2 / 3.0, 6, -2}, {10 / 3.0, 6, 14}, {4, 0, 12}}},
        {"unknown shape is a trapezoid", BySpeed(12, 6, 7), {{1, 6, 3}, {2, 6, 9}, {3, 0, 12}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        AppState state = StateWith(100, {c.Move});
        RecomputeProfile(state);
        ExpectPoints(state.ProfilePoints, c.Points);
        // The stored acceleration is non-negative for every shape, including the reverse moves.
        EXPECT_GE(state.Motions[0].SegAccel, 0.0f);
    }
}

TEST(ProfileKinematics, ReverseMoveFromTheOriginLeavesTheStrokeOnEveryRow) {
    // From the origin the carrier goes to -12, below zero, so all three rows of the move are
    // outside the stroke and one message names segment 0.
    AppState state = StateWith(20, {BySpeed(-12, -6)});
    const ProfileCheck check = RecomputeProfile(state);

    ExpectPoints(state.ProfilePoints, {{1, -6, -3}, {2, -6, -9}, {3, 0, -12}});
    EXPECT_EQ(ErrorMarks(check), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(check.Messages, std::vector<std::string>{"Exceeding Stroke on Motion0"});
    EXPECT_TRUE(check.StrokeExceeded);
    EXPECT_FALSE(check.VelocityReversed);
    EXPECT_FLOAT_EQ(state.Motions[0].SegAccel, 6); // the magnitude
    EXPECT_FLOAT_EQ(state.CurApp.StrokeUsed, 12);
    EXPECT_FLOAT_EQ(state.CurApp.PeakSpeed, 6);
}

TEST(ProfileKinematics, DwellAfterAMoveAddsOnePointInPlace) {
    AppState state = StateWith(12, {BySpeed(12, 6), Dwell(2)});
    const ProfileCheck check = RecomputeProfile(state);

    // The dwell repeats the last position at 3 + 2 = 5 s.
    ExpectPoints(state.ProfilePoints, {{1, 6, 3}, {2, 6, 9}, {3, 0, 12}, {5, 0, 12}});
    EXPECT_EQ(state.ProfilePoints.SegIndex.back(), 1);
    const ProfileRow& dwell = check.Rows.back();
    EXPECT_EQ(dwell.SegIndex, 1);
    EXPECT_EQ(dwell.PhaseTime, 2);
    EXPECT_EQ(dwell.Distance, 0);
    EXPECT_EQ(dwell.Acceleration, 0);
    EXPECT_TRUE(check.Messages.empty());
    EXPECT_FLOAT_EQ(state.CurApp.TotalCycleTime, 5);
}

TEST(ProfileKinematics, TwoSegmentsBeyondTheStrokeGiveOneMessage) {
    // With a stroke of 10 the first move leaves it only on its braking row (12), and the second
    // move (12 to 15) is outside on all three rows, yet only the first segment is reported.
    AppState state = StateWith(10, {BySpeed(12, 6), BySpeed(3, 6)});
    const ProfileCheck check = RecomputeProfile(state);

    EXPECT_EQ(ErrorMarks(check), (std::vector<bool>{false, false, true, true, true, true}));
    EXPECT_EQ(check.Messages, std::vector<std::string>{"Exceeding Stroke on Motion0"});
    EXPECT_FLOAT_EQ(state.CurApp.StrokeUsed, 15);
}

TEST(ProfileKinematics, StrokeCheckOnThePositionRoundedToThreeDecimals) {
    const struct {
        float Stroke;
        float Position;
        bool Outside;
    } cases[] = {
        {12, 12, false},
        {12, 12.0004f, false}, // rounds to the stroke
        {12, 12.0006f, true},
        {10.2f, 10.2f, false},      // a stroke with no exact binary form
        {12.062f, 12.0625f, false}, // half to even: down
        {12.187f, 12.1875f, true},  // half to even: up
        {12, -0.0004f, false},
        {12, -0.0006f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Position << " on a stroke of " << c.Stroke);
        AppState state = StateWith(c.Stroke, {Single(1, c.Position, 0)});
        const ProfileCheck check = RecomputeProfile(state);
        EXPECT_EQ(check.Rows.at(0).Error, c.Outside);
        EXPECT_EQ(check.StrokeExceeded, c.Outside);
        EXPECT_EQ(check.Messages.size(), c.Outside ? 1u : 0u);
    }
}

TEST(ProfileKinematics, VelocityReversalMarksEachOffendingRowAndReportsOnce) {
    // The single segment ends at +3; the reverse move then starts from +3 and returns to it.
    AppState state = StateWith(10, {Single(1, 2, 3, 4), BySpeed(-1, -6)});
    const ProfileCheck check = RecomputeProfile(state);

    ExpectPoints(state.ProfilePoints,
                 {{1, 3, 2}, {1 + 1 / 12.0, -6, 1.75}, {1 + 1 / 6.0, -6, 1.25}, {1.25, 3, 1}});
    EXPECT_EQ(ErrorMarks(check), (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(check.VelocityReversed);
    EXPECT_FALSE(check.StrokeExceeded);
    ASSERT_EQ(check.Messages.size(), 1u);
    EXPECT_EQ(check.Messages[0], state.Texts[45] + "1");
    // A non-motion segment keeps and shows its own acceleration.
    EXPECT_EQ(check.Rows[0].Acceleration, 4);
    EXPECT_EQ(state.Motions[0].SegAccel, 4.0f);
}

TEST(ProfileKinematics, StartVelocityAddsDistanceOnlyByTime) {
    const struct {
        MotionSeg Move;
        std::array<double, 3> Positions;
    } cases[] = {
        // u·ta = 0.25 more in acceleration and, as dD = dA, in deceleration too.
        {ByTime(1, 0.25f), {2.5, 3, 3.5}},
        {BySpeed(1, 6), {2.25, 2.75, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Move.ByTime ? "by time" : "by speed");
        // The single segment leaves the carrier at 2, moving at 3.
        AppState state = StateWith(10, {Single(1, 2, 3), c.Move});
        RecomputeProfile(state);
        ExpectPoints(state.ProfilePoints, {{1, 3, 2},
                                           {1 + 1 / 12.0, 6, c.Positions[0]},
                                           {1 + 1 / 6.0, 6, c.Positions[1]},
                                           {1.25, 3, c.Positions[2]}});
    }
}

TEST(ProfileKinematics, MessagesComeInTheOrderFound) {
    // The reversal comes on segment 1, the stroke is left only on segment 2.
    AppState state = StateWith(10, {Single(1, 2, 3), BySpeed(-1.5f, -6), BySpeed(-3, -6)});
    const ProfileCheck check = RecomputeProfile(state);
    EXPECT_EQ(check.Messages,
              (std::vector<std::string>{state.Texts[45] + "1", "Exceeding Stroke on Motion2"}));
}

TEST(ProfileKinematics, EmptyProfileKeepsOnlyTheOrigin) {
    AppState state = StateWith(10, {});
    // Stale points and totals, to show which ones an empty profile resets.
    state.ProfilePoints.Time = {0, 1, 2};
    state.ProfilePoints.Speed = {0, 1, 0};
    state.ProfilePoints.SegIndex = {-1, 0, 0};
    state.ProfilePoints.Dist = {0, 1, 2};
    state.CurApp.StrokeUsed = 2;
    state.CurApp.PeakSpeed = 7;
    state.CurApp.TotalCycleTime = 9;
    const ProfileCheck check = RecomputeProfile(state);

    ExpectPoints(state.ProfilePoints, {});
    EXPECT_TRUE(check.Rows.empty());
    EXPECT_TRUE(check.Messages.empty());
    // Stroke used is reset, while peak speed and cycle time keep their old values.
    EXPECT_EQ(state.CurApp.StrokeUsed, 0);
    EXPECT_EQ(state.CurApp.PeakSpeed, 7);
    EXPECT_EQ(state.CurApp.TotalCycleTime, 9);
}

TEST(ProfileKinematics, ComputeSegmentPreviewAndReadOuts) {
    const struct {
        const char* Name;
        std::vector<MotionSeg> Motions;
        std::array<std::array<double, 2>, 5> Curve;
        const char* TotalTime;
        const char* MaxSpeed;
        const char* Acceleration;
        float StartVelocity;
    } cases[] = {
        {"trapezoid by time",
         {ByTime(12, 3)},
         {{{0, 0}, {1, 6}, {2, 6}, {3, 0}, {3, 0}}},
         "3.00",
         "6.00",
         "6.00",
         0},
        // Signed acceleration; the phase times stay positive without taking magnitudes.
        {"reverse constant-speed distance",
         {BySpeed(-12, -6, 2, -8)},
         {{{0, 0}, {0.667, -6}, {2, -6}, {2.667, 0}, {2.667, 0}}},
         "2.67",
         "-6.00",
         "-9.00",
         0},
        // Unlike the list, the preview keeps the signs of the phase times.
        {"constant-speed distance longer than the move",
         {BySpeed(12, 6, 2, 16)},
         {{{0, 0}, {-0.667, 6}, {2, 6}, {1.333, 0}, {1.333, 0}}},
         "1.33",
         "6.00",
         "-9.00",
         0},
        {"after a segment ending at speed",
         {Single(1, 2, 3), BySpeed(12, 6)},
         {{{0, 3}, {1, 6}, {2, 6}, {3, 3}, {3, 0}}},
         "3.00",
         "6.00",
         "6.00",
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        AppState state = StateWith(100, c.Motions);
        // The preview is always of the last segment.
        const int k = state.MotionLast();
        const SegmentPreview preview = ComputeSegment(state, k);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_DOUBLE_EQ(preview.Curve[i][0], c.Curve[i][0]) << "time " << i;
            EXPECT_NEAR(preview.Curve[i][1], c.Curve[i][1], Tolerance) << "velocity " << i;
        }
        EXPECT_EQ(preview.TotalTime, c.TotalTime);
        EXPECT_EQ(preview.MaxSpeed, c.MaxSpeed);
        EXPECT_EQ(preview.Acceleration, c.Acceleration);
        const MotionSeg& seg = state.Motions[static_cast<size_t>(k)];
        EXPECT_EQ(FormatNumber(seg.MaxVel, "###0.00"), c.MaxSpeed);
        EXPECT_EQ(FormatNumber(seg.SegAccel, "###0.00"), c.Acceleration);
        // The previewed segment's final velocity equals the speed it started at: 0 from rest, 3
        // after the segment ending at 3.
        EXPECT_EQ(seg.FinalVelocity, c.StartVelocity);
    }
}

TEST(ProfileKinematics, ComputeSegmentLeavesADwellAlone) {
    AppState state = StateWith(100, {Single(2, 0, 0, 4)});
    const SegmentPreview preview = ComputeSegment(state, 0);
    EXPECT_TRUE(preview.TotalTime.empty());
    EXPECT_EQ(state.Motions[0].SegAccel, 4.0f);
    // An index past the last segment gives an empty preview too.
    EXPECT_TRUE(ComputeSegment(state, 1).TotalTime.empty());
}

// Segments a file may hold although the dialogs refuse them: they must neither stop the
// program nor bring NaN or infinity into the profile.
TEST(ProfileKinematics, DegenerateSegmentsStayFinite) {
    constexpr float Largest = std::numeric_limits<float>::max();
    const struct {
        const char* Name;
        MotionSeg Move;
        double MoveTime;
        double MaxVel;
    } cases[] = {
        {"zero speed, trapezoid", BySpeed(12, 0), 0, 0},
        {"zero speed, triangle", BySpeed(12, 0, 1), 0, 0},
        {"zero speed, constant-speed distance", BySpeed(12, 0, 2, 4), 0, 0},
        {"zero time, trapezoid", ByTime(12, 0), 0, 0},
        {"zero time, triangle", ByTime(12, 0, 1), 0, 0},
        {"zero time, accel/decel time", ByTime(12, 0, 2, 0), 0, 0},
        {"zero accel/decel time", ByTime(12, 3, 2, 0), 3, 4},
        {"zero distance by speed", BySpeed(0, 6), 0, 6},
        {"zero distance by time", ByTime(0, 3), 3, 0},
        {"constant-speed distance is the whole move", BySpeed(12, 6, 2, 12), 2, 6},
        {"time too short for a single", ByTime(12, 1e-40f), 1e-40, Largest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A normal move follows, to show the profile goes on past the odd segment.
        AppState state = StateWith(1000, {c.Move, BySpeed(12, 6)});
        const SegmentPreview preview = ComputeSegment(state, 0);
        const ProfileCheck check = RecomputeProfile(state);

        for (const auto& point : preview.Curve)
            EXPECT_TRUE(std::isfinite(point[0]) && std::isfinite(point[1]));
        for (const std::string& text : {preview.TotalTime, preview.MaxSpeed, preview.Acceleration})
            EXPECT_EQ(text.find_first_of("ni"), std::string::npos) << text; // no nan, no inf
        const MotionSeg& seg = state.Motions[0];
        EXPECT_FLOAT_EQ(seg.MaxVel, static_cast<float>(c.MaxVel));
        EXPECT_TRUE(std::isfinite(seg.SegAccel));
        const MotionTable& points = state.ProfilePoints;
        for (int i = 0; i <= points.LastPoint(); ++i) {
            EXPECT_TRUE(std::isfinite(points.Time[i]) && std::isfinite(points.Speed[i]) &&
                        std::isfinite(points.Dist[i]))
                << "point " << i;
        }
        for (const ProfileRow& row : check.Rows) {
            EXPECT_TRUE(std::isfinite(row.Acceleration) && std::isfinite(row.PhaseTime) &&
                        std::isfinite(row.Distance) && std::isfinite(row.AbsTime) &&
                        std::isfinite(row.AbsPosition) && std::isfinite(row.Velocity));
        }
        EXPECT_NEAR(state.CurApp.TotalCycleTime, c.MoveTime + 3, Tolerance);
        EXPECT_TRUE(std::isfinite(state.CurApp.PeakSpeed));
        EXPECT_TRUE(std::isfinite(state.CurApp.StrokeUsed));
    }
}

// The numbers are text indices, returned in the order the rules run, so every failing rule shows
// and none stops the others, except where noted.
TEST(ProfileValidation, RulesInOrderEveryFailureReported) {
    const auto bySpeed = [] {
        ProfileFields f;
        f.MoveDistance = 12;
        f.MoveDistanceText = "12.000";
        f.MaxVel = 6;
        f.PressureAvail = 80;
        return f;
    };
    const auto byTime = [&] {
        ProfileFields f = bySpeed();
        f.ByTime = true;
        f.MoveTime = 3;
        return f;
    };
    const struct {
        const char* Name;
        ProfileFields Fields;
        bool OnDone;
        std::vector<int> Messages;
    } cases[] = {
        {"valid by speed", bySpeed(), true, {}},
        {"valid by time", byTime(), true, {}},
        {"zero distance skips the rest",
         [&] {
             ProfileFields f = byTime();
             f.MoveDistance = 0;
             f.MoveTime = 0;
             f.PressureAvail = 0;
             return f;
         }(),
         true,
         {56, 64}},
        {"pressure only on Done",
         [&] {
             ProfileFields f = bySpeed();
             f.PressureAvail = 0;
             return f;
         }(),
         false,
         {}},
        {"zero time and zero accel time",
         [&] {
             ProfileFields f = byTime();
             f.MoveTime = 0;
             f.Method = 2;
             f.PressureAvail = -1;
             return f;
         }(),
         true,
         {57, 58, 64}},
        {"accel and decel fill the move",
         [&] {
             ProfileFields f = byTime();
             f.Method = 2;
             f.AccDecOrConst = 1.5;
             return f;
         }(),
         true,
         {58}},
        {"accel and decel longer than the move",
         [&] {
             ProfileFields f = byTime();
             f.Method = 2;
             f.AccDecOrConst = 1.6;
             return f;
         }(),
         true,
         {58}},
        {"accel time only read for its shape",
         [&] {
             ProfileFields f = byTime();
             f.Method = 1;
             return f;
         }(),
         true,
         {}},
        {"zero speed and zero constant-speed distance",
         [&] {
             ProfileFields f = bySpeed();
             f.MaxVel = 0;
             f.Method = 2;
             f.AccDecOrConstText = "0.000";
             return f;
         }(),
         false,
         {59, 60}},
        {"constant-speed distance typed as the move distance",
         [&] {
             ProfileFields f = bySpeed();
             f.Method = 2;
             f.AccDecOrConst = 12;
             f.AccDecOrConstText = "12.000";
             return f;
         }(),
         true,
         {60}},
        {"same value typed differently passes",
         [&] {
             ProfileFields f = bySpeed();
             f.Method = 2;
             f.AccDecOrConst = 12;
             f.AccDecOrConstText = "12";
             return f;
         }(),
         true,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ValidateProfileFields(c.Fields, c.OnDone), c.Messages);
    }
}

TEST(ProfileValidation, DwellTimeMustBePositive) {
    // Zero and negative dwell times give index 35; 0 means no message.
    EXPECT_EQ(ValidateDwellTime(0), 35);
    EXPECT_EQ(ValidateDwellTime(-1), 35);
    EXPECT_EQ(ValidateDwellTime(0.001), 0);
}

TEST(ProfileValidation, DwellOnlyAfterASegmentEndingAtRest) {
    // -1 checks after the last segment, and an empty profile always allows a dwell; any other
    // index checks the segment before it.
    EXPECT_TRUE(DwellMayFollow(StateWith(10, {}), -1));
    const AppState state =
        StateWith(10, {Single(1, 1, 3), BySpeed(2, 6), Dwell(1), Single(1, 1, -2)});
    EXPECT_FALSE(DwellMayFollow(state, -1)); // the last segment ends at -2
    EXPECT_TRUE(DwellMayFollow(state, 0));   // nothing before the first
    EXPECT_FALSE(DwellMayFollow(state, 1));  // the segment before ends at 3
    EXPECT_TRUE(DwellMayFollow(state, 2));
}
