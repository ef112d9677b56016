/*
 * Serializes an open application, its AppInfo record and its motion segments with their loads, to
 * the line-oriented value text of a .tsp file, and parses it back. Every read value is
 * range-checked, so a damaged file fails with a DataError naming the line. WriteApplicationText
 * and ParseApplicationText must visit the same fields in the same order with the same More
 * grouping, and WriteSegment must mirror ReadSegment the same way. Saving and opening wrap them
 * with file I/O and then take the saved copies in AppState that AppChanged compares against.
 * NewApplication resets the current record to defaults drawn from the settings.
 */
#include "core/appfile.h"

#include "core/fileio.h"
#include "core/units.h"
#include "core/valuefile.h"

namespace sorvantis {
namespace {

// Passed as the last argument so the next value stays on the same line; a call without it ends the
// line.
constexpr Item More = Item::More;

// What a file may hold: the ranges of the entry fields as the screens give them, and for the
// values the program computes itself, bounds no application can reach.
constexpr float MaxLength = 100000;      // stroke, carrier distance, move distance
constexpr float MaxElement = 9000;       // loads, forces and their points, in either unit
constexpr float MaxSpeed = 9000;         // a speed typed into the profile dialog
constexpr float MaxMoveTime = 9000;      // a move time, and an acceleration time within it
constexpr float MinSpeed = 4.99f;        // the slowest speed the profile dialog takes
constexpr float MinTime = 0.001f;        // the shortest time or distance of three decimals
constexpr float MaxDwell = 86400;        // one day
constexpr int MaxCount = 200;            // mounting plates, tube supports, T-nuts
constexpr float MaxComputed = 1e9f;      // speeds, distances and times worked out from them
constexpr float MaxAcceleration = 1e12f; // the steepest ramp those ranges allow is below 1e12
constexpr float MaxPrice = 1e15f;        // totals and adjustments of prices, US dollars

// Serves both each segment's pressure and, in older files, the header pressure, with the unit
// system read from the file rather than the program's setting.
float MaxPressure(UnitSystem units) {
    return units == UnitSystem::Metric ? 6.9f : 100.0f;
}

// Writes a segment as three lines of its own values, then four lines per load. A segment with two
// loads takes 3 + 2 × 4 = 11 lines.
void WriteSegment(ValueWriter& w, const MotionSeg& s) {
    w.Boolean(s.ByTime, More);
    w.Single(s.MaxVel, More);
    w.Single(s.MoveDistance, More);
    w.Single(s.SegDistance, More);
    w.Single(s.DwellTime);

    w.Single(s.FinalVelocity, More);
    w.Boolean(s.IsMotion, More);
    w.Single(s.AccDecOrConst, More);
    w.Single(s.SegAccel);

    // The load count goes out as a last index before the loads, so the reader knows how many
    // follow; -1 means none.
    w.Integer(s.Method, More);
    w.Integer(s.LoadLast(), More);
    w.Boolean(s.Selected, More);
    w.Single(s.MoveTime, More);
    w.Single(s.PressureAvail);

    // Each load is written as its weight and point, then its force components, then its flags and
    // guide values, then its description alone on a line.
    for (const LoadForce& e : s.Loads) {
        w.Single(e.Load, More);
        w.Single(e.Centre[0], More);
        w.Single(e.Centre[1], More);
        w.Single(e.Centre[2]);
        w.Single(e.Force[0], More);
        w.Single(e.Force[1], More);
        w.Single(e.Force[2]);
        w.Boolean(e.IsLoad, More);
        w.Single(e.PercentLoad, More);
        w.Integer(e.Prevent[0], More);
        w.Integer(e.Prevent[1], More);
        w.Integer(e.Prevent[2]);
        w.Text(e.Description);
    }
}

// A last index read from the file: -1 for none, or the index of the last of up to 32767 items.
int ReadLastIndex(ValueReader& r, const char* what, Item item = Item::EndsLine) {
    // The line number is taken before reading, because reading to the end of the line moves the
    // reader past the line that holds the count.
    const int line = r.Line();
    const int last = r.Integer(item);
    if (last < -1)
        throw DataError::InFile(line, "the number of %1 is negative", {{what}});
    return last;
}

MotionSeg ReadSegment(ValueReader& r, bool currentFormat, float peakSpeedPressure,
                      UnitSystem units) {
    MotionSeg s;
    // ByTime is read first because it picks the range the speed is checked against.
    s.ByTime = r.Boolean(More);
    // A move by time stores the speed the profile works out for it; a move by speed the speed
    // typed, signed like the distance; a dwell 0.
    s.MaxVel = s.ByTime ? r.SingleIn("the speed", -MaxComputed, MaxComputed, More)
                        : r.SizeIn("the speed", MinSpeed, MaxSpeed, true, More);
    s.MoveDistance = r.SingleIn("the move distance", -MaxLength, MaxLength, More);
    s.SegDistance = r.SingleIn("the segment distance", -MaxComputed, MaxComputed, More);
    s.DwellTime = r.SizeIn("the dwell time", MinTime, MaxDwell, false);

    s.FinalVelocity = r.SingleIn("the final velocity", -MaxComputed, MaxComputed, More);
    s.IsMotion = r.Boolean(More);
    // An acceleration time, or a constant-speed distance.
    s.AccDecOrConst =
        r.SizeIn("the acceleration time or distance", MinTime, MaxLength, false, More);
    s.SegAccel = r.SingleIn("the acceleration", -MaxAcceleration, MaxAcceleration);

    s.Method = r.IntegerIn("the profile method", 0, 2, More);
    const int loadLast = ReadLastIndex(r, "loads and forces", More);
    s.Selected = r.Boolean(More);
    // Current files end the third line with the move time and the segment's own pressure. Older
    // files end it at the move time, so the two branches differ both in the count of reads and in
    // their grouping.
    if (currentFormat) {
        s.MoveTime = r.SizeIn("the move time", MinTime, MaxMoveTime, false, More);
        s.PressureAvail = r.SingleIn("the pressure", 0, MaxPressure(units));
    } else {
        // Older files knew only velocity profiles in thirds, all at the pressure of the header.
        s.MoveTime = r.SizeIn("the move time", MinTime, MaxMoveTime, false);
        // The Method read above is discarded here, so an older file always loads as method 0,
        // moving, at peakSpeedPressure.
        s.Method = 0;
        s.IsMotion = true;
        s.PressureAvail = peakSpeedPressure;
    }

    // A loadLast of -1 reads no loads; otherwise s.Loads ends with loadLast + 1 entries, in file
    // order.
    for (int j = 0; j <= loadLast; ++j) {
        LoadForce e;
        e.Load = r.SingleIn("the load", -MaxElement, MaxElement, More);
        e.Centre[0] = r.SingleIn("the X distance", -MaxElement, MaxElement, More);
        e.Centre[1] = r.SingleIn("the Y distance", -MaxElement, MaxElement, More);
        e.Centre[2] = r.SingleIn("the Z distance", -MaxElement, MaxElement);
        e.Force[0] = r.SingleIn("the force Fx", -MaxElement, MaxElement, More);
        e.Force[1] = r.SingleIn("the force Fy", -MaxElement, MaxElement, More);
        e.Force[2] = r.SingleIn("the force Fz", -MaxElement, MaxElement);
        e.IsLoad = r.Boolean(More);
        e.PercentLoad = r.SingleIn("the percentage of load supported", 0, 100, More);
        e.Prevent[0] = r.IntegerIn("the Mx guide", 0, 1, More);
        e.Prevent[1] = r.IntegerIn("the My guide", 0, 1, More);
        e.Prevent[2] = r.IntegerIn("the Mz guide", 0, 1);
        e.Description = r.Text();
        s.Loads.push_back(std::move(e));
    }
    return s;
}

// Compares every stored field except Selected and SegAccel, so selecting a segment, or changing
// the acceleration alone, does not count as an unsaved change. Loads use LoadForce's defaulted
// equality, descriptions included.
bool SameSegment(const MotionSeg& a, const MotionSeg& b) {
    return a.ByTime == b.ByTime && a.MaxVel == b.MaxVel && a.MoveDistance == b.MoveDistance &&
           a.SegDistance == b.SegDistance && a.DwellTime == b.DwellTime &&
           a.FinalVelocity == b.FinalVelocity && a.IsMotion == b.IsMotion &&
           a.AccDecOrConst == b.AccDecOrConst && a.Method == b.Method &&
           a.PressureAvail == b.PressureAvail && a.MoveTime == b.MoveTime && a.Loads == b.Loads;
}

} // namespace

std::string WriteApplicationText(const AppInfo& a, const std::vector<MotionSeg>& motions,
                                 UnitSystem units) {
    ValueWriter w;
    w.Text(FileHeader);
    // The unit system is the setting passed in, not a field of AppInfo, and it is read back into
    // ApplicationData::UnitSystem.
    w.Text(UnitSystemName(units));
    w.Single(a.StrokeLength);
    w.Integer(a.BrakeEndPosition);
    w.Integer(a.Orientation);
    w.Single(a.PeakSpeedPressure);
    w.Single(a.TotalCycleTime);
    w.Text(a.ReservedText);
    w.Text(a.Description);
    w.Text(a.Customer);
    w.Text(a.Distributor);
    w.Text(a.FileRef);
    w.Text(a.Engineer);
    w.Text(a.OrderString);
    w.Single(a.TotalPrice);
    // Only the price-line count is written, never the lines themselves.
    w.Integer(a.PriceLineLast);
    w.DateValue(a.DateSized);
    w.Integer(a.Keypad);
    w.Integer(a.Cable);
    w.Single(a.AllowedDeflection);
    w.Integer(a.TNuts);
    w.Single(a.Incline);
    w.Single(a.ActuatorTilt);
    w.Integer(a.TubeSupports);
    w.Integer(a.MountingPlates);
    w.Integer(a.SelectedIndex);
    // Both carrier check boxes share one line.
    w.Integer(a.Carrier[0], More);
    w.Integer(a.Carrier[1]);
    w.Boolean(a.UseDefaultDistance);
    w.Single(a.AuxCarDistance);
    // The switch count is written as a last index, then one line per switch with the lead type
    // before the switch type.
    w.Integer(a.SwitchLast());
    for (const SwitchChoice& s : a.Switches) {
        w.Integer(s.LeadType, More);
        w.Integer(s.SwitchType);
    }
    w.DateValue(a.QuoteExpires);
    w.Integer(a.IsModifiedStandard);
    w.Text(a.ModDescription);
    w.Single(a.PriceAdjustment);
    w.Integer(a.CurrentScreen);
    w.Single(a.ReservedSingle);
    w.Text(a.SelectedActuator);
    w.Integer(a.MetricPort);
    w.Text(a.QuoteText);
    // -1 when there are no segments.
    w.Integer(LastIndex(motions));
    for (const MotionSeg& s : motions)
        WriteSegment(w, s);
    // Three placeholder lines that the reader reads and discards.
    for (int i = 0; i < 3; ++i)
        w.Text("future use");
    return w.Content();
}

ApplicationData ParseApplicationText(std::string_view content, const AppInfo& base) {
    ValueReader r(content);
    ApplicationData d;
    // Starting from base keeps every field the file does not hold. Lists the file does hold are
    // cleared or start empty, so base's entries are not appended to.
    d.App = base;
    AppInfo& a = d.App;

    const std::string header = r.Text();
    // A substring test: the FileHeader this code writes contains 3.015, so any header lacking it
    // reads as the older format.
    const bool currentFormat = header.find("3.015") != std::string::npos;
    // The unit system comes from the file itself and sets the pressure ranges below, not from the
    // program's current setting.
    d.UnitSystem = r.Word("the unit system", ParseUnitSystem);
    a.StrokeLength = r.SingleIn("the stroke length", 0, MaxLength);
    a.BrakeEndPosition = r.IntegerIn("the brake end", 0, 1);
    a.Orientation = r.IntegerIn("the orientation", Orientation::None, Orientation::Vertical);
    // Older files size every segment at this pressure; newer ones keep it for information.
    a.PeakSpeedPressure =
        currentFormat ? r.SingleIn("the pressure at the peak speed", -MaxComputed, MaxComputed)
                      : r.SingleIn("the pressure", 0, MaxPressure(d.UnitSystem));
    a.TotalCycleTime = r.SingleIn("the total cycle time", -MaxComputed, MaxComputed);
    a.ReservedText = r.Text();
    a.Description = r.Text();
    a.Customer = r.Text();
    a.Distributor = r.Text();
    a.FileRef = r.Text();
    a.Engineer = r.Text();
    a.OrderString = r.Text();
    a.TotalPrice = r.SingleIn("the total price", -MaxPrice, MaxPrice);
    a.PriceLineLast = r.Integer();
    a.DateSized = r.DateValue();
    a.Keypad = r.IntegerIn("the keypad option", 0, 1);
    a.Cable = r.IntegerIn("the cable option", 0, 1);
    a.AllowedDeflection = r.SingleIn("the allowed deflection", -MaxComputed, MaxComputed);
    a.TNuts = r.IntegerIn("the number of T-nuts", 0, MaxCount);
    a.Incline = r.SingleIn("the incline", 0, 90);
    a.ActuatorTilt = r.SingleIn("the tilt", -90, 90);
    a.TubeSupports = r.IntegerIn("the number of tube supports", 0, MaxCount);
    a.MountingPlates = r.IntegerIn("the number of mounting plates", 0, MaxCount);
    // -1 means no actuator is selected, the value NewApplication sets.
    a.SelectedIndex = r.IntegerIn("the selected actuator", -1, 32767);
    a.Carrier[0] = r.IntegerIn("the single carrier option", 0, 1, More);
    a.Carrier[1] = r.IntegerIn("the auxiliary carrier option", 0, 1);
    a.UseDefaultDistance = r.Boolean();
    a.AuxCarDistance = r.SingleIn("the carrier distance", 0, MaxLength);
    const int switchLast = ReadLastIndex(r, "switches");
    // Without this, the switches of base would stay in front of the ones read.
    a.Switches.clear();
    for (int i = 0; i <= switchLast; ++i) {
        SwitchChoice s;
        // Older files may hold the lead index 2, which reads as the lead with a quick disconnect.
        s.LeadType = r.IntegerIn("the lead type", 0, 2, More);
        s.SwitchType = r.IntegerIn("the switch type", 0, 4);
        a.Switches.push_back(s);
    }
    a.QuoteExpires = r.DateValue();
    a.IsModifiedStandard = r.IntegerIn("the modified standard option", 0, 1);
    a.ModDescription = r.Text();
    a.PriceAdjustment = r.SingleIn("the price adjustment", -MaxPrice, MaxPrice);
    // Any integer is accepted; ScreenAfterOpen decides where an opened file lands.
    a.CurrentScreen = r.Integer();
    a.ReservedSingle = r.Single();
    a.SelectedActuator = r.Text();
    a.MetricPort = r.IntegerIn("the metric port", 0, 2);
    a.QuoteText = r.Text();
    // Segments are read after the header pressure, because older files hand that pressure to every
    // segment.
    const int motionLast = ReadLastIndex(r, "segments");
    for (int i = 0; i <= motionLast; ++i)
        d.Motions.push_back(ReadSegment(r, currentFormat, a.PeakSpeedPressure, d.UnitSystem));
    // The three placeholder lines are consumed so that End is reached right after them, matching
    // the writer.
    for (int i = 0; i < 3; ++i)
        r.Text();
    r.End();
    return d;
}

std::optional<DataError> SaveApplication(AppState& state, const std::string& path) {
    // Only DataError is caught. The saved copies are taken only after a successful write, so
    // AppChanged still reports the unsaved work after a failed save.
    try {
        WriteFileAtomically(
            path, WriteApplicationText(state.CurApp, state.Motions, state.Settings.UnitSystem));
    } catch (const DataError& e) {
        return e;
    }
    TakeSavedCopies(state);
    return std::nullopt;
}

std::optional<DataError> OpenApplication(AppState& state, const std::string& path) {
    ApplicationData data;
    try {
        // Parsing into a local record first means a file that fails halfway leaves the state
        // untouched. The error is caught by non-const reference so that its Source can be set to
        // the path.
        data = ParseApplicationText(ReadWholeFile(path), state.CurApp);
    } catch (DataError& e) {
        e.Source = path;
        return e;
    }
    state.CurApp = std::move(data.App);
    state.Motions = std::move(data.Motions);
    // Opening a file switches the program's unit system to the file's, so SetUnitLabels must come
    // after this assignment for the labels to match.
    state.Settings.UnitSystem = data.UnitSystem;
    SetUnitLabels(state);
    // Taken last, so AppChanged is false right after opening.
    TakeSavedCopies(state);
    return std::nullopt;
}

int ScreenAfterOpen(int currentScreen) {
    // Example: an application saved on the profile screen (20) returns 20; one saved on the
    // results screen (50) returns 200.
    if (currentScreen == Screen::Orientation || currentScreen == Screen::Profile)
        return currentScreen;
    return Screen::ResultsFromFile;
}

void NewApplication(AppState& state, Date now) {
    AppInfo& a = state.CurApp;
    const ProgSettings& s = state.Settings;
    a.Switches.clear();
    a.SelectedActuator.clear();
    a.HomeLoad = 0;
    a.StrokeLength = 0;
    a.TNuts = 0;
    a.PeakSpeedPressure = 0;
    a.TotalCycleTime = 0;
    a.Keypad = 0;
    a.Orientation = 0;
    a.TubeSupports = 0;
    a.MountingPlates = 0;
    a.AuxCarDistance = 0;
    a.IsModifiedStandard = 0;
    a.PriceAdjustment = 0;
    a.MetricPort = 0;
    a.ShockOption = 0;
    a.Cable = 1;
    a.BrakeEndPosition = 1;
    state.Motions.clear();
    // A profile without segments holds its origin, so the first Add or Test reads a point.
    state.ProfilePoints = MotionTable{{0}, {0}, {-1}, {0}};
    a.QuoteText = "$";
    a.ReservedText = "$";
    a.ModDescription.clear();
    // 0.381 is 0.015 × 25.4, the same default deflection in the metric length unit.
    a.AllowedDeflection = s.UnitSystem == UnitSystem::Metric ? 0.381f : 0.015f;
    a.Description = s.DefaultDescription;
    a.Engineer = s.DefaultEngineer;
    a.Customer = s.DefaultCustomer;
    a.Distributor = s.DefaultDistributor;
    a.DateSized = now;
    // The time of day is dropped before adding 30 days, while DateSized keeps the full time.
    a.QuoteExpires = now.DateOnly().PlusDays(30);
    a.SelectedIndex = -1;
    a.Carrier = {1, 0};
    a.UseDefaultDistance = true;
}

void TakeSavedCopies(AppState& state) {
    state.SavedApp = state.CurApp;
    state.SavedMotions = state.Motions;
}

bool AppChanged(const AppState& state) {
    const AppInfo& c = state.CurApp;
    const AppInfo& s = state.SavedApp;
    if (c.Switches != s.Switches)
        return true;
    // The counts are compared before the loop so that SavedMotions[i] is always in range once the
    // sizes match.
    if (state.MotionLast() != state.SavedMotionLast())
        return true;
    // Fields outside this list, such as TotalPrice, CurrentScreen and the price lines, never mark
    // the application as changed.
    if (c.SelectedIndex != s.SelectedIndex || c.TNuts != s.TNuts ||
        c.Description != s.Description || c.AuxCarDistance != s.AuxCarDistance ||
        c.Keypad != s.Keypad || c.Carrier != s.Carrier || c.OrderString != s.OrderString ||
        c.Customer != s.Customer || c.QuoteText != s.QuoteText || c.DateSized != s.DateSized ||
        c.UseDefaultDistance != s.UseDefaultDistance ||
        c.AllowedDeflection != s.AllowedDeflection || c.Distributor != s.Distributor ||
        c.Engineer != s.Engineer || c.QuoteExpires != s.QuoteExpires ||
        c.FurthestStep != s.FurthestStep || c.BrakeEndPosition != s.BrakeEndPosition ||
        c.Incline != s.Incline || c.SelectedActuator != s.SelectedActuator ||
        c.MountingPlates != s.MountingPlates || c.Orientation != s.Orientation ||
        c.ReservedText != s.ReservedText || c.FileRef != s.FileRef ||
        c.IsModifiedStandard != s.IsModifiedStandard || c.ModDescription != s.ModDescription ||
        c.PriceAdjustment != s.PriceAdjustment || c.StrokeLength != s.StrokeLength ||
        c.ActuatorTilt != s.ActuatorTilt || c.TubeSupports != s.TubeSupports ||
        c.MetricPort != s.MetricPort || c.Cable != s.Cable)
        return true;
    for (size_t i = 0; i < state.Motions.size(); ++i)
        if (!SameSegment(state.Motions[i], state.SavedMotions[i]))
            return true;
    return false;
}

} // namespace sorvantis
