// Sizing cases on the one-row fixture catalog (tests/fixtures/catalog; its figures are listed at
// the top of sizing_test.cpp), each worked out by hand from the rules with the arithmetic beside
// it. Every case goes through the sizing run itself: an application is built, sized, and its
// results, motion tables and order read back.
//
// Figures that hold in every case below (English units):
//   bore area A = 3.14159 * (2 / 2)^2 = 3.14159; friction Ff = 5 * A = 15.70795 lbf;
//   brake force Q = 0.25 * 40 / (2 / 2) = 10 lbf, so Dec = v / (2 * 0.5 * m * v^2 / (Q * v))
//   = Q / m; pressure loss of the 2 in bore 0.006 * (1.2 * v)^1.5 psi;
//   belt r = 1, N = 1, J = 0.5 + 0.5 = 1, drive torque Td = 1 + 5 * 2 / 2 = 6, drag Tdr = 2, so
//   a step without braking, gravity or outside force holds |6 + 2 - 2| = 6 lbf.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "core/appfile.h"
#include "core/units.h"
#include "sizing/sizing.h"
#include "sizingfixture.h"
#include "tempfolder.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;
using namespace sorvantis::testing;

namespace {

const MotionTable& TableOf(const AppState& state, const ActResult& r) {
    return state.MotionTables.at(static_cast<size_t>(r.StepTableRow));
}

// A copy of the fixture catalog in `folder` changed by `sql`.
std::string CatalogWith(const TempFolder& folder, const std::string& sql) {
    const std::string path = folder.File("catalog.db");
    std::filesystem::copy_file(SORVANTIS_FIXTURE_CATALOG, path,
                               std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(rc, SQLITE_OK) << sql;
    return path;
}

// The orientation cases: a load on the carrier, a move toward the brake end, a 0.5 s dwell, the
// move back and another dwell. Steps 1-3 are the forward move, 5-7 the reverse move.
struct Mounting {
    bool Metric;
    int Orientation;
    int BrakeEnd;
    float Incline;
    float Tilt;
};

struct OrientationCase {
    const char* Name;
    Mounting How;
    int PeakSegment;
    std::array<double, 3> Moment;
    std::array<double, 3> Force;
    std::array<double, 6> Time; // t1, t2, t3 of the forward move, then of the reverse move
    double PeakTension;         // at the braking step of the forward move (step 3)
    const char* MomentY;
    const char* LoadFactor;
};

// English: 100 lb at (0.2, 0.3, 0.65) in, 12 in moves at 10 in/s and 80 psi, stroke 24 in.
//   Fp = A * (0.85 * 80 - 0.006 * 12^1.5) = 3.14159 * (68 - 0.2494153) = 212.844559
//   W = (100 / 386) * 386.4 = 100.103627; m = (100.103627 + 2 + 0.01 * 24 * 2) / 386 = 0.265760692
//   Net without gravity = 212.844559 - 15.70795 - 2 = 195.136609; Acc = 0.75 * Net / m
//   Dec = 10 / 0.265760692 = 37.6278371; Fd = Dec * 100 / 386.4 = 9.738053, below every Fa, so
//   the dynamic parts are 0.65 * Fa in My and 0.3 * Fa in Mz, with Fa = Acc * 100 / 386.4.
//   t1 = 10 / Acc, t3 = 10 / Dec = 0.265760692, t2 = (12 - 0.5 * 10 * t1 - 0.5 * 10 * t3) / 10.
//   Braking step: alpha = 10 / t3 = 37.6278371, Ti = (1 + 102 * 1) * alpha / 386 = 10.0405886;
//   Tr = 10.0405886 + 6 + 2 + Tg to 4 decimals, tension = Tr - alpha / 386 - 2 = Tr - 2.0974815
//   with Tg = (100 + 2) * sin(Incline), the dwell holding only 6 + Tg.
// Metric: 45 kg at (5, 7.5, 16.5) mm, 300 mm moves at 250 mm/s and 5.5 bar, stroke 600 mm.
//   V = 250 * 0.03937 = 9.8425 in/s, L = 11.811 in, S = 23.622 in
//   Fp = 3.14159 * (0.8 * 5.5 * 14.5 - 0.006 * (1.2 * 9.8425)^1.5) = 3.14159 * (63.8 - 0.2435461)
//   = 199.668320; W = 45 * 2.20462 = 99.2079 lb; m = (99.2079 + 2 + 0.47244) / 386 = 0.263420570
//   Net without gravity = 199.668320 - 17.70795 = 181.960370; Dec = 10 / m = 37.9621075
//   The loads take Acc in mm/s^2: Fa = Acc * 25.4 * 45 / 1000 N; the weight is 45 * 9.8 = 441 N;
//   the moments are N*mm / 1000. The steps take Acc and Dec back to in/s^2 (x 25.4 * 0.03937 =
//   0.999998): t3 = 9.8425 / (37.9621075 * 0.999998) = 0.259272215, t1 = 9.8425 / (Acc *
//   0.999998), t2 = (11.811 - 0.5 * 9.8425 * (t1 + t3)) / 9.8425.
//   Ratings 100, 200, 150 lbf*in * 0.1129842 = 11.29842, 22.59684, 16.94763 N*m; Fy 300 * 4.4484
//   = 1334.52 N, Fz 1779.36 N.
//   Braking step: the stored 249.9995 mm/s is 9.842480 in/s, alpha = 9.842480 / 0.259272215 =
//   37.961956; Ti = (1 + 101.2079) * 37.961956 / 386 = 10.051844; tension = Tr - 0.0983470 - 2
//   with Tr = 18.051844 + 101.2079 * sin(Incline) to 4 decimals.
// The brake end lower (0) makes the forward move (toward the brake) run down, so the weight along
// the axis adds to its Net and takes from the reverse move's; the brake end higher (1) the other
// way round. Equal moves keep the first as the worst segment.
const OrientationCase OrientationCases[] = {
    // Weight (0, 0, 100): Acc = 0.75 * 195.136609 / 0.265760692 = 550.692641, Fa = 142.518799,
    // t1 = 0.0181589498, t2 = (12 - 5 * 0.283919642) / 10 = 1.05804018 both ways.
    // Mx = -0.3 * 100 = -30; My = -0.2 * 100 + 0.65 * 142.518799 = 72.637219;
    // Mz = 0.3 * 142.518799 = 42.755640. Lf = 100 / 400 = 0.25; Mf = 42.75564 / 150 + 72.637219
    // / 200 + 30 / 100 = 0.948224; 1.198224 is within 1.5. Tension 18.0406 - 2.0974815 = 15.943.
    {"Horizontal Up, brake end lower",
     {false, Orientation::HorizontalUp, 0, 0, 0},
     0,
     {30, 72.637219, 42.755640},
     {0, 0, 100},
     {0.0181589498, 1.05804018, 0.265760692, 0.0181589498, 1.05804018, 0.265760692},
     15.943,
     "Passed Moment in Y",
     "Passed Load Factor"},
    {"Horizontal Up, brake end higher",
     {false, Orientation::HorizontalUp, 1, 0, 0},
     0,
     {30, 72.637219, 42.755640},
     {0, 0, 100},
     {0.0181589498, 1.05804018, 0.265760692, 0.0181589498, 1.05804018, 0.265760692},
     15.943,
     "Passed Moment in Y",
     "Passed Load Factor"},
    // The same weight vector as Horizontal Up.
    {"Horizontal Down, brake end lower",
     {false, Orientation::HorizontalDown, 0, 0, 0},
     0,
     {30, 72.637219, 42.755640},
     {0, 0, 100},
     {0.0181589498, 1.05804018, 0.265760692, 0.0181589498, 1.05804018, 0.265760692},
     15.943,
     "Passed Moment in Y",
     "Passed Load Factor"},
    {"Horizontal Down, brake end higher",
     {false, Orientation::HorizontalDown, 1, 0, 0},
     0,
     {30, 72.637219, 42.755640},
     {0, 0, 100},
     {0.0181589498, 1.05804018, 0.265760692, 0.0181589498, 1.05804018, 0.265760692},
     15.943,
     "Passed Moment in Y",
     "Passed Load Factor"},
    // Weight (0, 100, 0), the moves as Horizontal Up: Mx = 0.65 * 100 = 65;
    // My = 0.65 * 142.518799 = 92.637219; Mz = -0.2 * 100 + 42.755640 = 22.755640; Fy = 100.
    // Lf = 100 / 300 = 0.333333; Mf = 22.75564 / 150 + 92.637219 / 200 + 65 / 100 = 1.264890;
    // 1.598224 > 1.5 writes the last text.
    {"Side, brake end lower",
     {false, Orientation::Side, 0, 0, 0},
     0,
     {65, 92.637219, 22.755640},
     {0, 100, 0},
     {0.0181589498, 1.05804018, 0.265760692, 0.0181589498, 1.05804018, 0.265760692},
     15.943,
     "Passed Moment in Y",
     "Failed Load and Moment Combination Factor    1.6 > 1.5"},
    {"Side, brake end higher",
     {false, Orientation::Side, 1, 0, 0},
     0,
     {65, 92.637219, 22.755640},
     {0, 100, 0},
     {0.0181589498, 1.05804018, 0.265760692, 0.0181589498, 1.05804018, 0.265760692},
     15.943,
     "Passed Moment in Y",
     "Failed Load and Moment Combination Factor    1.6 > 1.5"},
    // Incline 30, tilt 20 degrees (3.14159 / 180 per degree): sin 30 = 0.49999962,
    // sin 20 = 0.34201987, cos 30 * cos 20 = 0.81379798; weight (49.999962, 34.201987, 81.379798);
    // along the axis 100.103627 * 0.49999962 = 50.051775.
    // Down: Net = 195.136609 + 50.051775 = 245.188384, Acc = 691.943144, Fa = 179.074313,
    // t1 = 0.0144520545, t2 = 1.05989363. Up: Net = 145.084834, Acc = 409.442138,
    // t1 = 0.0244234755, t2 = 1.05490792.
    // The move down: Mx = 0.65 * 34.201987 - 0.3 * 81.379798 = -2.182648;
    // My = 0.65 * 49.999962 - 0.2 * 81.379798 + 0.65 * 179.074313 = 132.622319;
    // Mz = 0.3 * 49.999962 - 0.2 * 34.201987 + 0.3 * 179.074313 = 61.881885; Fz = 81.379798.
    // Lf = 0.203449; Mf = 61.881885 / 150 + 132.622319 / 200 + 2.182648 / 100 = 1.097484 > 1;
    // 1.300934 is within 1.5. The move up: My 85.100152, Mz 39.948577, Mf 0.712 passes.
    // Tg = 102 * 0.49999962 = 50.999961: Tr = 69.0405, tension 66.943.
    {"Other, brake end lower",
     {false, Orientation::Other, 0, 30, 20},
     0,
     {2.182648, 132.622319, 61.881885},
     {0, 0, 81.379798},
     {0.0144520545, 1.05989363, 0.265760692, 0.0244234755, 1.05490792, 0.265760692},
     66.943,
     "Passed Moment in Y",
     "Failed Moment Combination Factor    1.1 > 1"},
    {"Other, brake end higher",
     {false, Orientation::Other, 1, 30, 20},
     2,
     {2.182648, 132.622319, 61.881885},
     {0, 0, 81.379798},
     {0.0244234755, 1.05490792, 0.265760692, 0.0144520545, 1.05989363, 0.265760692},
     66.943,
     "Passed Moment in Y",
     "Failed Moment Combination Factor    1.1 > 1"},
    // Weight (100, 0, 0), the whole weight along the axis, Incline 90 as the orientation screen
    // sets it. Down: Net = 195.136609 + 100.103627 = 295.240236, Acc = 833.193863,
    // Fa = 215.629882, t1 = 0.0120020087, t2 = 1.06111865. Up: Net = 95.032982,
    // Acc = 268.191418, t1 = 0.0372868008, t2 = 1.04847625.
    // The move down: Mx = 0; My = 0.65 * 100 + 0.65 * 215.629882 = 205.159423 > 200;
    // Mz = 0.3 * 100 + 0.3 * 215.629882 = 94.688965; Fx = 100, which has no rating.
    // Mf = 94.688965 / 150 + 205.159423 / 200 = 1.657056. The move up: My 110.115016,
    // Mz 50.822315, Mf 0.889 passes. Tg = 102 * sin(90) = 102: Tr = 120.0406, tension 117.943.
    {"Vertical, brake end lower",
     {false, Orientation::Vertical, 0, 90, 0},
     0,
     {0, 205.159423, 94.688965},
     {100, 0, 0},
     {0.0120020087, 1.06111865, 0.265760692, 0.0372868008, 1.04847625, 0.265760692},
     117.943,
     " Failed Moment in Y  205.2 lbin > 200.0 lbin",
     "Failed Load and Moment Combination Factor    1.66 > 1.5"},
    {"Vertical, brake end higher",
     {false, Orientation::Vertical, 1, 90, 0},
     2,
     {0, 205.159423, 94.688965},
     {100, 0, 0},
     {0.0372868008, 1.04847625, 0.265760692, 0.0120020087, 1.06111865, 0.265760692},
     117.943,
     " Failed Moment in Y  205.2 lbin > 200.0 lbin",
     "Failed Load and Moment Combination Factor    1.66 > 1.5"},
    // Metric, weight (0, 441, 0) N: Acc = 0.75 * 181.960370 / 0.263420570 = 518.069934 in/s^2
    // = 13158.976 mm/s^2, Fa = 592.153935 N; t1 = 0.0189984383, t2 = 1.06086467 both ways.
    // Mx = 16.5 * 441 / 1000 = 7.2765; My = 16.5 * 592.153935 / 1000 = 9.770540;
    // Mz = (-5 * 441 + 7.5 * 592.153935) / 1000 = 2.236155; Fy = 441 N.
    // Lf = 441 / 1334.52 = 0.330456; Mf = 2.236155 / 16.94763 + 9.77054 / 22.59684 + 7.2765 /
    // 11.29842 = 1.208362; 1.538818 > 1.5. Tension: Tr = 18.0518, 18.0518 - 2.098347 = 15.953.
    {"Metric Side, brake end higher",
     {true, Orientation::Side, 1, 0, 0},
     0,
     {7.2765, 9.770540, 2.236155},
     {0, 441, 0},
     {0.0189984383, 1.06086467, 0.259272215, 0.0189984383, 1.06086467, 0.259272215},
     15.953,
     "Passed Moment in Y",
     "Failed Load and Moment Combination Factor    1.54 > 1.5"},
    // Metric, incline 30, tilt 20: weight 441 * (0.49999962, 0.34201987, 0.81379798) =
    // (220.499831, 150.830761, 358.884908) N; along the axis 99.2079 * 0.49999962 = 49.603912 lb.
    // Down (the reverse move): Net = 231.564282, Acc = 659.300113 = 16746.223 mm/s^2,
    // Fa = 753.580029, t1 = 0.0149287396, t2 = 1.06289952. Up: Net = 132.356458,
    // Acc = 376.839756, t1 = 0.026118581, t2 = 1.0573046.
    // The move down: Mx = (16.5 * 150.830761 - 7.5 * 358.884908) / 1000 = -0.202929;
    // My = (16.5 * 220.499831 - 5 * 358.884908 + 16.5 * 753.580029) / 1000 = 14.277893;
    // Mz = (7.5 * 220.499831 - 5 * 150.830761 + 7.5 * 753.580029) / 1000 = 6.551445.
    // Lf = 358.884908 / 1779.36 = 0.201693; Mf = 6.551445 / 16.94763 + 14.277893 / 22.59684 +
    // 0.202929 / 11.29842 = 1.036388 > 1; 1.238081 is within 1.5. The move up: My 8.950832,
    // Mz 4.130054, Mf 0.658 passes.
    // Tr = 18.051844 + 101.2079 * 0.49999962 = 68.655755 to 68.6558, tension 66.557.
    {"Metric Other, brake end higher",
     {true, Orientation::Other, 1, 30, 20},
     2,
     {0.202929, 14.277893, 6.551445},
     {0, 0, 358.884908},
     {0.026118581, 1.0573046, 0.259272215, 0.0149287396, 1.06289952, 0.259272215},
     66.557,
     "Passed Moment in Y",
     "Failed Moment Combination Factor    1.04 > 1"},
    // Metric, weight (441, 0, 0) N, the whole 99.2079 lb along the axis.
    // Down: Net = 281.168270, Acc = 800.530507 = 20333.475 mm/s^2, Fa = 915.006369,
    // t1 = 0.0122949964, t2 = 1.06421639. Up: Net = 82.752470, Acc = 235.609362,
    // t1 = 0.0417747394, t2 = 1.04947652.
    // The move down: My = (16.5 * 441 + 16.5 * 915.006369) / 1000 = 22.374105, within 22.59684;
    // Mz = (7.5 * 441 + 7.5 * 915.006369) / 1000 = 10.170048; Fx = 441 N.
    // Mf = 10.170048 / 16.94763 + 22.374105 / 22.59684 = 1.590230 > 1.5. The move up: Mf 0.833.
    // Tr = 18.051844 + 101.2079 = 119.259744 to 119.2597, tension 117.161.
    {"Metric Vertical, brake end lower",
     {true, Orientation::Vertical, 0, 90, 0},
     0,
     {0, 22.374105, 10.170048},
     {441, 0, 0},
     {0.0122949964, 1.06421639, 0.259272215, 0.0417747394, 1.04947652, 0.259272215},
     117.161,
     "Passed Moment in Y",
     "Failed Load and Moment Combination Factor    1.59 > 1.5"},
};

} // namespace

TEST(SizingCases, OrientationAndBrakeEnd) {
    for (const OrientationCase& c : OrientationCases) {
        SCOPED_TRACE(c.Name);
        AppState state = NewState(c.How.Metric);
        state.CurApp.Orientation = c.How.Orientation;
        state.CurApp.BrakeEndPosition = c.How.BrakeEnd;
        state.CurApp.Incline = c.How.Incline;
        state.CurApp.ActuatorTilt = c.How.Tilt;
        if (c.How.Metric) {
            state.CurApp.StrokeLength = 600;
            const LoadForce part = Load(45, {5, 7.5f, 16.5f});
            state.Motions = {Move(300, 250, 5.5f, {part}), Dwell(0.5f, 5.5f, {part}),
                             Move(-300, -250, 5.5f, {part}), Dwell(0.5f, 5.5f, {part})};
        } else {
            state.CurApp.StrokeLength = 24;
            const LoadForce part = Load(100, {0.2f, 0.3f, 0.65f});
            state.Motions = {Move(12, 10, 80, {part}), Dwell(0.5f, 80, {part}),
                             Move(-12, -10, 80, {part}), Dwell(0.5f, 80, {part})};
        }
        Size(state);
        ASSERT_EQ(state.LastResult(), 0);
        const ActResult& r = state.Results[0];

        EXPECT_EQ(r.PeakSegment, c.PeakSegment);
        EXPECT_EQ(state.CurApp.PeakSegment, c.PeakSegment);
        ExpectNear(r.PressureForce, c.How.Metric ? 199.668320 : 212.844559, "pressure force");
        for (size_t k = 0; k < 3; ++k) {
            ExpectNear(r.Moment[k], c.Moment[k], "moment " + std::to_string(k));
            ExpectNear(r.Force[k], c.Force[k], "force " + std::to_string(k));
        }
        const MotionTable& table = TableOf(state, r);
        ASSERT_EQ(table.LastPoint(), 8);
        const size_t steps[] = {1, 2, 3, 5, 6, 7};
        for (size_t k = 0; k < 6; ++k)
            ExpectNear(table.Time[steps[k]], c.Time[k], "time of step " + std::to_string(steps[k]));
        ExpectNear(r.PeakTension, c.PeakTension, "peak tension");
        EXPECT_EQ(r.PeakTensionStep, 3.0f);
        EXPECT_EQ(r.MomentText[1], c.MomentY);
        EXPECT_EQ(r.LoadFactorText, c.LoadFactor);
        EXPECT_EQ(r.Passed, std::string(c.LoadFactor) == "Passed Load Factor");
        EXPECT_EQ(r.PressureText, "Passed System Pressure");
        EXPECT_EQ(r.BeltText, "Passed Belt Thrust Capacity Check");
    }
}

TEST(SizingCases, AFailureAfterTheWorstSegmentKeepsItsOwnText) {
    // Vertical, brake end lower: 30 lb at (2, 0.5, 1) in, 12 in down, then 12 in up.
    // Down: Net = 195.136609 + 30.031089 = 225.167698 with W = (30 / 386) * 386.4 and
    // m = (30.031089 + 2.48) / 386 = 0.0842256; Acc = 2005.0405, Fa = 155.6708;
    // My = 1 * 30 + 1 * 155.6708 = 185.6708, Mz = 0.5 * 30 + 0.5 * 155.6708 = 92.8354;
    // Mf = 92.8354 / 150 + 185.6708 / 200 = 1.547257 > 1.5: the worst segment.
    // Up: Net = 165.105521, Acc = 1470.2076, Fa = 114.1466; My = 144.1466, Mz = 72.0733,
    // Mf = 1.201221 > 1 fails after the worst segment. The record shows the worst segment's
    // figures, but a check that failed anywhere stays failed with the text it wrote last.
    AppState state = NewState(false);
    state.CurApp.Orientation = Orientation::Vertical;
    state.CurApp.Incline = 90;
    state.CurApp.BrakeEndPosition = 0;
    state.CurApp.StrokeLength = 24;
    const LoadForce part = Load(30, {2, 0.5f, 1});
    state.Motions = {Move(12, 10, 80, {part}), Move(-12, -10, 80, {part})};
    Size(state);
    const ActResult& r = state.Results[0];
    EXPECT_EQ(r.PeakSegment, 0);
    ExpectNear(r.Moment[1], 185.6708, "My");
    EXPECT_EQ(r.LoadFactorText, "Failed Moment Combination Factor    1.2 > 1");
    EXPECT_FALSE(r.Passed);
}

namespace {

// The brake heat of a 12 in move with 20 lb at 80 psi followed by a 0.2 s dwell (metric: 300 mm
// at 5.5 bar with 10 kg). Power P = 2 * Fp * rpm(v) / 2 with rpm(v) = 3.8 * v * 60 / 12 / 2;
// each moving step adds 0.6 * 0.012 * P * t; a step whose signed end speed is below the previous
// step's rounded end speed adds t * 0.012 * 0.25 * 40 * 0.5 * rpm(start speed) = 0.06 * t * rpm.
struct BrakeHeatCase {
    const char* Name;
    bool Metric;
    float Distance;
    float Speed;
    double ExtraCycleTime;
};

const BrakeHeatCase BrakeHeatCases[] = {
    // Fp = 212.844559, m = 0.0582920347, Acc = 2510.67676, Dec = 171.550025; t1 = 0.00398298982,
    // t2 = 1.16886249, t3 = 0.0582920347; cycle 1.43113750. P = 212.844559 * 95 = 20220.2331;
    // running 0.0072 * 20220.2331 * 1.17284548 = 170.74950; braking from 10 to 0:
    // 0.06 * 0.0582920347 * 95 = 0.332265. 171.08177 J / 100 W = 1.7108177 s > 1.4311375 s.
    {"forward at 10 in/s", false, 12, 10, 0.2796802},
    // The same move away from the brake: its end speeds -10, -10, 0 never fall below the
    // previous rounded speed, so no braking heat: 1.7074950 - 1.4311375.
    {"reverse at 10 in/s", false, -12, -10, 0.2763575},
    // 10.6 rounds to 11 > 10.6, so the constant-speed step brakes too. Fp = 3.14159 * (68 -
    // 0.006 * 12.72^1.5) = 212.772991, Acc = 2509.75595, t1 = 0.00422351822, t2 = 1.09906893,
    // t3 = 0.0617895568, rpm 100.7, P = 21426.2402: running 170.20375, constant-speed braking
    // 0.06 * 1.09906893 * 100.7 = 6.64057, stopping 0.373333; 1.7721765 - 1.3650820.
    {"forward at 10.6 in/s", false, 12, 10.6f, 0.4070945},
    // 10.5 rounds half to even to 10, not above 10.5. Fp = 212.785064, Acc = 2509.91128,
    // t1 = 0.0041834148, t2 = 1.11016212, t3 = 0.0612066364, rpm 99.75, P = 21225.3101:
    // running 170.29677, stopping 0.366322; 1.7066309 - 1.3755522.
    {"forward at 10.5 in/s", false, 12, 10.5f, 0.3310788},
    // Metric: Fp = 199.668320, Acc = 2148.46856, Dec = 157.431244 in/s^2 (m = 0.0635197927);
    // t1 = 0.00458117, t2 = 1.1664497, t3 = 0.0625195; cycle 1.4335503. The stored speed
    // 249.9995 mm/s rounds to 250, above it, so the constant-speed step brakes; in in/s it is
    // 9.842480, rpm 93.503563, P = 199.66832 * 93.503563 = 18669.70: running 157.41212,
    // constant-speed braking 0.06 * 1.1664497 * 93.503563 = 6.54403, stopping 0.350747;
    // 1.6430690 - 1.4335503.
    {"metric forward at 250 mm/s", true, 300, 250, 0.2095188},
};

} // namespace

TEST(SizingCases, BrakeHeat) {
    for (const BrakeHeatCase& c : BrakeHeatCases) {
        SCOPED_TRACE(c.Name);
        AppState state = NewState(c.Metric);
        const LoadForce part = c.Metric ? Load(10, {25, 10, 50}) : Load(20, {1, 0.5f, 2});
        const float pressure = c.Metric ? 5.5f : 80;
        state.CurApp.StrokeLength = c.Metric ? 600 : 24;
        state.Motions = {Move(c.Distance, c.Speed, pressure, {part}),
                         Dwell(0.2f, pressure, {part})};
        Size(state);
        const ActResult& r = state.Results[0];
        EXPECT_TRUE(r.NeedsCoolTime);
        ExpectNear(r.ExtraCycleTime, c.ExtraCycleTime, "extra cycle time");
        EXPECT_EQ(r.BrakeText, "Passed Brake Check"); // the heat never fails the candidate
    }
}

TEST(SizingCases, AirUsage) {
    const LoadForce part = Load(20, {1, 0.5f, 2});
    const LoadForce kg = Load(10, {25, 10, 50});
    const struct {
        const char* Name;
        bool Metric;
        std::vector<MotionSeg> Profile;
        double AirUsage;
    } cases[] = {
        // 12 in at 20 in/s and 90 psi, then back at 10 in/s and 60 psi. The profile's peak speed
        // is 20; the last step belongs to the 60 psi move.
        // 3.14159 * (20 * 60) / 1728 * (60 + 14.7 - 0.006 * 24^1.5) / 14.7
        // = 2.1816597 * (74.7 - 0.7054624) / 14.7 = 10.981695 scfm.
        {"two moves", false, {Move(12, 20, 90, {part}), Move(-12, -10, 60, {part})}, 10.981695},
        // 12 in in 1.5 s at 90 psi: the profile's peak speed 1.5 * 12 / 1.5 = 12 gives the flow,
        // the step speed the loss. Fp = 3.14159 * (76.5 - 0.006 * 14.4^1.5) = 239.301618,
        // Acc = 0.75 * (239.301618 - 17.70795) / 0.0582920347 = 2851.07994, a = 0.00154498694,
        // b = -0.76748761, D = 0.551957546, V = 7.94477816, loss 0.006 * 9.53373^1.5 = 0.1766224;
        // 3.14159 * (12 * 60) / 1728 * (90 + 14.7 - 0.1766224) / 14.7 = 9.3075283 scfm.
        {"a move by time", false, {MoveInTime(12, 1.5f, 90, {part})}, 9.3075283},
        // 300 mm at 500 mm/s and 6 bar, then back at 250 mm/s and 4 bar. The fastest step so far
        // is 500 * 0.03937 * 25.4 = 499.999 mm/s, 19.684961 in/s, loss 0.006 * 23.621953^1.5 =
        // 0.688850; 3.14159 * 25.4^2 * (499.999 * 60) / 1000 * (4 * 14.5 + 14.7 - 0.688850) /
        // 14.7 = 60804.72 * 4.8987177 = 297865.18 sccm.
        {"metric two moves", true, {Move(300, 500, 6, {kg}), Move(-300, -250, 4, {kg})}, 297865.18},
        // 300 mm in 1.5 s at 6 bar: the step speed, not the profile's 300 mm/s, gives the flow.
        // Fp = 3.14159 * (0.8 * 87 - 0.006 * (1.2 * 11.811)^1.5) = 3.14159 * (69.6 - 0.3201497) =
        // 217.648885, Acc = 0.75 * 199.940935 / 0.0635197927 = 2360.77126; with Acc and Dec
        // * 0.999998, L = 11.811: a = 0.00169389580, b = -0.76875584, c = 5.9055,
        // D = 0.550972342, V = 7.81651756 in/s, stored as 198.539546 mm/s (7.8165019 in/s,
        // loss 0.1723621); 2026.8282 * (198.539546 * 60 / 1000) * (87 + 14.7 - 0.1723621) / 14.7
        // = 2026.8282 * 11.912373 * 6.9066420 = 166756.27 sccm.
        {"metric move by time", true, {MoveInTime(300, 1.5f, 6, {kg})}, 166756.27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        AppState state = NewState(c.Metric);
        state.CurApp.StrokeLength = c.Metric ? 600 : 24;
        state.Motions = c.Profile;
        Size(state);
        ExpectNear(state.Results[0].AirUsage, c.AirUsage, "air usage");
    }
}

namespace {

// The figures that follow from the stroke: tube supports, the stroke check, T-nuts and the unit
// weight. The profile is one 1 s dwell holding a load pressed down by an outside force.
//   English: 20 lb and 180 lbf, F = (20 / 386) * 386.4 + 180 = 200.020725 lbf;
//   span = (0.015 * 48 * 106000000 * 0.1 / (200.020725 * 1.25))^(1/3) = 30524.84^(1/3)
//   = 31.252477 in (2 spans 62.504954, 3 spans 93.757431); the strokes lie within 0.5 % of a whole
//   number of spans.
//   Metric: 50 kg and 400 N, F = 400 * 0.2248 + 50 * 9.8 * 0.2248 = 200.072 lbf; deflection
//   0.381 * 0.03937 = 0.01499997 in; span = (0.01499997 * 48 * 1.06e8 * 0.1 / (200.072 * 1.25))
//   ^(1/3) = 31.249787 in (2 spans 62.49957, 3 spans 93.74936).
//   T-nuts 4 up to 24 in, else 6 + 2 * Int((L - 24) / 20); unit weight 0.5 * L + 10 lb, plus
//   0.26 * 10 with the auxiliary carrier, * 0.45359 in kg.
struct StrokeCase {
    const char* Name;
    bool Metric;
    bool Auxiliary;
    float Stroke;
    int Supports;
    int TNuts;
    double UnitWeight;
    const char* StrokeText;
};

const StrokeCase StrokeCases[] = {
    // 62.6 / 31.252477 = 2.0030; Int(38.6 / 20) = 1; 0.5 * 62.6 + 10.
    {"just over two spans", false, false, 62.6f, 2, 8, 41.3, "Passed Max Stroke Test"},
    // 93.6 / 31.252477 = 2.9950; Int(69.6 / 20) = 3; 0.5 * 93.6 + 10.
    {"just under three spans", false, false, 93.6f, 2, 12, 56.8, "Passed Max Stroke Test"},
    // 95 + 6 = 101 > 100; 95 / 31.252477 = 3.0398; Int(71 / 20) = 3; 47.5 + 10 + 2.6.
    {"auxiliary carrier beyond the stroke", false, true, 95, 3, 12, 60.1,
     "Stroke of  101 is greater than max of 100.000"},
    // 1590 * 0.03937 = 62.5983 in, / 31.249787 = 2.0032; Int(38.5983 / 20) = 1;
    // (31.29915 + 10) * 0.45359 = 18.732881.
    {"metric just over two spans", true, false, 1590, 2, 8, 18.732881, "Passed Max Stroke Test"},
    // 2378 * 0.03937 = 93.62186 in, / 31.249787 = 2.9959; Int(69.62186 / 20) = 3;
    // (46.81093 + 10) * 0.45359 = 25.768870.
    {"metric just under three spans", true, false, 2378, 2, 12, 25.768870,
     "Passed Max Stroke Test"},
    // The limit is 100 * 25.4 = 2540 mm, not exceeded; 99.9998 in, / 31.249787 = 3.2000;
    // Int(75.9998 / 20) = 3; (49.9999 + 10) * 0.45359 = 27.215355.
    {"metric at the stroke limit", true, false, 2540, 3, 12, 27.215355, "Passed Max Stroke Test"},
    // 2600 > 2540; 102.362 in, / 31.249787 = 3.2756; Int(78.362 / 20) = 3;
    // (51.181 + 10) * 0.45359 = 27.751190.
    {"metric beyond the stroke", true, false, 2600, 3, 12, 27.751190,
     "Stroke of  2600 is greater than max of 2540.000"},
    // 2400 + 6 * 25.4 = 2552.4 > 2540; 94.488 in, / 31.249787 = 3.0236; Int(70.488 / 20) = 3;
    // (47.244 + 10 + 2.6) * 0.45359 = 27.144640.
    {"metric auxiliary carrier beyond the stroke", true, true, 2400, 3, 12, 27.144640,
     "Stroke of  2552.4 is greater than max of 2540.000"},
};

} // namespace

TEST(SizingCases, StrokeSupportsTNutsAndUnitWeight) {
    for (const StrokeCase& c : StrokeCases) {
        SCOPED_TRACE(c.Name);
        AppState state = NewState(c.Metric);
        state.CurApp.StrokeLength = c.Stroke;
        state.CurApp.Carrier = {c.Auxiliary ? 0 : 1, c.Auxiliary ? 1 : 0};
        state.Motions = {c.Metric ? Dwell(1, 5.5f, {Load(50, {0, 0, 0}), Force({0, 0, 400})})
                                  : Dwell(1, 80, {Load(20, {0, 0, 0}), Force({0, 0, 180})})};
        Size(state);
        ASSERT_EQ(state.LastResult(), 0);
        const ActResult& r = state.Results[0];
        EXPECT_EQ(r.SupportsRequired, c.Supports);
        EXPECT_EQ(r.TNutsIncluded, c.TNuts);
        ExpectNear(r.UnitWeight, c.UnitWeight, "unit weight");
        EXPECT_EQ(r.StrokeText, c.StrokeText);
        EXPECT_EQ(r.Passed, std::string(c.StrokeText) == "Passed Max Stroke Test");
    }
}

namespace {

// The force texts written after the profile, with ".0" pictures and the units " lbs" or " N".
// The profile is one dwell holding the load at the carrier's centre.
struct ForceTextCase {
    const char* Name;
    bool Metric;
    const char* Catalog; // SQL that changes the fixture catalog, or nullptr
    int Orientation;
    float Weight;
    float Percent;
    const char* ForceY;
    const char* ForceZ;
};

const ForceTextCase ForceTextCases[] = {
    {"Horizontal Up, 450 lb on a 400 lbf rating", false, nullptr, Orientation::HorizontalUp, 450,
     100, "Passed Force in Y", " Failed Force in Z 450.0 lbs > 400.0 lbs"},
    // Only the supported share enters the force: 900 * 50 / 100 = 450.
    {"Horizontal Down, 900 lb half supported", false, nullptr, Orientation::HorizontalDown, 900, 50,
     "Passed Force in Y", " Failed Force in Z 450.0 lbs > 400.0 lbs"},
    {"Side, 320 lb on a 300 lbf rating", false, nullptr, Orientation::Side, 320, 100,
     " Failed Force in Y 320.0 lbs > 300.0 lbs", "Passed Force in Z"},
    // The weight along a vertical axis is force X, which has no rating.
    {"Vertical, 500 lb", false, nullptr, Orientation::Vertical, 500, 100, "Passed Force in Y",
     "Passed Force in Z"},
    // 210 * 9.8 = 2058 N against 400 * 4.4484 = 1779.36 N.
    {"metric Horizontal Up, 210 kg", true, nullptr, Orientation::HorizontalUp, 210, 100,
     "Passed Force in Y", " Failed Force in Z 2058.0 N > 1779.4 N"},
    // 140 * 9.8 = 1372 N against 300 * 4.4484 = 1334.52 N.
    {"metric Side, 140 kg", true, nullptr, Orientation::Side, 140, 100,
     " Failed Force in Y 1372.0 N > 1334.5 N", "Passed Force in Z"},
    // Below 1 the picture ".0" writes no digit before the point.
    {"Horizontal Up, 0.5 lb on a 0.4 lbf rating", false,
     "UPDATE SVActdat SET RatedFz = 0.4, RatedFy = 0.3", Orientation::HorizontalUp, 0.5f, 100,
     "Passed Force in Y", " Failed Force in Z .5 lbs > .4 lbs"},
    {"Side, 0.5 lb on a 0.3 lbf rating", false, "UPDATE SVActdat SET RatedFz = 0.4, RatedFy = 0.3",
     Orientation::Side, 0.5f, 100, " Failed Force in Y .5 lbs > .3 lbs", "Passed Force in Z"},
};

} // namespace

TEST(SizingCases, ForceTexts) {
    const TempFolder folder;
    for (const ForceTextCase& c : ForceTextCases) {
        SCOPED_TRACE(c.Name);
        AppState state = NewState(c.Metric);
        state.CurApp.Orientation = c.Orientation;
        state.CurApp.Incline = c.Orientation == Orientation::Vertical ? 90.0f : 0.0f;
        state.CurApp.StrokeLength = c.Metric ? 600 : 24;
        state.Motions = {Dwell(1, c.Metric ? 5.5f : 80, {Load(c.Weight, {0, 0, 0}, c.Percent)})};
        Size(state, c.Catalog ? CatalogWith(folder, c.Catalog) : SORVANTIS_FIXTURE_CATALOG);
        const ActResult& r = state.Results[0];
        EXPECT_EQ(r.ForceText[1], c.ForceY);
        EXPECT_EQ(r.ForceText[2], c.ForceZ);
        if (std::string(c.ForceY).find("Failed") != std::string::npos ||
            std::string(c.ForceZ).find("Failed") != std::string::npos) {
            EXPECT_FALSE(r.Passed);
        }
    }
}

TEST(SizingCases, ShockOptionInOrderAndPrice) {
    // Base 500, stroke 24 * 10, cable 50, then the shock line: "AH" at 100 or "AD" at 150 each.
    const struct {
        int Option;
        const char* Order;
        double Price;
    } cases[] = {
        {0, "SVT10 SK24.000 CRZ ", 790},
        {1, "SVT10 SK24.000 CRZ AH1 ", 790 + 100},
        {2, "SVT10 SK24.000 CRZ AH2 ", 790 + 2 * 100},
        {3, "SVT10 SK24.000 CRZ AD1 ", 790 + 150},
        {4, "SVT10 SK24.000 CRZ AD2 ", 790 + 2 * 150},
        {5, "SVT10 SK24.000 CRZ ", 790},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Option);
        AppState state = NewState(false);
        state.CurApp.StrokeLength = 24;
        state.CurApp.ShockOption = c.Option;
        const LoadForce part = Load(20, {1, 0.5f, 2});
        state.Motions = {Move(12, 10, 80, {part}), Dwell(1, 80, {part})};
        Size(state);
        EXPECT_EQ(state.Results[0].OrderCode, c.Order);
        EXPECT_EQ(state.Results[0].ListPrice, Currency::FromDouble(c.Price));
    }
}

namespace {

// The candidate's own steps of one move with 20 lb at 80 psi (stroke 24 in): m = 0.0582920347,
// Dec = 10 / m = 171.550025.
struct StepsCase {
    const char* Name;
    MotionSeg Segment;
    std::array<double, 3> Time;
    double Speed;
    std::array<double, 3> Dist;
    const char* BeltText;
};

const LoadForce Part = Load(20, {1, 0.5f, 2});
const char* const Infeasible = "Could not reach velocity or not enough time to complete move";

const StepsCase StepsCases[] = {
    // Acc = 0.75 * 195.136609 / 0.0582920347 = 2510.67676; t1 = 10 / Acc = 0.00398298982,
    // t3 = 10 / Dec = 0.0582920347, ramps 5 * (t1 + t3) = 0.311375123, t2 = (12 - 0.311375123)
    // / 10 = 1.16886249; distances -10 * t1 / 2, -10 * t2, -10 * t3 / 2.
    {"by speed, reverse",
     Move(-12, -10, 80, {Part}),
     {0.00398298982, 1.16886249, 0.0582920347},
     -10,
     {-0.0199149491, -11.6886249, -0.291460173},
     "Passed Belt Thrust Capacity Check"},
    // The ramps alone take 0.311375 in: t2 = (0.2 - 0.311375123) / 10 < 0.
    {"by speed, too short for the ramps",
     Move(0.2f, 10, 80, {Part}),
     {0.00398298982, -0.0111375123, 0.0582920347},
     10,
     {0.0199149491, -0.111375123, 0.291460173},
     Infeasible},
    // MaxVel 12: Fp = 3.14159 * (68 - 0.006 * 14.4^1.5) = 212.598103, Net = 194.890153,
    // Acc = 2507.50579. a = 1 / (4 * Acc) + 1 / (4 * Dec) = 0.00155700153,
    // b = -(1.5 / 2 + 12 / (4 * Dec)) = -0.76748761, c = 6, D = b^2 - 4ac = 0.551669195;
    // V = |(b + sqrt(D)) / (2a)| = 7.94579917; t1 = V / Acc = 0.00316880591,
    // t3 = V / Dec = 0.0463176801, t2 = 1.5 - t1 - t3 = 1.45051351; distances V * t1 / 2,
    // V * t2, V * t3 / 2.
    {"by time",
     MoveInTime(12, 1.5f, 80, {Part}),
     {0.00316880591, 1.45051351, 0.0463176801},
     7.94579917,
     {0.0125893477, 11.5254891, 0.184015492},
     "Passed Belt Thrust Capacity Check"},
    {"by time, reverse",
     MoveInTime(-12, 1.5f, 80, {Part}),
     {0.00316880591, 1.45051351, 0.0463176801},
     -7.94579917,
     {-0.0125893477, -11.5254891, -0.184015492},
     "Passed Belt Thrust Capacity Check"},
    // 12 in in 0.1 s, MaxVel 180: Fp = 3.14159 * (68 - 0.006 * 216^1.5) = 153.789526,
    // Net = 136.081576, Acc = 1750.85983; a = 0.00160008785, b = -0.0674876104,
    // D = -0.0338475310 < 0: t1 = Dec * 0.1 / (Acc + Dec) = 0.00892369672,
    // V = t1 * Acc = 15.6241421, t3 = V / Dec = 0.0910763033, t2 = 0; distances V * t1 / 2, 0,
    // V * t3 / 2.
    {"by time, too short",
     MoveInTime(12, 0.1f, 80, {Part}),
     {0.00892369672, 0, 0.0910763033},
     15.6241421,
     {0.0697125528, 0, 0.711494552},
     Infeasible},
};

} // namespace

TEST(SizingCases, MotionTableSteps) {
    for (const StepsCase& c : StepsCases) {
        SCOPED_TRACE(c.Name);
        AppState state = NewState(false);
        state.CurApp.StrokeLength = 24;
        state.Motions = {c.Segment};
        Size(state);
        const ActResult& r = state.Results[0];
        const MotionTable& table = TableOf(state, r);
        ASSERT_EQ(table.LastPoint(), 3);
        for (size_t k = 0; k < 3; ++k) {
            ExpectNear(table.Time[k + 1], c.Time[k], "time of step " + std::to_string(k + 1));
            ExpectNear(table.Dist[k + 1], c.Dist[k], "distance of step " + std::to_string(k + 1));
        }
        ExpectNear(table.Speed[1], c.Speed, "speed");
        ExpectNear(table.Speed[2], c.Speed, "speed");
        EXPECT_EQ(table.Speed[3], 0.0f);
        EXPECT_EQ(r.BeltText, c.BeltText);
    }
}

TEST(SizingCases, SizingNeverWritesIntoTheSegments) {
    // Both carriers, 12 in in 1.5 s with MaxVel 12 (English units). The single carrier finds
    // V = 7.94579917 (see MotionTableSteps) but the segment keeps its MaxVel, so no result
    // depends on catalog order: both candidates take the loss at 12 in/s,
    // Fp = 3.14159 * (68 - 0.006 * 14.4^1.5) = 3.14159 * (68 - 0.327868) = 212.598103.
    AppState state = NewState(false);
    state.CurApp.StrokeLength = 24;
    state.CurApp.Carrier = {1, 1};
    state.Motions = {MoveInTime(12, 1.5f, 80, {Part})};
    Size(state);
    ASSERT_EQ(state.LastResult(), 1);
    ExpectNear(state.Results[0].PressureForce, 212.598103, "single carrier pressure force");
    ExpectNear(state.Results[1].PressureForce, 212.598103, "auxiliary carrier pressure force");
    EXPECT_EQ(state.Motions[0].MaxVel, 12.0f);
}

namespace {

// Belt speed and thrust capacity: the capacity 140 - 2x at x = a quarter of the step's speed
// (in in/s), capped at the catalog's maximum thrust.
struct BeltCase {
    const char* Name;
    bool Metric;
    const char* Catalog; // SQL that changes the fixture catalog, or nullptr
    std::vector<MotionSeg> Profile;
    const char* BeltText;
    double PeakTension;
    float PeakTensionStep;
};

std::vector<BeltCase> BeltCases() {
    const LoadForce kg = Load(10, {25, 10, 50});
    return {
        // 12 in at 40 in/s pulled back by 120 lbf: Fp = 3.14159 * (68 - 0.006 * 48^1.5) =
        // 207.359, Net = 207.359 - 120 - 17.70795 = 69.65. Accelerating and constant-speed steps
        // hold 6 + 120 = 126 against 140 - 2 * 40 / 4 = 120 and fail. Braking: alpha = Dec =
        // 171.550025, Ti = 23 * 171.550025 / 386 = 10.2218930, Tr = 138.2219, tension
        // 138.2219 - 0.444430 - 2 = 135.777 against 140 at speed 0 passes.
        {"pulled at 40 in/s",
         false,
         nullptr,
         {Move(12, 40, 80, {Part, Force({120, 0, 0})})},
         "Failed Belt Max Thrust.    126.00 >120.00",
         135.777,
         3},
        // 300 mm at 800 mm/s pulled back by 535 N = 120.268 lbf: 6 + 120.268 = 126.268 against
        // 140 - 2 * (799.9984 / 4 * 0.03937) = 140 - 2 * 7.873984 = 124.252032. Braking:
        // alpha = 157.431245 * 0.999996 = 157.43062, Ti = 25.0462 * 157.43062 / 386 = 10.215126,
        // Tr = 138.4831, tension 138.4831 - 0.407851 - 2 = 136.075.
        {"metric pulled at 800 mm/s",
         true,
         nullptr,
         {Move(300, 800, 5.5f, {kg, Force({535, 0, 0})})},
         "Failed Belt Max Thrust.    126.27 >124.25",
         136.075,
         3},
        // 1300 mm/s is stored as 1299.997 mm/s, 51.18098 in/s > 50. Braking: alpha =
        // 157.43062 as above, Tr = 10.215126 + 8 = 18.2151, tension 18.2151 - 0.407851 - 2
        // = 15.807.
        {"metric faster than the belt",
         true,
         nullptr,
         {Move(300, 1300, 5.5f, {kg})},
         "Failed Belt Max Linear Speed.    51.18 >50",
         15.807,
         3},
        // A dwell holding 125 lbf: 6 + 125 = 131 against 140 at speed 0, capped at 130.
        // The move's braking step holds 15.777 (see sizing_test.cpp).
        {"held against a capped capacity",
         false,
         "UPDATE SVActdat SET MaxBeltThrust = 130",
         {Move(12, 10, 80, {Part}), Dwell(1, 80, {Part, Force({125, 0, 0})})},
         "Failed Belt Max Thrust.    131.00 >130.00",
         131,
         4},
    };
}

} // namespace

TEST(SizingCases, BeltSpeedAndCapacity) {
    const TempFolder folder;
    for (const BeltCase& c : BeltCases()) {
        SCOPED_TRACE(c.Name);
        AppState state = NewState(c.Metric);
        state.CurApp.StrokeLength = c.Metric ? 600 : 24;
        state.Motions = c.Profile;
        Size(state, c.Catalog ? CatalogWith(folder, c.Catalog) : SORVANTIS_FIXTURE_CATALOG);
        const ActResult& r = state.Results[0];
        EXPECT_EQ(r.BeltText, c.BeltText);
        EXPECT_FALSE(r.Passed);
        ExpectNear(r.PeakTension, c.PeakTension, "peak tension");
        EXPECT_EQ(r.PeakTensionStep, c.PeakTensionStep);
    }
}
