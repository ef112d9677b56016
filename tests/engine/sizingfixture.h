// What the sizing tests build their applications from: a new application in a unit system,
// loads, forces, moves and dwells, and a sizing run against the one-row fixture catalog
// (tests/fixtures/catalog; its figures are listed at the top of sizing_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/appfile.h"
#include "core/units.h"
#include "sizing/sizing.h"
#include "text/svdata.h"
#include "text/texts.h"

namespace sorvantis::testing {

inline constexpr double Tolerance = 1e-5; // relative

inline void ExpectNear(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * Tolerance + 1e-6) << what;
}

// A new application, Horizontal Up, with the English texts and the unit labels.
inline AppState NewState(UnitSystem units) {
    AppState state;
    state.Settings.UnitSystem = units;
    SVData english("/nonexistent/MultiLang.db", "");
    LoadLanguages(state, english);
    NewApplication(state);
    SetUnitLabels(state);
    state.CurApp.Orientation = Orientation::HorizontalUp;
    return state;
}
inline AppState NewState(bool metric) {
    return NewState(metric ? UnitSystem::Metric : UnitSystem::English);
}

inline LoadForce Load(float weight, std::array<float, 3> centre, float percent = 100) {
    LoadForce e;
    e.IsLoad = true;
    e.Load = weight;
    e.Centre = centre;
    e.PercentLoad = percent;
    return e;
}

inline LoadForce Force(std::array<float, 3> force) {
    LoadForce e;
    e.Force = force;
    return e;
}

// A move by speed; the speed is signed like the distance, as the profile dialog stores it.
inline MotionSeg Move(float distance, float speed, float pressure, std::vector<LoadForce> loads) {
    MotionSeg s;
    s.IsMotion = true;
    s.MoveDistance = distance;
    s.MaxVel = speed;
    s.PressureAvail = pressure;
    s.Loads = std::move(loads);
    return s;
}

// A trapezoid by time, with the speed the profile dialog stores for it (1.5 * distance / time).
inline MotionSeg MoveInTime(float distance, float time, float pressure,
                            std::vector<LoadForce> loads) {
    MotionSeg s = Move(distance, 1.5f * distance / time, pressure, std::move(loads));
    s.ByTime = true;
    s.MoveTime = time;
    return s;
}

inline MotionSeg Dwell(float time, float pressure, std::vector<LoadForce> loads) {
    MotionSeg s;
    s.DwellTime = time;
    s.AccDecOrConst = 2;
    s.PressureAvail = pressure;
    s.Loads = std::move(loads);
    return s;
}

inline void Size(AppState& state, const std::string& catalog = SORVANTIS_FIXTURE_CATALOG) {
    SVData data("/nonexistent/MultiLang.db", catalog);
    ASSERT_EQ(SizeApplication(state, data), 0);
}

} // namespace sorvantis::testing
