// The records of the open application, the results of the last sizing run, the user's
// preferences and the unit labels, grouped in one AppState that the program owns.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/datetime.h"

namespace sorvantis {

// The unit system of an application and the language of the program. The files hold them as
// the words "English"/"Metric" and "English"/"French"; they are parsed once where a file is read.
enum class UnitSystem { English, Metric };
enum class Language { English, French };

std::string_view UnitSystemName(UnitSystem units);
std::optional<UnitSystem> ParseUnitSystem(std::string_view word);
std::string_view LanguageName(Language language);
std::optional<Language> ParseLanguage(std::string_view word);

struct CurrencyOverflow : std::overflow_error {
    CurrencyOverflow() : std::overflow_error("a price is beyond what a currency amount can hold") {}
};

// Fixed point with four decimals: the list prices and totals. An amount it cannot hold (beyond
// about 9.2e14 dollars, or not a number) throws CurrencyOverflow instead of wrapping around.
struct Currency {
    int64_t TenThousandths = 0;

    static Currency FromDouble(double value);
    double ToDouble() const { return static_cast<double>(TenThousandths) / 10000.0; }

    Currency& operator+=(Currency other);
    friend auto operator<=>(const Currency&, const Currency&) = default;
};

// Last-index helper: -1 for an empty array.
template <class Array> int LastIndex(const Array& array) {
    return static_cast<int>(array.size()) - 1;
}

// Screen codes held in AppInfo::CurrentScreen.
namespace Screen {
constexpr int Units = 0;
constexpr int Orientation = 10;
constexpr int Profile = 20;
constexpr int Results = 50;
constexpr int Accessories = 70;
constexpr int SizingReport = 80;
constexpr int DataReport = 90;
constexpr int MotionData = 100;
constexpr int LoadTable = 110;
constexpr int ResultsFromFile = 200;
} // namespace Screen

// Orientation codes held in AppInfo::Orientation.
namespace Orientation {
constexpr int None = 0;
constexpr int HorizontalUp = 1;
constexpr int HorizontalDown = 2;
constexpr int Side = 3;
constexpr int Other = 4;
constexpr int Vertical = 5;
} // namespace Orientation

struct SwitchChoice {
    int SwitchType = 0; // 0 "Reed Switch - Form C" .. 4 "Hall -Effect - Sourcing"
    int LeadType = 0;   // 0 "5 m (16.4 ft) Lead", 1 "5 m (16.4 ft) Lead QD"

    friend bool operator==(const SwitchChoice&, const SwitchChoice&) = default;
};

struct PriceLine {
    std::string Abbrev;
    float Price = 0; // US dollars
    std::string Descr;
};

struct LoadForce {
    std::string Description;
    std::array<float, 3> Force{}; // Fx, Fy, Fz of a force element
    std::array<float, 3> Centre{};
    float Load = 0; // lb or kg
    float PercentLoad = 0;
    bool IsLoad = false;
    std::array<int, 3> Prevent{}; // check-box values: 1 when guides take Mx, My, Mz

    friend bool operator==(const LoadForce&, const LoadForce&) = default;
};

struct MotionSeg {
    float PressureAvail = 0;
    bool IsMotion = false;
    bool ByTime = false;
    int Method = 0; // 0 trapezoid, 1 triangle, 2 constant-speed distance / accel-decel time
    float FinalVelocity = 0;
    float MaxVel = 0;
    float AccDecOrConst = 0;
    float MoveDistance = 0;
    float DwellTime = 0;
    float SegDistance = 0;
    float SegAccel = 0;
    float MoveTime = 0;
    std::vector<LoadForce> Loads;
    bool Selected = false;

