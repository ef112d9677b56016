// Any application file the reader accepts sizes against the shipped catalog into numbers that
// are all finite and prices that are never negative; a file the reader refuses is a clean
// refusal. A fault names the field on stderr before it aborts, so the crash says what went wrong.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/appdata.h"
#include "core/appfile.h"
#include "core/error.h"
#include "core/units.h"
#include "sizing/sizing.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;

namespace {

// The state the program opens a file into: the English texts and a new application, made once.
// A fixed date keeps every run alike; the sizing does not read it.
const AppState& FreshState() {
    static const AppState state = [] {
        AppState s;
        SVData data(SORVANTIS_FUZZ_TEXT_DB, SORVANTIS_FUZZ_CATALOG);
        LoadLanguages(s, data);
        NewApplication(s, Date{});
        SetUnitLabels(s);
        return s;
    }();
    return state;
}

[[noreturn]] void Fault(const std::string& where, const std::string& field, double value) {
    std::fprintf(stderr, "fuzz_size: %s %s is %g\n", where.c_str(), field.c_str(), value);
    std::abort();
}

void Finite(const std::string& where, const char* field, float value) {
    if (!std::isfinite(value))
        Fault(where, field, value);
}

template <class Range>
void AllFinite(const std::string& where, const char* field, const Range& values) {
    size_t index = 0;
    for (const float v : values) {
        if (!std::isfinite(v))
            Fault(where, std::string(field) + "[" + std::to_string(index) + "]", v);
        ++index;
    }
}

constexpr std::array<std::pair<const char*, float ActResult::*>, 17> ResultNumbers{{
    {"AirUsage", &ActResult::AirUsage},
    {"UnitWeight", &ActResult::UnitWeight},
    {"CarrierWeight", &ActResult::CarrierWeight},
    {"CycleTime", &ActResult::CycleTime},
    {"BrakeForce", &ActResult::BrakeForce},
    {"DefaultCarrierDistance", &ActResult::DefaultCarrierDistance},
    {"Bore", &ActResult::Bore},
    {"ExtraCycleTime", &ActResult::ExtraCycleTime},
    {"PulleyDiameter", &ActResult::PulleyDiameter},
    {"PressureForce", &ActResult::PressureForce},
    {"RequiredForce", &ActResult::RequiredForce},
    {"LoadFactorLimit", &ActResult::LoadFactorLimit},
    {"MaxBeltSpeed", &ActResult::MaxBeltSpeed},
    {"PeakSpeed", &ActResult::PeakSpeed},
    {"PeakSpeedStep", &ActResult::PeakSpeedStep},
    {"PeakTension", &ActResult::PeakTension},
    {"PeakTensionStep", &ActResult::PeakTensionStep},
}};

void CheckResult(const ActResult& r, const std::string& where) {
    for (const auto& [field, member] : ResultNumbers)
        Finite(where, field, r.*member);
    AllFinite(where, "Moment", r.Moment);
    AllFinite(where, "Force", r.Force);
    AllFinite(where, "Rating", r.Rating);
    if (r.ListPrice.TenThousandths < 0)
        Fault(where, "ListPrice", r.ListPrice.ToDouble());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    AppState state = FreshState();
    ApplicationData read;
    try {
        read = ParseApplicationText(std::string_view(reinterpret_cast<const char*>(bytes), size),
                                    state.CurApp);
    } catch (const DataError&) {
        return 0;
    }
    state.CurApp = std::move(read.App);
    state.Motions = std::move(read.Motions);
    state.Settings.UnitSystem = read.UnitSystem;
    SetUnitLabels(state);

    // The shipped catalog always reads: a DataError from it escapes and is a crash. A run the
    // sizing refuses, by its message or by a price no currency amount holds, is clean.
    SVData data(SORVANTIS_FUZZ_TEXT_DB, SORVANTIS_FUZZ_CATALOG);
    try {
        if (SizeApplication(state, data) != 0)
            return 0;
    } catch (const CurrencyOverflow&) {
        return 0;
    }

    for (size_t i = 0; i < state.Results.size(); ++i)
        CheckResult(state.Results[i],
                    "result " + std::to_string(i) + " (" + state.Results[i].DisplayName + ")");
    CheckResult(state.ChosenResult, "chosen result");
    for (size_t i = 0; i < state.MotionTables.size(); ++i) {
        const std::string where = "motion table " + std::to_string(i);
        AllFinite(where, "Time", state.MotionTables[i].Time);
        AllFinite(where, "Speed", state.MotionTables[i].Speed);
        AllFinite(where, "Dist", state.MotionTables[i].Dist);
    }
    Finite("application", "StrokeUsed", state.CurApp.StrokeUsed);
    Finite("application", "PeakSpeed", state.CurApp.PeakSpeed);
    Finite("application", "TotalCycleTime", state.CurApp.TotalCycleTime);
    for (const PriceLine& line : state.CurApp.PriceLines) {
        Finite("price line " + line.Abbrev, "Price", line.Price);
        if (line.Price < 0)
            Fault("price line " + line.Abbrev, "Price", line.Price);
    }
    return 0;
}
