// sorvantis-size: sizes an application file against the catalog and prints the results, as a
// readable table or as JSON.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/appfile.h"
#include "core/fileio.h"
#include "core/numfmt.h"
#include "sizing/sizing.h"
#include "text/messages.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;

namespace {

// Printed to stdout with exit 0 on -h or --help, and to stderr with exit 2 on any argument the
// loop does not accept.
constexpr const char* Usage =
    "usage: sorvantis-size [--catalog PATH] [--json] [--language English|French] APPFILE\n"
    "Sizes the application file against every catalog actuator and prints the matched\n"
    "actuators by list price, then the failed ones with their reasons. --json prints every\n"
    "result field and the candidate's motion table instead.\n";

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                // The byte is below 0x20 here, so it is not negative and its four hex digits fit
                // the eight-byte buffer with room for the terminator.
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// A number as JSON has it; JSON has no infinity or NaN, so a value that could not be computed
// is null.
std::string JsonNumber(float value) {
    return std::isfinite(value) ? ShortestForm(value) : "null";
}

// Builds one JSON object field by field.
class JsonObject {
public:
    // Appends `raw` untouched, so callers must pass text already in JSON form. The first field
    // opens the brace and later ones add a comma; Done closes it, or gives {} when no field was
    // added.
    JsonObject& Add(std::string_view name, const std::string& raw) {
        text_ += (text_.empty() ? "{" : ",") + JsonString(name) + ":" + raw;
        return *this;
    }
    JsonObject& Text(std::string_view name, std::string_view value) {
        return Add(name, JsonString(value));
    }
    JsonObject& Number(std::string_view name, float value) { return Add(name, JsonNumber(value)); }
    JsonObject& Integer(std::string_view name, int value) {
        return Add(name, std::to_string(value));
    }
    JsonObject& Boolean(std::string_view name, bool value) {
        return Add(name, value ? "true" : "false");
    }
    template <class Range> JsonObject& Numbers(std::string_view name, const Range& values) {
        std::string list = "[";
        for (const auto& v : values)
            list += (list.size() > 1 ? "," : "") + JsonNumber(static_cast<float>(v));
        return Add(name, list + "]");
    }
    template <class Range> JsonObject& Texts(std::string_view name, const Range& values) {
        std::string list = "[";
        for (const auto& v : values)
            list += (list.size() > 1 ? "," : "") + JsonString(v);
        return Add(name, list + "]");
    }
    std::string Done() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

// Prints an amount held in ten-thousandths without floating point. For 123450 the whole part is 12
// and the fraction 3450, which is trimmed to 345, giving 12.345. For 50000 the fraction "0" pads
// to "0000" and trims away, giving 5. For -7 the result is -0.0007.
std::string CurrencyText(Currency amount) {
    const bool negative = amount.TenThousandths < 0;
    const long long magnitude = negative ? -amount.TenThousandths : amount.TenThousandths;
    std::string text = std::to_string(magnitude / 10000);
    std::string fraction = std::to_string(magnitude % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return (negative ? "-" : "") + text;
}

std::string ResultJson(const ActResult& r, const MotionTable& table) {
    JsonObject motion;
    motion.Numbers("Time", table.Time).Numbers("Speed", table.Speed).Numbers("Dist", table.Dist);
    // SegIndex holds integers, so it is built by hand rather than through Numbers, which would
    // pass each value through float.
    std::string segments = "[";
    for (const int s : table.SegIndex)
        segments += (segments.size() > 1 ? "," : "") + std::to_string(s);
    motion.Add("SegIndex", segments + "]");

    JsonObject o;
    // ListPrice goes in unquoted through CurrencyText, so it keeps its exact decimal digits
    // instead of passing through float.
    o.Number("AirUsage", r.AirUsage)
        .Number("UnitWeight", r.UnitWeight)
        .Number("CarrierWeight", r.CarrierWeight)
        .Integer("CatalogRow", r.CatalogRow)
        .Add("ListPrice", CurrencyText(r.ListPrice))
        .Text("DisplayName", r.DisplayName)
        .Text("OrderCode", r.OrderCode)
        .Text("Model", r.Model)
        .Integer("CarrierOption", r.CarrierOption)
        .Number("CycleTime", r.CycleTime)
        .Boolean("Passed", r.Passed)
        .Text("StrokeText", r.StrokeText)
        .Text("PressureText", r.PressureText)
        .Number("BrakeForce", r.BrakeForce)
        .Text("AuxCarrierText", r.AuxCarrierText)
        .Number("DefaultCarrierDistance", r.DefaultCarrierDistance)
        .Number("Bore", r.Bore)
        .Integer("TypeCode", r.TypeCode)
        .Number("ExtraCycleTime", r.ExtraCycleTime)
        .Text("BrakeText", r.BrakeText)
        .Boolean("NeedsCoolTime", r.NeedsCoolTime)
        .Number("PulleyDiameter", r.PulleyDiameter)
        .Integer("TubeSupportCode", r.TubeSupportCode)
        .Texts("ForceText", r.ForceText)
        .Number("PressureForce", r.PressureForce)
        .Number("RequiredForce", r.RequiredForce)
        .Texts("MomentText", r.MomentText)
        .Numbers("Moment", r.Moment)
        .Numbers("Force", r.Force)
        .Numbers("Rating", r.Rating)
        .Integer("SupportsRequired", r.SupportsRequired)
        .Integer("StepTableRow", r.StepTableRow)
        .Text("BeltText", r.BeltText)
        .Integer("TNutsIncluded", r.TNutsIncluded)
        .Number("LoadFactorLimit", r.LoadFactorLimit)
        .Number("MaxBeltSpeed", r.MaxBeltSpeed)
        .Number("PeakSpeed", r.PeakSpeed)
        .Number("PeakSpeedStep", r.PeakSpeedStep)
        .Number("PeakTension", r.PeakTension)
        .Number("PeakTensionStep", r.PeakTensionStep)
        .Text("LoadFactorText", r.LoadFactorText)
        .Integer("PeakSegment", r.PeakSegment)
        .Add("MotionTable", motion.Done());
    return o.Done();
}

void PrintJson(const AppState& state) {
    // Each result is paired with the motion table its StepTableRow names. Results are separated by
    // a comma and a newline, and a non-empty list gets a newline before its closing bracket.
    std::string results = "[";
    for (const ActResult& r : state.Results)
        results += (results.size() > 1 ? ",\n" : "\n") +
                   ResultJson(r, state.MotionTables[static_cast<size_t>(r.StepTableRow)]);
    results += state.Results.empty() ? "]" : "\n]";
    JsonObject o;
    o.Text("UnitSystem", UnitSystemName(state.Settings.UnitSystem))
        .Number("StrokeUsed", state.CurApp.StrokeUsed)
        .Number("PeakSpeed", state.CurApp.PeakSpeed)
        .Number("TotalCycleTime", state.CurApp.TotalCycleTime)
        .Add("Results", results);
    std::cout << o.Done() << "\n";
}

// The texts of the checks a result failed, in the order the reasons are listed.
std::vector<std::string> FailureReasons(const ActResult& r) {
    std::vector<std::string> reasons;
    for (int check = 0; check < CheckCount; ++check)
        if (r.HasFailed(static_cast<Check>(check)))
            reasons.push_back(r.Text(static_cast<Check>(check)));
    return reasons;
}

void PrintTable(AppState& state, const std::string& path) {
    // Sorting reorders state.Results, which is why the state is taken by non-const reference; the
    // JSON output keeps the order the sizing left.
    SortByPrice(state);
    // A stroke that could not be computed prints as an em dash, while peak speed and cycle time
    // always go through FormatNumber with two decimals.
    std::cout << path << " (" << UnitSystemName(state.Settings.UnitSystem)
              << " units): stroke used "
              << (std::isfinite(state.CurApp.StrokeUsed) ? ShortestForm(state.CurApp.StrokeUsed)
                                                         : "\u2014")
              << " " << state.CurUnits.LengthUnit << ", peak speed "
              << FormatNumber(state.CurApp.PeakSpeed, "0.00") << " " << state.CurUnits.VelocityUnit
              << ", cycle time " << FormatNumber(state.CurApp.TotalCycleTime, "0.00") << " s\n\n";

    int matched = 0;
    std::cout << "Matched actuators (sorted by list price, lowest first)\n";
    for (const ActResult& r : state.Results) {
        if (!r.Passed)
            continue;
        ++matched;
        std::cout << "  " << r.DisplayName << "\n      " << r.OrderCode << "  list price "
                  << FormatNumber(r.ListPrice.ToDouble(), "0.00") << " US Dollars\n";
    }
    // With no passed result the heading still prints, followed by the program's text for no
    // matching actuators.
    if (matched == 0)
        std::cout << "  " << state.Texts[Msg::NoMatchingActuators] << "\n";

    std::cout << "\nActuators that did not meet the application (sorted by list price)\n";
    for (const ActResult& r : state.Results) {
        if (r.Passed)
            continue;
        std::cout << "  " << r.DisplayName << "  (" << FormatNumber(r.ListPrice.ToDouble(), "0.00")
                  << " US Dollars)\n";
        for (const std::string& reason : FailureReasons(r))
            std::cout << "      - " << reason << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string catalog;
    // ParseLanguage's result replaces the English default, and an empty result is reported as a
    // usage error once the loop ends.
    std::optional<Language> language = Language::English;
    std::string path;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--catalog" && i + 1 < argc) {
            catalog = argv[++i];
        } else if (arg == "--language" && i + 1 < argc) {
            language = ParseLanguage(argv[++i]);
        } else if (arg == "-h" || arg == "--help") {
            std::cout << Usage;
            return 0;
        } else if (path.empty() && (arg.empty() || arg[0] != '-')) {
            path = arg;
        } else {
            std::cerr << Usage;
            return 2;
        }
    }
    if (path.empty() || !language) {
        std::cerr << Usage;
        return 2;
    }

    AppState state;
    state.Settings.Language = *language;
    // The texts always come from the found data file; --catalog replaces only the catalog.
    SVData data(FindDataFile(TextDatabaseName),
                catalog.empty() ? FindDataFile(CatalogDatabaseName) : catalog);
    LoadLanguages(state, data);
    // A read failure exits with 1 before sizing, and the error's own message is printed
    // unlocalized.
    if (const auto error = OpenApplication(state, path)) {
        std::cerr << "sorvantis-size: " << error->Message() << "\n";
        return 1;
    }
    try {
        // Zero means the application was sized; any other value is an index into the texts loaded
        // for the chosen language.
        if (const int refusal = SizeApplication(state, data)) {
            std::cerr << "sorvantis-size: " << path << ": " << state.Texts[refusal] << "\n";
            return 1;
        }
    } catch (const DataError& e) {
        std::cerr << "sorvantis-size: " << e.Message() << "\n";
        return 1;
    } catch (const CurrencyOverflow& e) {
        std::cerr << "sorvantis-size: " << path << ": " << e.what() << "\n";
        return 1;
    }
    if (json)
        PrintJson(state);
    else
        PrintTable(state, path);
    return 0;
}