    int LoadLast() const { return LastIndex(Loads); }
};

struct AppInfo {
    std::string QuoteText = "$";
    int MetricPort = 0;
    std::string SelectedActuator;
    float ReservedSingle = 0;
    std::string ModDescription;
    float PriceAdjustment = 0;
    int IsModifiedStandard = 0;
    Date QuoteExpires;
    std::string ReservedText = "$";
    int CurrentScreen = 0;
    int ShockOption = 0;
    int PeakSegment = 0;
    float StrokeLength = 0;
    int Keypad = 0;
    int Orientation = 0;
    float PeakSpeedPressure = 0;
    float TotalCycleTime = 0;
    std::string Description;
    std::string Customer;
    std::string Distributor;
    std::string FileRef;
    std::string Engineer;
    std::string OrderString;
    float TotalPrice = 0;
    // Stored in the application file although the price lines themselves are not.
    int PriceLineLast = -1;
    std::vector<PriceLine> PriceLines;
    Date DateSized;
    float Incline = 0;
    float ActuatorTilt = 0;
    float StrokeUsed = 0;
    float AllowedDeflection = 0;
    int FurthestStep = 0;
    int TNuts = 0;
    float PeakSpeed = 0;
    int TubeSupports = 0;
    int MountingPlates = 0;
    int Cable = 1;
    int SelectedIndex = -1;
    std::array<int, 2> Carrier{1, 0}; // check-box values: single, auxiliary carrier
    bool UseDefaultDistance = true;
    float AuxCarDistance = 0;
    std::vector<SwitchChoice> Switches;
    int BrakeEndPosition = 1;
    float HomeLoad = 0;

    int SwitchLast() const { return LastIndex(Switches); }
};

// The checks of a sizing run whose texts the result record carries, in the order the reasons
// of a failed actuator are listed.
enum class Check {
    MomentX,
    MomentY,
    MomentZ,
    ForceY,
    ForceZ,
    Stroke,
    Pressure,
    AuxCarrier,
    Brake,
    Belt,
    LoadFactor,
};
inline constexpr int CheckCount = static_cast<int>(Check::LoadFactor) + 1;
inline constexpr Check MomentCheck(size_t axis) {
    return static_cast<Check>(static_cast<int>(Check::MomentX) + static_cast<int>(axis));
}

struct ActResult {
    float AirUsage = 0;
    float UnitWeight = 0;
    float CarrierWeight = 0;
    int CatalogRow = 0;
    Currency ListPrice;
    std::string DisplayName;
    std::string OrderCode;
    std::string Model;
    int CarrierOption = 0;
    float CycleTime = 0;
    bool Passed = false;
    std::string StrokeText;
    std::string PressureText;
    float BrakeForce = 0;
    std::string AuxCarrierText;
    float DefaultCarrierDistance = 0;
    float Bore = 0;
    int TypeCode = 0;
    float ExtraCycleTime = 0;
    std::string BrakeText;
    bool NeedsCoolTime = false;
    float PulleyDiameter = 0;
    int TubeSupportCode = 0;
    std::array<std::string, 3> ForceText;
    float PressureForce = 0;
    float RequiredForce = 0;
    std::array<std::string, 3> MomentText;
    std::array<float, 3> Moment{};
    std::array<float, 3> Force{};
    std::array<float, 5> Rating{};
    int SupportsRequired = 0;
    int StepTableRow = 0;
    std::string BeltText;
    int TNutsIncluded = 0;
    float LoadFactorLimit = 0;
    float MaxBeltSpeed = 0;
    float PeakSpeed = 0;
    float PeakSpeedStep = 0;
    float PeakTension = 0;
    float PeakTensionStep = 0;
    std::string LoadFactorText;
    // The candidate's own worst segment, -1 without segments; choosing the result makes it
    // CurApp.PeakSegment, so the reports describe the chosen actuator.
    int PeakSegment = -1;
    // Which checks failed: a failed check's text is its failure text.
    std::array<bool, CheckCount> Failed{};

    // The text of a check (MomentText, ForceText (1) and (2), StrokeText, ...).
    std::string& Text(Check check);
    const std::string& Text(Check check) const;
    bool HasFailed(Check check) const { return Failed[static_cast<size_t>(check)]; }
    // A check failed: the record no longer passes and the check's text says why.
    void Fail(Check check, std::string text) {
        Passed = false;
        Failed[static_cast<size_t>(check)] = true;
        Text(check) = std::move(text);
    }
};

// Parallel arrays of motion steps; index 0 is the start point.
struct MotionTable {
    std::vector<float> Time;
    std::vector<float> Speed;
    std::vector<int> SegIndex;
    std::vector<float> Dist;

