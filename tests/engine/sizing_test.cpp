// The sizing run against a one-row catalog (tests/fixtures/catalog), candidates worked out by
// hand. The fixture actuator SVT10: bore 2 in (area 3.14159 in^2), ratings Mx 100, My 200,
// Mz 150 lbf*in, Fy 300, Fz 400 lbf, load factor limit 1.5, carrier 2 lb, 0.5 lb/in + 10 lb,
// tube inertia 0.1, minimum carrier distance 6 in, breakaway 5 / 8, max stroke 100 in, brake
// dissipation 100 W, brake torque 40 lbf*in, inertias 0.5 + 0.5, drive torque 1, belt
// 0.01 lb/in, pulley 2 in, belt speed 50 in/s, drag 2 lbf, thrust capacity 140 - 2x capped at
// 150, drive ratio 1.
#include <gtest/gtest.h>

#include <cmath>

#include "core/appfile.h"
#include "core/fileio.h"
#include "core/units.h"
#include "sizing/beltchecks.h"
#include "sizing/sizing.h"
#include "sizingfixture.h"
#include "text/messages.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;
using namespace sorvantis::testing;

namespace {

// English: 24 in stroke; a 12 in move at 10 in/s and 80 psi with 20 lb at (1, 0.5, 2), then a
// 1 s dwell with the same load.
AppState PickAndPlace() {
    AppState state = NewState(UnitSystem::English);
    state.CurApp.StrokeLength = 24;
    const LoadForce part = Load(20, {1, 0.5f, 2});
    state.Motions = {Move(12, 10, 80, {part}), Dwell(1, 80, {part})};
    return state;
}

} // namespace

