#include "core/appfile.h"

#include "core/fileio.h"
#include "core/units.h"
#include "core/valuefile.h"

namespace sorvantis {
namespace {

constexpr Item More = Item::More;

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

    w.Integer(s.Method, More);
    w.Integer(s.LoadLast(), More);
    w.Boolean(s.Selected, More);
    w.Single(s.MoveTime, More);
    w.Single(s.PressureAvail);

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
    const int line = r.Line();
    const int last = r.Integer(item);
    if (last < -1)
        throw DataError{DataError::SourceKind::File,
                        {},
                        {},
                        line,
                        0,
                        {},
                        std::string("the number of ") + what + " is negative"};
    return last;
}

MotionSeg ReadSegment(ValueReader& r, bool currentFormat, float peakSpeedPressure) {
    MotionSeg s;
    s.ByTime = r.Boolean(More);
    s.MaxVel = r.Single(More);
    s.MoveDistance = r.Single(More);
    s.SegDistance = r.Single(More);
    s.DwellTime = r.Single();

    s.FinalVelocity = r.Single(More);
    s.IsMotion = r.Boolean(More);
    s.AccDecOrConst = r.Single(More);
    s.SegAccel = r.Single();

    s.Method = r.Integer(More);
    const int loadLast = ReadLastIndex(r, "loads and forces", More);
    s.Selected = r.Boolean(More);
    if (currentFormat) {
        s.MoveTime = r.Single(More);
        s.PressureAvail = r.Single();
    } else {
        // Older files knew only velocity profiles in thirds, all at the pressure of the header.
        s.MoveTime = r.Single();
        s.Method = 0;
        s.IsMotion = true;
        s.PressureAvail = peakSpeedPressure;
    }

    for (int j = 0; j <= loadLast; ++j) {
        LoadForce e;
        e.Load = r.Single(More);
        e.Centre[0] = r.Single(More);
        e.Centre[1] = r.Single(More);
        e.Centre[2] = r.Single();
        e.Force[0] = r.Single(More);
        e.Force[1] = r.Single(More);
        e.Force[2] = r.Single();
        e.IsLoad = r.Boolean(More);
        e.PercentLoad = r.Single(More);
        e.Prevent[0] = r.Integer(More);
        e.Prevent[1] = r.Integer(More);
        e.Prevent[2] = r.Integer();
        e.Description = r.Text();
        s.Loads.push_back(std::move(e));
    }
    return s;
}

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
    w.Integer(a.Carrier[0], More);
    w.Integer(a.Carrier[1]);
    w.Boolean(a.UseDefaultDistance);
    w.Single(a.AuxCarDistance);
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
    w.Integer(LastIndex(motions));
    for (const MotionSeg& s : motions)
        WriteSegment(w, s);
    for (int i = 0; i < 3; ++i)
        w.Text("future use");
    return w.Content();
}

ApplicationData ParseApplicationText(std::string_view content, const AppInfo& base) {
    ValueReader r(content);
    ApplicationData d;
    d.App = base;
    AppInfo& a = d.App;

    const std::string header = r.Text();
    const bool currentFormat = header.find("3.015") != std::string::npos;
    const int unitsLine = r.Line();
    const std::string units = r.Text();
    if (const auto parsed = ParseUnitSystem(units))
        d.UnitSystem = *parsed;
    else
        throw DataError{DataError::SourceKind::File,
                        {},
                        {},
                        unitsLine,
                        0,
                        {},
                        "\"" + units + "\" is neither English nor Metric"};
    a.StrokeLength = r.Single();
    a.BrakeEndPosition = r.Integer();
    a.Orientation = r.Integer();
    a.PeakSpeedPressure = r.Single();
    a.TotalCycleTime = r.Single();
    a.ReservedText = r.Text();
    a.Description = r.Text();
    a.Customer = r.Text();
    a.Distributor = r.Text();
    a.FileRef = r.Text();
    a.Engineer = r.Text();
    a.OrderString = r.Text();
    a.TotalPrice = r.Single();
    a.PriceLineLast = r.Integer();
    a.DateSized = r.DateValue();
    a.Keypad = r.Integer();
    a.Cable = r.Integer();
    a.AllowedDeflection = r.Single();
    a.TNuts = r.Integer();
    a.Incline = r.Single();
    a.ActuatorTilt = r.Single();
    a.TubeSupports = r.Integer();
    a.MountingPlates = r.Integer();
    a.SelectedIndex = r.Integer();
    a.Carrier[0] = r.Integer(More);
    a.Carrier[1] = r.Integer();
    a.UseDefaultDistance = r.Boolean();
    a.AuxCarDistance = r.Single();
    const int switchLast = ReadLastIndex(r, "switches");
    a.Switches.clear();
    for (int i = 0; i <= switchLast; ++i) {
        SwitchChoice s;
        s.LeadType = r.Integer(More);
        s.SwitchType = r.Integer();
        a.Switches.push_back(s);
    }
    a.QuoteExpires = r.DateValue();
    a.IsModifiedStandard = r.Integer();
    a.ModDescription = r.Text();
    a.PriceAdjustment = r.Single();
    a.CurrentScreen = r.Integer();
    a.ReservedSingle = r.Single();
    a.SelectedActuator = r.Text();
    a.MetricPort = r.Integer();
    a.QuoteText = r.Text();
    const int motionLast = ReadLastIndex(r, "segments");
    for (int i = 0; i <= motionLast; ++i)
        d.Motions.push_back(ReadSegment(r, currentFormat, a.PeakSpeedPressure));
    for (int i = 0; i < 3; ++i)
        r.Text();
    return d;
}

std::optional<DataError> SaveApplication(AppState& state, const std::string& path) {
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
        data = ParseApplicationText(ReadWholeFile(path), state.CurApp);
    } catch (DataError& e) {
        e.Source = path;
        return e;
    }
    state.CurApp = std::move(data.App);
    state.Motions = std::move(data.Motions);
    state.Settings.UnitSystem = data.UnitSystem;
    SetUnitLabels(state);
    TakeSavedCopies(state);
    return std::nullopt;
}

int ScreenAfterOpen(int currentScreen) {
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
    a.QuoteText = "$";
    a.ReservedText = "$";
    a.ModDescription.clear();
    a.AllowedDeflection = s.UnitSystem == UnitSystem::Metric ? 0.381f : 0.015f;
    a.Description = s.DefaultDescription;
    a.Engineer = s.DefaultEngineer;
    a.Customer = s.DefaultCustomer;
    a.Distributor = s.DefaultDistributor;
    a.DateSized = now;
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
    if (state.MotionLast() != state.SavedMotionLast())
        return true;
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
        c.ActuatorTilt != s.ActuatorTilt || c.TubeSupports != s.TubeSupports)
        return true;
    for (size_t i = 0; i < state.Motions.size(); ++i)
        if (!SameSegment(state.Motions[i], state.SavedMotions[i]))
            return true;
    return false;
}

} // namespace sorvantis
