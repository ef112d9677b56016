/*
 * Tests how an application is saved to and opened from its text file, and the helpers around that.
 * Each fixture test gets its own temporary folder. NewState gives a fresh application with fixed
 * defaults whose saved copies are already taken, and SampleProfile gives three segments covering a
 * move, a dwell and a move by time. The tests check exact file bytes, round trips of every stored
 * field, forms written by older writers, and refused files that report the file line and leave the
 * state untouched. They also cover failed saves, which fields AppChanged compares,
 * NewApplication's defaults, screen choice after open, and date text forms.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/appfile.h"
#include "core/fileio.h"

using namespace sorvantis;
namespace fs = std::filesystem;

namespace {

class AppFileTest : public ::testing::Test {
protected:
    // The process id and the test name keep parallel runs and different tests apart. Removing the
    // folder first clears anything left by an earlier run that stopped midway.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("sorvantis-appfile-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Binary mode keeps the file's \r\n line ends, so the byte comparisons below see exactly what
    // was written.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Binary mode writes \r\n pairs and NUL bytes unchanged. The temporary stream is flushed and
    // closed at the end of the statement, before the file is opened.
    static void Write(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    fs::path folder_;
};

// A fixed sizing time makes the written date fields, and the expiry derived from them,
// predictable.
const Date Sized = Date::FromCivil({2026, 12, 12, 14, 3, 5});

// Taking the saved copies right after NewApplication makes AppChanged false until a test edits
// something. The default customer contains a comma, so the file must quote it as one item.
AppState NewState(UnitSystem units = UnitSystem::English) {
    AppState state;
    state.Settings.UnitSystem = units;
    state.Settings.DefaultCustomer = "Acme, Inc.";
    NewApplication(state, Sized);
    TakeSavedCopies(state);
    return state;
}

// A load carries a weight and no force, while a force carries a force vector and no weight. Values
// such as 0.1 and 0.333 have no exact binary form, which tests that floats are written with enough
// digits.
LoadForce Element(bool isLoad, const char* description) {
    LoadForce e;
    e.IsLoad = isLoad;
    e.Description = description;
    e.Load = isLoad ? 12.5f : 0;
    e.Force = isLoad ? std::array<float, 3>{} : std::array<float, 3>{-3.25f, 0.1f, 7};
    e.Centre = {1.5f, -2, 0.333f};
    e.PercentLoad = 100;
    e.Prevent = {1, 0, 1};
    return e;
}

// A profile with a loaded move, a dwell without elements and a move by time.
std::vector<MotionSeg> SampleProfile() {
    // The description holds double quotes and a comma, so text escaping is exercised by the round
    // trip.
    MotionSeg move;
    move.IsMotion = true;
    move.MaxVel = 6;
    move.MoveDistance = 12;
    move.SegAccel = 6;
    move.AccDecOrConst = 0.1f;
    move.PressureAvail = 80;
    move.Loads = {Element(true, "Gripper, with \"part\""), Element(false, "Spring")};
    // Selected is true only here, so a round trip that dropped the flag would show up on this
    // segment.
    MotionSeg dwell;
    dwell.DwellTime = 2;
    dwell.AccDecOrConst = 2;
    dwell.PressureAvail = 80;
    dwell.Selected = true;
    // Negative distance and speed, a thirds value that cannot be represented exactly, and an
    // element with an empty description test the edge forms of a segment.
    MotionSeg byTime;
    byTime.IsMotion = true;
    byTime.ByTime = true;
    byTime.Method = 2;
    byTime.MoveTime = 1.25f;
    byTime.MoveDistance = -12;
    byTime.MaxVel = -1.0f / 3.0f;
    byTime.PressureAvail = 72.5f;
    byTime.Loads = {Element(true, "")};
    return {move, dwell, byTime};
}

} // namespace

TEST_F(AppFileTest, NewApplicationSavedAndReopened) {
    AppState state = NewState();
    const std::string path = Path("new.tsp");
    // SaveApplication and OpenApplication return a falsy value on success. On failure they return
    // an error with Source, Line, Reason and Message(), as the tests below use.
    ASSERT_FALSE(SaveApplication(state, path));

    const std::string text = Read(path);
    EXPECT_EQ(text.rfind("\"Sorvantis Sizing 3.015\"\r\n\"English\"\r\n0\r\n1\r\n0\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n\"Acme, Inc.\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n#2026-12-12 14:03:05#\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n#2027-01-11#\r\n"), std::string::npos); // quote expires in 30 days
    // 1,0 is the carrier pair a new application gets, and booleans are written between # signs as
    // #TRUE# or #FALSE#.
    EXPECT_NE(text.find("\r\n1,0\r\n#TRUE#\r\n0\r\n-1\r\n"), std::string::npos);
    // Every file ends with these fixed lines, so comparing the tail catches missing or extra
    // trailing lines.
    const std::string tail =
        "\"$\"\r\n-1\r\n\"future use\"\r\n\"future use\"\r\n\"future use\"\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    // With no segments or switches, the last-index accessors report -1.
    AppState reopened = NewState();
    ASSERT_FALSE(OpenApplication(reopened, path));
    EXPECT_EQ(reopened.MotionLast(), -1);
    EXPECT_EQ(reopened.CurApp.SwitchLast(), -1);
    EXPECT_EQ(reopened.CurApp.AllowedDeflection, 0.015f);
    // A successful open retakes the saved copies, so a file that was just opened does not count as
    // changed.
    EXPECT_FALSE(AppChanged(reopened));
}

// The metric unit system makes the unit labels and the metric defaults follow the file.
TEST_F(AppFileTest, EveryFieldSurvivesARoundTrip) {
    AppState state = NewState(UnitSystem::Metric);
    AppInfo& a = state.CurApp;
    a.StrokeLength = 609.6f;
    a.Orientation = Orientation::Other;
    a.Incline = 30;
    a.ActuatorTilt = -12.5f;
    a.BrakeEndPosition = 0;
    a.PeakSpeedPressure = 5.5f;
    a.TotalCycleTime = 4.333333f;
    a.Description = "Lift, station 3";
    a.Distributor = "North Supply";
    a.FileRef = "R-12";
    a.Engineer = "J. Doe";
    a.OrderString = "SVB10-0600-MP2";
    a.TotalPrice = 1234.56f;
    a.PriceLineLast = 3;
    a.Keypad = 1;
    a.Cable = 0;
    a.TNuts = 4;
    a.TubeSupports = 2;
    a.MountingPlates = 1;
    a.SelectedIndex = 2;
    a.Carrier = {1, 1};
    a.UseDefaultDistance = false;
    a.AuxCarDistance = 150.25f;
    a.Switches = {{0, 1}, {4, 0}};
    a.IsModifiedStandard = 1;
    a.ModDescription = "Special seals";
    a.PriceAdjustment = -25.5f;
    a.CurrentScreen = Screen::Accessories;
    a.ReservedSingle = 0.5f;
    a.SelectedActuator = "SVB10 1.0 in Bore";
    a.MetricPort = 2;
    a.QuoteText = "Quote 42";
    state.Motions = SampleProfile();
    // Dividing by 14.5 gives values with no short exact form, which tests float digits on a second
    // set of numbers.
    for (MotionSeg& s : state.Motions)
        s.PressureAvail /= 14.5f; // the same pressures in bar

    const std::string path = Path("full.tsp");
    ASSERT_FALSE(SaveApplication(state, path));
    // A successful save takes the saved copies as well.
    EXPECT_FALSE(AppChanged(state));

    // Opening into an English state shows that the unit system comes from the file, not from the
    // state it is read into.
    AppState reopened = NewState(UnitSystem::English);
    ASSERT_FALSE(OpenApplication(reopened, path));
    EXPECT_EQ(reopened.Settings.UnitSystem, UnitSystem::Metric);
    EXPECT_EQ(reopened.CurUnits.LengthUnit, "mm"); // the labels follow the opened file
    const AppInfo& b = reopened.CurApp;
    EXPECT_EQ(b.StrokeLength, a.StrokeLength);
    EXPECT_EQ(b.Orientation, a.Orientation);
    EXPECT_EQ(b.Incline, a.Incline);
    EXPECT_EQ(b.ActuatorTilt, a.ActuatorTilt);
    EXPECT_EQ(b.BrakeEndPosition, 0);
    EXPECT_EQ(b.PeakSpeedPressure, a.PeakSpeedPressure);
    EXPECT_EQ(b.TotalCycleTime, a.TotalCycleTime);
    EXPECT_EQ(b.Description, a.Description);
    // Customer was never set on a; it is the default that NewState put in the file.
    EXPECT_EQ(b.Customer, "Acme, Inc.");
    EXPECT_EQ(b.OrderString, a.OrderString);
    EXPECT_EQ(b.TotalPrice, a.TotalPrice);
    EXPECT_EQ(b.PriceLineLast, 3);
    EXPECT_EQ(b.DateSized, Sized);
    EXPECT_EQ(b.QuoteExpires, a.QuoteExpires);
    EXPECT_EQ(b.Cable, 0);
    // This is the metric default that NewApplication set, 0.015 × 25.4, which the test never
    // changed.
    EXPECT_EQ(b.AllowedDeflection, 0.381f);
    EXPECT_EQ(b.Carrier, (std::array<int, 2>{1, 1})); // check-box values stay 1
    EXPECT_FALSE(b.UseDefaultDistance);
    EXPECT_EQ(b.AuxCarDistance, a.AuxCarDistance);
    EXPECT_EQ(b.Switches, a.Switches);
    EXPECT_EQ(b.ModDescription, a.ModDescription);
    EXPECT_EQ(b.PriceAdjustment, a.PriceAdjustment);
    EXPECT_EQ(b.CurrentScreen, Screen::Accessories);
    EXPECT_EQ(b.ReservedSingle, a.ReservedSingle);
    EXPECT_EQ(b.SelectedActuator, a.SelectedActuator);
    EXPECT_EQ(b.MetricPort, 2);
    EXPECT_EQ(b.QuoteText, a.QuoteText);

    // Three segments give a last index of 2.
    ASSERT_EQ(reopened.MotionLast(), 2);
    for (size_t i = 0; i < 3; ++i) {
        const MotionSeg& s = state.Motions[i];
        const MotionSeg& r = reopened.Motions[i];
        EXPECT_EQ(r.ByTime, s.ByTime);
        EXPECT_EQ(r.IsMotion, s.IsMotion);
        EXPECT_EQ(r.Method, s.Method);
        EXPECT_EQ(r.MaxVel, s.MaxVel);
        EXPECT_EQ(r.MoveDistance, s.MoveDistance);
        EXPECT_EQ(r.SegDistance, s.SegDistance);
        EXPECT_EQ(r.DwellTime, s.DwellTime);
        EXPECT_EQ(r.FinalVelocity, s.FinalVelocity);
        EXPECT_EQ(r.AccDecOrConst, s.AccDecOrConst);
        EXPECT_EQ(r.SegAccel, s.SegAccel);
        EXPECT_EQ(r.MoveTime, s.MoveTime);
        EXPECT_EQ(r.PressureAvail, s.PressureAvail);
        EXPECT_EQ(r.Selected, s.Selected);
        EXPECT_EQ(r.LoadLast(), s.LoadLast());
    }
    // A double quote typed into a description cannot break the file: it is stored as a single one.
    EXPECT_EQ(reopened.Motions[0].Loads[0].Description, "Gripper, with 'part'");
    // Whole elements are compared with ==, including fractional centres and negative forces.
    EXPECT_EQ(reopened.Motions[0].Loads[1], state.Motions[0].Loads[1]);
    EXPECT_EQ(reopened.Motions[2].Loads[0], state.Motions[2].Loads[0]);
    EXPECT_FALSE(AppChanged(reopened));

    // Saving what was opened writes the same bytes again.
    const std::string again = Path("again.tsp");
    // The same bytes prove that floats, dates and texts are written in one form that reads back to
    // the same values.
    ASSERT_FALSE(SaveApplication(reopened, again));
    EXPECT_EQ(Read(again), Read(path));
}

// ShockOption and FurthestStep are not stored in the file, so opening keeps the target state's 3
// and 50, not the saved 2.
TEST_F(AppFileTest, FieldsNotInTheFileKeepTheirValuesOnOpen) {
    AppState state = NewState();
    state.CurApp.ShockOption = 2;
    state.CurApp.HomeLoad = 5;
    const std::string path = Path("a.tsp");
    ASSERT_FALSE(SaveApplication(state, path));

    AppState other = NewState();
    other.CurApp.ShockOption = 3;
    other.CurApp.FurthestStep = 50;
    ASSERT_FALSE(OpenApplication(other, path));
    EXPECT_EQ(other.CurApp.ShockOption, 3);
    EXPECT_EQ(other.CurApp.FurthestStep, 50);
}

// The fixture, written by an older writer, turns a metric state back to English. Every segment
// then gets method 0, is a motion, and takes its pressure from the line named below.
TEST_F(AppFileTest, OlderFormatHasFourItemsOnLineC) {
    AppState state = NewState(UnitSystem::Metric);
    ASSERT_FALSE(OpenApplication(state, SORVANTIS_FIXTURES "/older-format.tsp"));
    EXPECT_EQ(state.Settings.UnitSystem, UnitSystem::English);
    EXPECT_EQ(state.CurApp.AllowedDeflection, 0.015f); // ".015"
    EXPECT_EQ(state.CurApp.DateSized, Date::FromCivil({2001, 3, 4, 9, 15, 0}));
    EXPECT_EQ(state.CurApp.QuoteExpires, Date::FromCivil({2001, 4, 3}));
    ASSERT_EQ(state.MotionLast(), 1);
    for (const MotionSeg& s : state.Motions) {
        EXPECT_EQ(s.Method, 0);
        EXPECT_TRUE(s.IsMotion);
        EXPECT_EQ(s.PressureAvail, 80.0f); // the pressure of line 6
    }
    EXPECT_EQ(state.Motions[0].MoveTime, 0.0f);
    EXPECT_EQ(state.Motions[1].MoveTime, 3.0f);
    ASSERT_EQ(state.Motions[0].LoadLast(), 1);
    EXPECT_EQ(state.Motions[0].Loads[1].Description, "Gripper, with part");
    EXPECT_EQ(state.Motions[1].LoadLast(), -1);
}

TEST_F(AppFileTest, ValueFormsOfOlderWriters) {
    AppState state = NewState();
    state.Motions = {SampleProfile()[1]};
    const std::string path = Path("forms.tsp");
    ASSERT_FALSE(SaveApplication(state, path));
    std::string text = Read(path);
    // The search looks for the value as a whole line between \r\n pairs, so the same digits inside
    // another line are not hit. The offset plus 2 skips the leading \r\n.
    auto replaceLine = [&](const std::string& from, const std::string& to) {
        const size_t at = text.find("\r\n" + from + "\r\n");
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at + 2, from.size(), to);
    };
    // A value in exponent form must read as the same float.
    replaceLine("0.015", "1.5E-02");
    // A date without a time part reads as midnight of that day.
    replaceLine("#2026-12-12 14:03:05#", "#2026-12-12#");
    // The dwell's segment line is rewritten with a numeric false, a negative zero, a value without
    // a leading digit, and -5. The checks below read -5 back as SegDistance.
    replaceLine("#FALSE#,0,0,0,2", "0,-0,.0,-5,2"); // a numeric boolean, "-5"
    Write(path, text);

    ASSERT_FALSE(OpenApplication(state, path));
    EXPECT_EQ(state.CurApp.AllowedDeflection, 0.015f);
    EXPECT_EQ(state.CurApp.DateSized, Date::FromCivil({2026, 12, 12}));
    EXPECT_FALSE(state.Motions[0].ByTime);
    EXPECT_EQ(state.Motions[0].SegDistance, -5.0f);
}

// Every bad file must be refused with the file line where reading stopped, and the state it was
// opened into must not change.
TEST_F(AppFileTest, BadFilesAreRefusedWithTheirLineAndChangeNothing) {
    AppState good = NewState();
    good.Motions = SampleProfile();
    const std::string goodPath = Path("good.tsp");
    ASSERT_FALSE(SaveApplication(good, goodPath));
    const std::string text = Read(goodPath);

    // Counts the \n characters before the offset and adds one, giving the 1-based file line that
    // holds that byte.
    auto lineOf = [&](size_t offset) {
        return 1 + static_cast<int>(
                       std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
    };
    // The offset of the move segment's line (speed 6, distance 12), just after its leading \r\n.
    const size_t segments = text.find("\r\n#FALSE#,6,12,0,0\r\n") + 2;
    // This works on a copy of text. EXPECT_NE is used because gtest's ASSERT macros need a
    // function that returns void.
    auto replaced = [&](std::string_view from, std::string_view to) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return std::string(text).replace(at, from.size(), to);
    };
    // Line is the file line expected in the error, and Reason, when set, is compared with the
    // exact reason text.
    struct Case {
        const char* Name;
        std::string Content;
        int Line;
        const char* Reason = nullptr; // checked when given
    };
    // Each case damages one spot in the good file. "extra item" turns #FALSE# into #FALSE#,9, and
    // "missing item" shortens the carrier pair to 1. "negative count" replaces \r\n-1 with \r\n-3,
    // so its line is found 2 bytes past the match. The range cases put in values that no screen
    // accepts and quote the allowed range. The trailing-bytes cases expect the line just past the
    // last one.
    const Case cases[] = {
        {"empty", "", 1},
        {"truncated in the head", text.substr(0, text.find("#2026-12-12 14:03:05#")),
         lineOf(text.find("#2026-12-12 14:03:05#"))},
        {"truncated in a segment", text.substr(0, segments + 5), lineOf(segments)},
        {"no trailing lines", text.substr(0, text.find("\"future use\"")),
         lineOf(text.find("\"future use\""))},
        {"garbled number", std::string(text).replace(text.find("\r\n0.015\r\n") + 2, 5, "0,01x"),
         lineOf(text.find("\r\n0.015\r\n") + 2)},
        {"extra item", std::string(text).replace(segments, 7, "#FALSE#,9"), lineOf(segments)},
        {"missing item", std::string(text).replace(text.find("1,0\r\n#TRUE#"), 3, "1"),
         lineOf(text.find("1,0\r\n#TRUE#"))},
        {"bad date",
         std::string(text).replace(text.find("#2026-12-12 14:03:05#"), 21, "#2026-13-12 14:03:05#"),
         lineOf(text.find("#2026-12-12 14:03:05#"))},
        {"unclosed text", text.substr(0, text.find("\"Acme")) + "\"Acme",
         lineOf(text.find("\"Acme"))},
        {"unquoted text", std::string(text).replace(text.find("\"Acme, Inc.\""), 12, "Acme"),
         lineOf(text.find("\"Acme"))},
        {"negative count", std::string(text).replace(text.find("\r\n-1\r\n#2027"), 4, "\r\n-3"),
         lineOf(text.find("\r\n-1\r\n#2027") + 2)},
        {"unknown unit system",
         std::string(text).replace(text.find("\"English\""), 9, "\"metric\""), 2},
        {"no unit system", std::string(text).replace(text.find("\"English\""), 9, "\"\""), 2},
        {"integer out of range",
         std::string(text).replace(text.find("\r\n1,0\r\n"), 5, "\r\n99999,0"),
         lineOf(text.find("\r\n1,0\r\n") + 2)},
        // Values no screen could have entered, each with the range in the message.
        {"unit system Imperial", replaced("\"English\"", "\"Imperial\""), 2},
        {"stroke 1e15", replaced("\"English\"\r\n0\r\n", "\"English\"\r\n1e15\r\n"), 3,
         "the stroke length is 1e+15; it must be from 0 to 100000"},
        {"stroke -30", replaced("\"English\"\r\n0\r\n", "\"English\"\r\n-30\r\n"), 3},
        {"orientation 99",
         replaced("\"English\"\r\n0\r\n1\r\n0\r\n", "\"English\"\r\n0\r\n1\r\n99\r\n"), 5,
         "the orientation is 99; it must be from 0 to 5"},
        {"carrier 2", replaced("\r\n1,0\r\n#TRUE#", "\r\n2,0\r\n#TRUE#"),
         lineOf(text.find("\r\n1,0\r\n#TRUE#") + 2)},
        {"carrier -1", replaced("\r\n1,0\r\n#TRUE#", "\r\n1,-1\r\n#TRUE#"),
         lineOf(text.find("\r\n1,0\r\n#TRUE#") + 2)},
        {"method 99", replaced("\r\n0,1,#FALSE#,0,80\r\n", "\r\n99,1,#FALSE#,0,80\r\n"),
         lineOf(text.find("\r\n0,1,#FALSE#,0,80\r\n") + 2)},
        {"pressure 180 psi", replaced("\r\n0,1,#FALSE#,0,80\r\n", "\r\n0,1,#FALSE#,0,180\r\n"),
         lineOf(text.find("\r\n0,1,#FALSE#,0,80\r\n") + 2),
         "the pressure is 180; it must be from 0 to 100"},
        {"centre 3e38", replaced("12.5,1.5,-2,0.333", "12.5,1.5,-2,3e38"),
         lineOf(text.find("12.5,1.5,-2,0.333"))},
        {"force 9001", replaced("\r\n-3.25,0.1,7\r\n", "\r\n-3.25,0.1,9001\r\n"),
         lineOf(text.find("\r\n-3.25,0.1,7\r\n") + 2)},
        {"speed 1e-40", replaced("\r\n#FALSE#,6,12,0,0\r\n", "\r\n#FALSE#,1e-40,12,0,0\r\n"),
         lineOf(segments), "the speed is 1e-40; it must be 0 or from 4.99 to 9000 either way"},
        {"move time 1e-40", replaced(",1.25,72.5\r\n", ",1e-40,72.5\r\n"),
         lineOf(text.find(",1.25,72.5\r\n")),
         "the move time is 1e-40; it must be 0 or from 0.001 to 9000"},
        {"bytes after the last line", text + "garbage", lineOf(text.size()),
         "unexpected text after the last line of the file"},
        {"a second file appended", text + text, lineOf(text.size())},
        {"a NUL byte after the last line", text + std::string(1, '\0'), lineOf(text.size())},
    };

    // Every case starts from a state with a marker description, one segment and English units, so
    // a partial open into it would show up in the three checks at the end.
    for (const Case& c : cases) {
        AppState state = NewState();
        state.CurApp.Description = "kept";
        state.Motions = {SampleProfile()[1]};
        const std::string path = Path("bad.tsp");
        Write(path, c.Content);
        const auto error = OpenApplication(state, path);
        ASSERT_TRUE(error) << c.Name;
        EXPECT_EQ(error->Source, path) << c.Name;
        EXPECT_EQ(error->Line, c.Line) << c.Name << ": " << error->Message();
        // The message names the file and the line together.
        EXPECT_NE(error->Message().find(path + ", line "), std::string::npos) << c.Name;
        if (c.Reason) {
            EXPECT_EQ(error->Reason, c.Reason) << c.Name;
        }
        EXPECT_EQ(state.CurApp.Description, "kept") << c.Name;
        EXPECT_EQ(state.MotionLast(), 0) << c.Name;
        EXPECT_EQ(state.Settings.UnitSystem, UnitSystem::English) << c.Name;
    }

    // Blank lines after the last line are what older editors left: the file reads.
    {
        // Blank and whitespace-only lines after the end are accepted, unlike any other trailing
        // bytes.
        AppState state = NewState();
        Write(Path("blank.tsp"), text + "\r\n\r\n  \n");
        EXPECT_FALSE(OpenApplication(state, Path("blank.tsp")));
    }

    AppState state = NewState();
    const auto missing = OpenApplication(state, Path("missing.tsp"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Line, 0);
    EXPECT_NE(missing->Message().find("missing.tsp"), std::string::npos);
}

TEST_F(AppFileTest, FailedSaveKeepsTheStateAndLeavesNoTemporaryFile) {
    AppState state = NewState();
    state.CurApp.Description = "changed";
    // The folder does not exist, so the save fails before anything is written, and the message
    // names the path.
    const auto error = SaveApplication(state, Path("no-such-folder/app.tsp"));
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find("no-such-folder/app.tsp"), std::string::npos);
    EXPECT_TRUE(AppChanged(state)); // the saved copies were not taken

    // Replacing a folder fails after the temporary file was written; it must not be left behind.
    fs::create_directories(Path("folder.tsp/inside"));
    // The target is a folder that is not empty, so the save fails. Counting the regular files in
    // the test folder, where folder.tsp itself is a directory, shows that no temporary file was
    // left.
    ASSERT_TRUE(SaveApplication(state, Path("folder.tsp")));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder_))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 0);
}

// An existing file at the path is replaced, and the new file starts with the version line.
TEST_F(AppFileTest, SaveReplacesAnExistingFile) {
    AppState state = NewState();
    const std::string path = Path("app.tsp");
    Write(path, "old content that is much longer than nothing at all");
    ASSERT_FALSE(SaveApplication(state, path));
    EXPECT_EQ(Read(path).rfind("\"Sorvantis Sizing 3.015\"", 0), 0u);
}

// Each edit is applied to its own copy of a state whose saved copies were just taken. Changed says
// whether AppChanged should see that edit. Segment acceleration, selection, current screen, shock
// option and home load are not compared.
TEST(AppChanged, ComparesTheListedFieldsOnly) {
    AppState state = NewState();
    state.Motions = SampleProfile();
    TakeSavedCopies(state);
    EXPECT_FALSE(AppChanged(state));

    struct Edit {
        const char* Name;
        void (*Apply)(AppState&);
        bool Changed;
    };
    const Edit edits[] = {
        {"element description", [](AppState& s) { s.Motions[0].Loads[1].Description = "x"; }, true},
        {"element prevent", [](AppState& s) { s.Motions[0].Loads[0].Prevent[2] = 0; }, true},
        {"element count", [](AppState& s) { s.Motions[1].Loads.push_back({}); }, true},
        {"segment count", [](AppState& s) { s.Motions.pop_back(); }, true},
        {"pressure", [](AppState& s) { s.Motions[1].PressureAvail = 1; }, true},
        {"switch", [](AppState& s) { s.CurApp.Switches.push_back({}); }, true},
        {"stroke", [](AppState& s) { s.CurApp.StrokeLength = 1; }, true},
        {"furthest step", [](AppState& s) { s.CurApp.FurthestStep = 50; }, true},
        {"carrier", [](AppState& s) { s.CurApp.Carrier[1] = 1; }, true},
        {"quote expires", [](AppState& s) { s.CurApp.QuoteExpires.Days += 1; }, true},
        {"segment acceleration", [](AppState& s) { s.Motions[0].SegAccel = 99; }, false},
        {"segment selection", [](AppState& s) { s.Motions[0].Selected = true; }, false},
        // Saved with the file and set on the accessories screen: a change of either is asked
        // about at exit.
        {"metric port", [](AppState& s) { s.CurApp.MetricPort = 1; }, true},
        {"current screen", [](AppState& s) { s.CurApp.CurrentScreen = 80; }, false},
        {"shock option", [](AppState& s) { s.CurApp.ShockOption = 1; }, false},
        {"cable", [](AppState& s) { s.CurApp.Cable = 0; }, true},
        {"home load", [](AppState& s) { s.CurApp.HomeLoad = 3; }, false},
        {"keypad", [](AppState& s) { s.CurApp.Keypad = 1; }, true},
    };
    for (const Edit& e : edits) {
        // Copying keeps each edit separate, so every edit is judged against the same saved copies.
        AppState copy = state;
        e.Apply(copy);
        EXPECT_EQ(AppChanged(copy), e.Changed) << e.Name;
    }
}

// NewApplication resets the application's fields and copies the default texts from the settings.
// FileRef and Incline keep their values.
TEST(NewApplication, SetsTheDefaultsAndKeepsTheRest) {
    AppState state;
    state.Settings.UnitSystem = UnitSystem::Metric;
    state.Settings.DefaultEngineer = "E";
    state.Settings.DefaultDescription = "D";
    state.Settings.DefaultDistributor = "Di";
    state.Settings.DefaultCustomer = "C";
    state.CurApp.FileRef = "kept";
    state.CurApp.Incline = 15;
    state.CurApp.StrokeLength = 100;
    state.CurApp.Carrier = {0, 1};
    state.CurApp.Switches = {{1, 1}};
    state.Motions = SampleProfile();
    // The profile table is emptied first, so the single point afterwards must come from
    // NewApplication.
    state.ProfilePoints = MotionTable{};
    NewApplication(state, Sized);
    EXPECT_EQ(state.MotionLast(), -1);
    EXPECT_EQ(state.ProfilePoints.LastPoint(), 0); // the origin, for the first Add or Test
    EXPECT_EQ(state.CurApp.SwitchLast(), -1);
    EXPECT_EQ(state.CurApp.StrokeLength, 0.0f);
    EXPECT_EQ(state.CurApp.Carrier, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(state.CurApp.AllowedDeflection, 0.381f);
    EXPECT_EQ(state.CurApp.Engineer, "E");
    EXPECT_EQ(state.CurApp.Description, "D");
    EXPECT_EQ(state.CurApp.Distributor, "Di");
    EXPECT_EQ(state.CurApp.Customer, "C");
    EXPECT_EQ(state.CurApp.FileRef, "kept");
    EXPECT_EQ(state.CurApp.Incline, 15.0f);
    EXPECT_EQ(state.CurApp.DateSized, Sized);
    EXPECT_EQ(state.CurApp.QuoteExpires, Date::FromCivil({2027, 1, 11}));

    // With English units the same call gives the English deflection default.
    state.Settings.UnitSystem = UnitSystem::English;
    NewApplication(state, Sized);
    EXPECT_EQ(state.CurApp.AllowedDeflection, 0.015f);
}

// Codes 10 and 20 come back unchanged, and every other code tried, including 0 and negative codes,
// gives ResultsFromFile.
TEST(ScreenAfterOpen, OrientationAndProfileReopenOtherwiseResults) {
    EXPECT_EQ(ScreenAfterOpen(10), 10);
    EXPECT_EQ(ScreenAfterOpen(20), 20);
    for (int code : {0, 50, 70, 80, 110, 200, -3})
        EXPECT_EQ(ScreenAfterOpen(code), Screen::ResultsFromFile) << code;
}

// Dates are written between # signs as year-month-day. A midnight value has no time part, and
// other values add two-digit hh:mm:ss. DateFromFileForm gives a falsy value for an impossible day,
// hour 24, missing # signs, a one-digit hour and empty text.
TEST(DateForms, FileFormsReadBack) {
    EXPECT_EQ(DateToFileForm(Date::FromCivil({2026, 12, 12})), "#2026-12-12#");
    EXPECT_EQ(DateToFileForm(Date::FromCivil({2026, 12, 12, 14, 3, 5})), "#2026-12-12 14:03:05#");
    EXPECT_EQ(DateToFileForm(Date{0}), "#1899-12-30#");
    EXPECT_EQ(Date::FromCivil({1900, 1, 1}).Days, 2.0);
    EXPECT_EQ(DateFromFileForm("#2024-02-29#"), Date::FromCivil({2024, 2, 29}));
    for (const char* bad :
         {"#2023-02-29#", "#2026-12-12 24:00:00#", "2026-1-1", "#2026-12-12 1:02:03#", ""})
        EXPECT_FALSE(DateFromFileForm(bad)) << bad;
}