TEST(Sizing, EnglishCandidateWorkedByHand) {
    AppState state = PickAndPlace();
    Size(state);
    ASSERT_EQ(state.LastResult(), 0);
    const ActResult& r = state.Results[0];

    EXPECT_EQ(r.DisplayName, "SVT10 2.0 inch bore with Single Carrier");
    // Pressure: loss 0.006 * (1.2 * 10)^1.5 = 0.2494153; Peff = 0.85 * 80 - 0.2494153 =
    // 67.7505847; Fp = 3.14159 * 67.7505847 = 212.844559.
    ExpectNear(r.PressureForce, 212.844559, "pressure force");
    // Moving mass: W = (20 / 386) * 386.4 = 20.0207253; m = (W + 2 + 0.01 * 24 * 2) / 386 =
    // 0.0582920344. Net = 212.844559 - 5 * 3.14159 - 2 = 195.136609; Acc = 0.75 * Net / m =
    // 2510.67677 in/s^2. Brake force Q = 0.25 * 40 / 1 = 10; Dec = Q / m = 171.550026 in/s^2.
    ExpectNear(r.BrakeForce, 10, "brake force");
    // Moments of the move: Fa = 2510.67677 * 20 / 386.4 = 129.952214, Fd = 8.87940091;
    // Mx = 2 * 0 - 0.5 * 20 = -10; My = 0 - 1 * 20 + max(2 * Fa, 2 * Fd) = 239.904428;
    // Mz = 0 - 0 + max(0.5 * Fa, 0.5 * Fd) = 64.9761070.
    ExpectNear(r.Moment[0], 10, "Mx");
    ExpectNear(r.Moment[1], 239.904428, "My");
    ExpectNear(r.Moment[2], 64.9761070, "Mz");
    EXPECT_EQ(r.Rating, (std::array<float, 5>{100, 200, 150, 300, 400}));
    EXPECT_EQ(r.Force, (std::array<float, 3>{0, 0, 20}));
    EXPECT_EQ(r.MomentText[1], " Failed Moment in Y  239.9 lbin > 200.0 lbin");
    EXPECT_EQ(r.MomentText[0], "Passed Moment in X");
    // Lf = 20 / 400 = 0.05; Mf = 64.976107 / 150 + 239.904434 / 200 + 10 / 100 = 1.7326962;
    // the combined 1.7826962 > 1.5 writes the last text.
    EXPECT_EQ(r.LoadFactorText, "Failed Load and Moment Combination Factor    1.78 > 1.5");
    EXPECT_FALSE(r.Passed);
    EXPECT_EQ(r.PeakSegment, 0);
    EXPECT_EQ(state.CurApp.PeakSegment, 0);
    ExpectNear(r.LoadFactorLimit, 1.5, "load factor limit");

    // Motion table: t1 = 10 / Acc = 0.00398299, t3 = 10 / Dec = 0.0582920344,
    // ramps 0.5 * Acc * t1^2 + 0.5 * 10 * t3 = 0.311375; t2 = (12 - 0.311375) / 10 = 1.16886249.
    const MotionTable& table = state.MotionTables[static_cast<size_t>(r.StepTableRow)];
    ASSERT_EQ(table.LastPoint(), 4);
    ExpectNear(table.Time[1], 0.00398298981, "t1");
    ExpectNear(table.Time[2], 1.16886249, "t2");
    ExpectNear(table.Time[3], 0.0582920344, "t3");
    EXPECT_EQ(table.Time[4], 1.0f);
    EXPECT_EQ(table.Speed, (std::vector<float>{0, 10, 10, 0, 0}));
    ExpectNear(table.Dist[1] + table.Dist[2] + table.Dist[3], 12, "distance of the move");
    EXPECT_EQ(table.SegIndex, (std::vector<int>{-1, 0, 0, 0, 1}));

    // Belt: r = 1, J = 1. Steady steps: Tr = |1 + 5 * 2 / 2 + 2| = 8, tension |8 - 2| = 6.
    // Braking step: alpha = 10 / 0.0582920344 = 171.550024; Wm = 20 + 2;
    // Ti = (1 + 22) * alpha / 386 = 10.2218927; Tr = 18.2219; tension = 18.2219 - 0.4444301 - 2
    // = 15.777.
    ExpectNear(r.PeakTension, 15.777, "peak tension");
    EXPECT_EQ(r.PeakTensionStep, 3.0f);
    EXPECT_EQ(r.PeakSpeed, 10.0f);
    EXPECT_EQ(r.PeakSpeedStep, 1.0f);
    EXPECT_EQ(r.BeltText, "Passed Belt Thrust Capacity Check"); // 15.777 < 140 - 2 * 0
    ExpectNear(r.CycleTime, 2.23113749, "cycle time");
    // Air: 3.14159 * (10 * 60) / 1728 * (80 + 14.7 - 0.2494153) / 14.7 = 7.00881076 scfm.
    ExpectNear(r.AirUsage, 7.00881076, "air usage");
    // Brake heat: 171.081765 J over 100 W = 1.71 s, less than the 2.23 s cycle.
    EXPECT_FALSE(r.NeedsCoolTime);
    EXPECT_EQ(r.ExtraCycleTime, 0.0f);
    // Supports: span (0.015 * 48 * 1.06e8 * 0.1 / (20.0207 * 1.25))^(1/3) = 67.31 in > 24 in.
    EXPECT_EQ(r.SupportsRequired, 0);
    EXPECT_EQ(r.TNutsIncluded, 4);
    EXPECT_EQ(r.UnitWeight, 22.0f); // 0.5 * 24 + 10
    EXPECT_EQ(r.CarrierWeight, 2.0f);

    // Base 500, stroke 24 * 10, cable 50.
    EXPECT_EQ(r.OrderCode, "SVT10 SK24.000 CRZ ");
    EXPECT_EQ(r.ListPrice, Currency::FromDouble(790));
}