    int LastPoint() const { return LastIndex(Time); }
};

struct ProgSettings {
    std::string DefaultEngineer;
    std::string DefaultDescription;
    std::string DefaultDistributor;
    std::string DefaultCustomer;
    int DisplayPrice = 1;
    sorvantis::Language Language = sorvantis::Language::English;
    sorvantis::UnitSystem UnitSystem = sorvantis::UnitSystem::English;
    int SpareInt1 = 0;
    float SpareSingle1 = 1;
    int SpareInt2 = 15;
    int SpareInt3 = 1;
    float ExchangeRate = 1;
    std::string CurrencyName = "US Dollars";
    std::string LogoPath;

    friend bool operator==(const ProgSettings&, const ProgSettings&) = default;
};

struct UnitSet {
    std::string LengthUnit;
    std::string MassUnit;
    std::string MomentUnit;
    std::string PressureUnit;
    std::string ForceUnit;
    double ElasticModulus = 0;
    float Gravity = 0;
    std::string VelocityUnit;
    std::string VolumeUnit;
    std::string AirFlowUnit;
    std::string AccelUnit;
    std::string PowerUnit;
    std::string InertiaUnit;
};

// One actuator row of the catalog; all figures in inch, pound, pound-force and second.
struct CatalogActuator {
    std::string Model;
    std::string SecondText;
    float Bore = 0;
    int TypeCode = 0;
    int TubeSupportCode = 0; // 1: the order never adds tube supports
    float LoadFactorLimit = 0;
    std::array<float, 3> MaxMoment{};  // Mx, My, Mz of one carrier, lbf*in
    std::array<float, 3> RatedForce{}; // Fy, Fz of one carrier, lbf; (2) always 0
    float Spare11 = 0;
    float CarrierWeight = 0;
    float WeightPerInch = 0;
    float BaseWeight = 0;
    float TubeInertia = 0;
    float MinCarrierDistance = 0;
    float BeltLengthAllowance = 0;
    std::array<float, 2> Breakaway{}; // single, auxiliary carrier
    float MaxStroke = 0;
    std::array<float, 2> Spare24{};
    float BrakeDissipation = 0;
    float BrakeTorque = 0;
    float Spare28 = 0;
    float Inertia1 = 0;
    float Spare30 = 0;
    float DriveTorque = 0;
    float Spare32 = 0;
    float BeltWeightPerInch = 0;
    float Spare34 = 0;
    float PulleyDiameter = 0;
    float Inertia2 = 0;
    float MaxBeltSpeed = 0;
    float DragForce = 0;
    std::array<float, 4> ThrustCoef{}; // c3, c2, c1, c0 of the belt thrust capacity
    float MaxBeltThrust = 0;
    float DriveRatio = 0;
};

struct PriceItem {
    std::string Models; // the model codes the price applies to, or "ANY"
    std::string OptionCode;
    float Price = 0;
    std::string Description;
};

// The belt thrust curve of one model.
struct BeltGraph {
    std::array<float, 4> Coef{};
    float MaxThrust = 0;
    float Value5 = 0;
    float MaxSpeed = 0;
};

constexpr int TextCount = 73; // messages 0 .. 72

// Everything the open application, its last sizing run and the user's preferences consist of.
// The desktop program owns one; tests build their own.
struct AppState {
    AppInfo CurApp;
    AppInfo SavedApp;
    std::vector<MotionSeg> Motions;
    std::vector<MotionSeg> SavedMotions;
    int CurMotion = 0;
    int CurLoad = 0;
    std::vector<ActResult> Results;
    ActResult ChosenResult;
    std::vector<MotionTable> MotionTables;
    MotionTable ProfilePoints;
    ProgSettings Settings;
    UnitSet CurUnits;
    std::array<std::string, TextCount> Texts;
    bool QuitRequested = false;
    bool FormLoading = false;
    // The catalog as the last sizing run read it.
    std::vector<CatalogActuator> Catalog;
    std::vector<PriceItem> PriceList;
    BeltGraph GraphData;

    int MotionLast() const { return LastIndex(Motions); }
    int SavedMotionLast() const { return LastIndex(SavedMotions); }
    int LastResult() const { return LastIndex(Results); }
    int CatalogLast() const { return LastIndex(Catalog); }
    int PriceLast() const { return LastIndex(PriceList); }
    bool IsMetric() const { return Settings.UnitSystem == UnitSystem::Metric; }
    bool IsFrench() const { return Settings.Language == Language::French; }
};

} // namespace sorvantis