TEST(Sizing, MetricCandidateWorkedByHand) {
    // 600 mm stroke; a 300 mm move at 250 mm/s and 5.5 bar with 10 kg at (25, 10, 50) mm.
    AppState state = NewState(UnitSystem::Metric);
    state.CurApp.StrokeLength = 600;
    const LoadForce part = Load(10, {25, 10, 50});
    state.Motions = {Move(300, 250, 5.5f, {part}), Dwell(1, 5.5f, {part})};
    Size(state);
    ASSERT_EQ(state.LastResult(), 0);
    const ActResult& r = state.Results[0];

    EXPECT_EQ(r.DisplayName, "SVT10 50.8 mm bore with Single Carrier");
    // Peff = 0.8 * 79.75 - loss(9.8425 in/s) = 63.5564539; Fp = 199.66832.
    ExpectNear(r.PressureForce, 199.66832, "pressure force");
    // Ratings in N*m and N: 100 * 0.1129842, ..., 400 * 4.4484.
    ExpectNear(r.Rating[0], 11.29842, "Mx rating");
    ExpectNear(r.Rating[4], 1779.36, "Fz rating");
    // W = 10 * 2.20462 = 22.0462 lb, S = 600 * 0.03937 = 23.622 in,
    // m = (22.0462 + 2 + 0.01 * 23.622 * 2) / 386 = 0.0635197927;
    // Net = 199.66832 - 5 * 3.14159 - 2 = 181.96037, Acc = 0.75 * Net / m = 2148.46856 in/s^2,
    // Dec = 10 / m = 157.431244 in/s^2; in mm/s^2 (* 25.4) 54571.1013 and 3998.75360.
    // Fa = 54571.1013 * 10 / 1000 = 545.711013 N, Fd = 39.9875360 N, so Fa counts.
    // Mx = |-10 * 98| / 1000 = 0.98 (10 kg * 9.8 = 98 N at y = 10 mm);
    // My = (-25 * 98 + 50 * 545.711013) / 1000 = 24.835551; Mz = 10 * 545.711013 / 1000
    // = 5.457110.
    ExpectNear(r.Moment[0], 0.98, "Mx");
    ExpectNear(r.Moment[1], 24.835551, "My");
    ExpectNear(r.Moment[2], 5.457110, "Mz");
    ExpectNear(r.Force[2], 98, "Fz"); // 10 kg * 9.8
    EXPECT_EQ(r.MomentText[1], " Failed Moment in Y  24.8 N-m > 22.6 N-m");
    EXPECT_EQ(r.LoadFactorText, "Failed Load and Moment Combination Factor    1.56 > 1.5");

    // The steps are laid out in inches and stored in mm. V = 250 * 0.03937 = 9.8425 in/s, stored
    // as 9.8425 * 25.4 = 249.9995 mm/s. L = 300 * 0.03937 = 11.811 in; Acc and Dec come back to
    // in/s^2 as * 25.4 * 0.03937 = * 0.999998; ramps 9.8425^2 / (2 * 2148.46856 * 0.999998) +
    // 9.8425^2 / (2 * 157.431244 * 0.999998) = 0.0225451 + 0.3076740 = 0.3302191;
    // t2 = (11.811 - 0.3302191) / 9.8425 = 1.166450; its distance 9.8425 * 1.166450 * 25.4
    // = 291.6118 mm.
    const MotionTable& table = state.MotionTables[0];
    ExpectNear(table.Speed[1], 249.9995, "speed of the move");
    ExpectNear(table.Time[2], 1.166450, "t2");
    ExpectNear(table.Dist[2], 291.6118, "constant-speed distance");
    ExpectNear(r.UnitWeight, 9.893251, "unit weight"); // (0.5 * 23.622 + 10) * 0.45359
    EXPECT_EQ(r.TNutsIncluded, 4);                     // 23.622 in
    EXPECT_EQ(r.OrderCode, "SVT10 SK23.622 CRZ ");
    ExpectNear(static_cast<float>(r.ListPrice.ToDouble()), 500 + 236.22 + 50, "list price");
}

TEST(Sizing, AuxiliaryCarrierRatingsDistanceAndOrder) {
    AppState state = PickAndPlace();
    state.CurApp.Carrier = {1, 1};
    state.CurApp.UseDefaultDistance = false;
    state.CurApp.AuxCarDistance = 5; // below the 6 in minimum
    Size(state);
    ASSERT_EQ(state.LastResult(), 1);
    EXPECT_EQ(state.Results[0].CarrierOption, 0); // single before auxiliary
    const ActResult& r = state.Results[1];
    EXPECT_EQ(r.DisplayName, "SVT10 2.0 inch bore with Auxiliary Carrier");
    EXPECT_EQ(r.AuxCarrierText, "Distance between Carriers is less than minimum");
    // 2 * Mx, My * D, Mz * D, 2 * Fy, 2 * Fz with D = 5.
    EXPECT_EQ(r.Rating, (std::array<float, 5>{200, 1000, 750, 600, 800}));
    EXPECT_EQ(r.UnitWeight, 24.6f); // 12 + 10 + 0.26 * 10
    // Stroke 24 + 5; the distance is ordered as a second stroke line.
    EXPECT_EQ(r.OrderCode, "SVT10 SK24.000 CRZ DW5.0 ");
    EXPECT_EQ(r.ListPrice, Currency::FromDouble(790 + 400 + 50));
    EXPECT_FALSE(r.Passed);
    EXPECT_NE(r.StepTableRow, state.Results[0].StepTableRow); // each keeps its own table
    EXPECT_EQ(state.MotionTables.size(), 2u);

    state.CurApp.UseDefaultDistance = true;
    Size(state);
    EXPECT_EQ(state.Results[1].DefaultCarrierDistance, 6.0f);
    EXPECT_EQ(state.Results[1].AuxCarrierText, "Passed Aux Carrier Test");
    EXPECT_EQ(state.Results[1].Rating[1], 1200.0f);

    state.CurApp.Carrier = {0, 0};
    Size(state);
    EXPECT_EQ(state.LastResult(), -1);
}

TEST(Sizing, AStrokeNotAboveZeroIsRefused) {
    for (float stroke : {0.0f, -30.0f}) {
        AppState state = PickAndPlace();
        Size(state); // results of an earlier run
        state.CurApp.StrokeLength = stroke;
        SVData data("/nonexistent/MultiLang.db", SORVANTIS_FIXTURE_CATALOG);
        EXPECT_EQ(SizeApplication(state, data), Msg::SelectOrientationAndStroke) << stroke;
        EXPECT_EQ(state.LastResult(), -1) << stroke;
        EXPECT_TRUE(state.MotionTables.empty()) << stroke;
    }
}

TEST(Sizing, StrokeSupportsAndPressure) {
    // A stroke beyond the catalog's 100 in, long enough for two tube supports (span 67.3 in).
    AppState state = PickAndPlace();
    state.CurApp.StrokeLength = 150;
    Size(state);
    const ActResult& r = state.Results[0];
    EXPECT_EQ(r.StrokeText, "Stroke of  150 is greater than max of 100.000");
    EXPECT_EQ(r.SupportsRequired, 2);
    EXPECT_EQ(r.TNutsIncluded, 18); // 6 + 2 * Int(126 / 20)

    // The stroke limit is exclusive: 100 in exactly passes.
    state.CurApp.StrokeLength = 100;
    Size(state);
    EXPECT_EQ(state.Results[0].StrokeText, "Passed Max Stroke Test");

    // 5 psi cannot move the carrier: the segment fails and its loads use 500 in/s^2.
    state = PickAndPlace();
    state.Motions[0].PressureAvail = 5;
    Size(state);
    EXPECT_EQ(state.Results[0].PressureText,
              "Force created by pressure is not geater than weight to move.");
    EXPECT_FALSE(state.Results[0].Passed);
}

TEST(Sizing, AFailureAfterTheWorstSegmentStaysFailed) {
    // The first move is the worst for the moments; a later move against a large external
    // force fails the pressure check. The record shows the worst segment's figures but keeps
    // the later failure.
    AppState state = PickAndPlace();
    LoadForce push;
    push.Force = {250, 0, 0};
    state.Motions.push_back(Move(-12, -10, 80, {push}));
    Size(state);
    const ActResult& r = state.Results[0];
    EXPECT_EQ(r.PeakSegment, 0);
    ExpectNear(r.Moment[1], 239.904428, "My of the worst segment");
    EXPECT_EQ(r.PressureText, "Force created by pressure is not geater than weight to move.");
    EXPECT_TRUE(r.HasFailed(Check::Pressure));
    EXPECT_FALSE(r.Passed);
}

TEST(Sizing, EmptyProfileAndUnusableRowsGiveNoNaN) {
    AppState state = NewState(UnitSystem::English);
    state.CurApp.StrokeLength = 24;
    Size(state);
    ASSERT_EQ(state.LastResult(), 0);
    EXPECT_EQ(state.Results[0].PeakSegment, -1);
    EXPECT_EQ(state.Results[0].OrderCode, "SVT10 SK24.000 CRZ ");
    EXPECT_EQ(state.Results[0].ListPrice, Currency::FromDouble(790));

    // A row without brake torque or pulley cannot stop the carrier: the move is infeasible,
    // and every figure stays finite.
    state = PickAndPlace();
    CatalogActuator row = [] {
        AppState loaded;
        SVData data("", SORVANTIS_FIXTURE_CATALOG);
        data.Sorv_Filter(loaded);
        return loaded.Catalog[0];
    }();
    for (auto change : {+[](CatalogActuator& c) { c.BrakeTorque = 0; },
                        +[](CatalogActuator& c) { c.PulleyDiameter = 0; },
                        +[](CatalogActuator& c) { c.Bore = 0; }}) {
        CatalogActuator broken = row;
        change(broken);
        Candidate candidate(state, broken, 0, ResetResult(PassTexts{}));
        SizeCandidate(candidate);
        const ActResult& r = candidate.Result;
        EXPECT_FALSE(r.Passed);
        for (float v : {r.BrakeForce, r.PressureForce, r.Moment[0], r.Moment[1], r.Moment[2],
                        r.AirUsage, r.CycleTime, r.ExtraCycleTime, r.PeakTension})
            EXPECT_TRUE(std::isfinite(v));
        for (float v : candidate.Table.Time)
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(Sizing, BeltFailures) {
    // A 10 in/s move pulling 150 lbf: the belt holds 150 lbf beyond the drive's 6 lbf and fails
    // against its capacity of 140 - 2 * x.
    AppState state = PickAndPlace();
    LoadForce pull;
    pull.Force = {150, 0, 0};
    state.Motions[1].Loads.push_back(pull);
    Size(state);
    EXPECT_EQ(state.Results[0].BeltText, "Failed Belt Max Thrust.    156.00 >140.00");

    // Faster than the belt's 50 in/s.
    state = PickAndPlace();
    state.Motions[0].MaxVel = 60;
    Size(state);
    EXPECT_EQ(state.Results[0].BeltText, "Failed Belt Max Linear Speed.    60.00 >50");
}

TEST(Sizing, SortByPriceExchangesWholeRecords) {
    // Prices in run order, and the run positions the exchange sort leaves them in.
    const struct {
        std::vector<int> Prices;
        std::vector<int> Order;
    } cases[] = {
        {{300, 100, 200, 100, 300}, {1, 3, 2, 0, 4}},
        // The 100 swaps with the first 200 and carries it past the second one.
        {{200, 200, 100}, {2, 1, 0}},
        {{100, 200, 200, 200}, {0, 1, 2, 3}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        AppState state;
        for (int price : c.Prices) {
            ActResult r;
            r.ListPrice = Currency::FromDouble(price);
            r.CatalogRow = LastIndex(state.Results) + 1;
            state.Results.push_back(r);
        }
        SortByPrice(state);
        std::vector<int> rows;
        for (const ActResult& r : state.Results)
            rows.push_back(r.CatalogRow);
        EXPECT_EQ(rows, c.Order);
        // A sorted list stays as it is, so positions saved with a file still point at the
        // same records.
        SortByPrice(state);
        rows.clear();
        for (const ActResult& r : state.Results)
            rows.push_back(r.CatalogRow);
        EXPECT_EQ(rows, c.Order);
    }
}

TEST(Sizing, ChoosingAResultTakesItsOwnWorstSegment) {
    AppState state;
    state.Results.resize(3);
    state.Results[2].PeakSegment = 7;
    state.CurApp.PeakSegment = 1;
    ChooseResult(state, 2);
    EXPECT_EQ(state.CurApp.PeakSegment, 7);
    EXPECT_EQ(state.ChosenResult.PeakSegment, 7);
}

TEST(Sizing, TNutsIncludedByStroke) {
    const std::pair<float, int> cases[] = {{0, 4},  {24, 4},    {24.5f, 6},
                                           {44, 8}, {63.9f, 8}, {64, 10}};
    AppState state = NewState(UnitSystem::English);
    CatalogActuator row;
    for (const auto& [stroke, nuts] : cases) {
        state.CurApp.StrokeLength = stroke;
        Candidate candidate(state, row, 0, ActResult{});
        CountTNuts(candidate);
        EXPECT_EQ(candidate.Result.TNutsIncluded, nuts) << stroke;
    }
}

TEST(Sizing, EachCandidateKeepsItsOwnValuesAndTheRunLeavesTheLast) {
    AppState clean = PickAndPlace();
    clean.CurApp.Carrier = {1, 1};
    clean.CurApp.UseDefaultDistance = false;
    clean.CurApp.AuxCarDistance = 5; // below the 6 in minimum
    AppState dirty = clean;
    // What an earlier choice left behind must not reach the run.
    dirty.ChosenResult.Model = "JUNK";
    dirty.ChosenResult.TubeSupportCode = 1;
    dirty.ChosenResult.ListPrice = Currency::FromDouble(12345);
    dirty.ChosenResult.PeakSegment = 7;
    dirty.CurApp.PriceLines = {PriceLine{"OLD", 1, "old"}};
    Size(clean);
    Size(dirty);
    ASSERT_EQ(dirty.LastResult(), 1);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(dirty.Results[i].OrderCode, clean.Results[i].OrderCode);
        EXPECT_EQ(dirty.Results[i].ListPrice, clean.Results[i].ListPrice);
        EXPECT_EQ(dirty.Results[i].Moment, clean.Results[i].Moment);
        EXPECT_EQ(dirty.Results[i].Failed, clean.Results[i].Failed);
    }

    // The run leaves the last candidate's working copy, priced, and its price lines.
    const ActResult& last = dirty.Results[1];
    EXPECT_EQ(dirty.ChosenResult.Model, "SVT10");
    EXPECT_EQ(dirty.ChosenResult.CarrierOption, 1);
    EXPECT_EQ(dirty.ChosenResult.ListPrice, last.ListPrice);
    EXPECT_EQ(dirty.ChosenResult.PeakSegment, 0);
    EXPECT_EQ(dirty.CurApp.PeakSegment, 0);
    std::vector<std::string> abbrevs;
    for (const PriceLine& line : dirty.CurApp.PriceLines)
        abbrevs.push_back(line.Abbrev);
    EXPECT_EQ(abbrevs, (std::vector<std::string>{"BASE", "SK24", "CRZ", "DW", "5.0"}));
    EXPECT_EQ(dirty.CurApp.PriceLineLast, 4);

    // Each failed check carries its flag beside its text, and only those.
    const ActResult& single = dirty.Results[0];
    std::vector<Check> failed;
    for (int check = 0; check < CheckCount; ++check)
        if (single.HasFailed(static_cast<Check>(check)))
            failed.push_back(static_cast<Check>(check));
    EXPECT_EQ(failed, (std::vector<Check>{Check::MomentY, Check::LoadFactor}));
    EXPECT_TRUE(last.HasFailed(Check::AuxCarrier));
    EXPECT_EQ(last.Text(Check::AuxCarrier), "Distance between Carriers is less than minimum");
    EXPECT_FALSE(last.HasFailed(Check::Stroke));
    EXPECT_EQ(last.Text(Check::Stroke), "Passed Max Stroke Test");
}

namespace {

// Every number a result holds, for the checks that none is NaN or infinite.
std::vector<float> Numbers(const ActResult& r, const MotionTable& table) {
    std::vector<float> all{r.AirUsage,      r.UnitWeight,     r.CarrierWeight,
                           r.CycleTime,     r.BrakeForce,     r.DefaultCarrierDistance,
                           r.Bore,          r.ExtraCycleTime, r.PulleyDiameter,
                           r.PressureForce, r.RequiredForce,  r.LoadFactorLimit,
                           r.MaxBeltSpeed,  r.PeakSpeed,      r.PeakSpeedStep,
                           r.PeakTension,   r.PeakTensionStep};
    all.insert(all.end(), r.Moment.begin(), r.Moment.end());
    all.insert(all.end(), r.Force.begin(), r.Force.end());
    all.insert(all.end(), r.Rating.begin(), r.Rating.end());
    for (const auto* column : {&table.Time, &table.Speed, &table.Dist})
        all.insert(all.end(), column->begin(), column->end());
    return all;
}

} // namespace

TEST(Sizing, AtTheEndsOfEveryRangeEveryFigureIsFiniteAndEveryPricePositive) {
    for (const bool metric : {false, true}) {
        for (const float sign : {1.0f, -1.0f}) {
            AppState state = NewState(metric ? UnitSystem::Metric : UnitSystem::English);
            AppInfo& a = state.CurApp;
            a.StrokeLength = 100000;
            a.Orientation = Orientation::Other;
            a.Incline = 90;
            a.ActuatorTilt = sign * 90;
            a.Carrier = {1, 1};
            a.UseDefaultDistance = false;
            a.AuxCarDistance = 100000;
            a.MountingPlates = a.TubeSupports = a.TNuts = 200;
            a.Keypad = a.Cable = 1;
            a.ShockOption = 4;
            a.MetricPort = 2;
            a.Switches.assign(20, SwitchChoice{0, 0});
            LoadForce load = Load(sign * 9000, {sign * 9000, sign * 9000, sign * 9000});
            LoadForce force;
            force.Force = {sign * 9000, sign * 9000, sign * 9000};
            force.Centre = load.Centre;
            const float pressure = metric ? 6.9f : 100;
            MotionSeg byTime = Move(sign * 100000, 0, pressure, {load, force});
            byTime.ByTime = true;
            byTime.Method = 2;
            byTime.MoveTime = 0.001f;
            byTime.AccDecOrConst = 0.001f;
            state.Motions = {Move(100000, 9000, pressure, {load, force}),
                             Dwell(86400, pressure, {load, force}), byTime,
                             Move(-100000, -9000, 0, {load, force})};
            // Through the file, so that every value is one the reader takes.
            const ApplicationData read = ParseApplicationText(
                WriteApplicationText(state.CurApp, state.Motions, state.Settings.UnitSystem),
                AppInfo{});
            state.CurApp = read.App;
            state.Motions = read.Motions;

            SVData data("/nonexistent/MultiLang.db", FindDataFile(CatalogDatabaseName));
            ASSERT_EQ(SizeApplication(state, data), 0);
            ASSERT_GT(state.LastResult(), 0);
            for (const ActResult& r : state.Results) {
                for (float v : Numbers(r, state.MotionTables[static_cast<size_t>(r.StepTableRow)]))
                    EXPECT_TRUE(std::isfinite(v)) << r.DisplayName;
                EXPECT_GT(r.ListPrice.TenThousandths, 0) << r.DisplayName;
                EXPECT_LT(r.ListPrice.ToDouble(), 1e12) << r.DisplayName;
            }
        }
    }
}
