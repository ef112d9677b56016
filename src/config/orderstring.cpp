/*
 * Turns the chosen actuator and the options of the current application into an order string of
 * space-separated tokens, building the matching price lines as it goes. BuildOrderString clears
 * the price lines, then appends the model, stroke, switch, accessory, carrier, shock and special
 * tokens in that fixed order. Each priced token calls AddPriceLine, which takes the first matching
 * row of the price list, appends a line and adds its price to the chosen result's list price.
 * SwitchCodes groups the switches by the code SwitchCode gives them.
 */
#include "config/orderstring.h"

#include <array>

#include "core/numfmt.h"
#include "core/units.h"
#include "text/svdata.h"

namespace sorvantis {
namespace {

// Switch codes by switch type, for the plain lead and the lead with a quick disconnect.
constexpr std::array<std::array<std::string_view, 2>, 5> SwitchCodeTable{{
    {"BT", "BM"}, // Reed Switch - Form C
    {"RT", "RM"}, // Reed Switch - Form A
    {"CT", "CM"}, // AC Triac
    {"KT", "KM"}, // Hall -Effect - Sinking
    {"TT", "TM"}, // Hall -Effect - Sourcing
}};

// The table's codes row by row, which fixes the order switch tokens are written in; an empty code
// from SwitchCode matches none of them, so such a switch is never counted.
constexpr std::array<std::string_view, 10> SwitchCodeOrder{"BT", "BM", "RT", "RM", "CT",
                                                           "CM", "KT", "KM", "TT", "TM"};

// Metric port 1 puts M in the third character (ABC12 becomes ABM12); port 2 keeps only the last
// two characters after SVMM (ABC12 becomes SVMM12). Any other port, or port 1 with a model shorter
// than three characters, leaves the model as it is.
std::string ModelToken(const std::string& model, int metricPort) {
    if (metricPort == 1 && model.size() >= 3) {
        std::string token = model;
        token[2] = 'M';
        return token;
    }
    if (metricPort == 2)
        return "SVMM" + (model.size() >= 2 ? model.substr(model.size() - 2) : model);
    return model;
}

} // namespace

std::string_view SwitchCode(const SwitchChoice& choice) {
    if (choice.SwitchType < 0 || choice.SwitchType > 4 || choice.LeadType < 0 ||
        choice.LeadType > 1)
        return {};
    return SwitchCodeTable[static_cast<size_t>(choice.SwitchType)]
                          [static_cast<size_t>(choice.LeadType)];
}

void AddPriceLine(AppState& state, SVData& data, std::string_view code, std::string_view key,
                  float quantity) {
    for (const PriceItem& item : state.PriceList) {
        // Models is matched as a substring, so the key ANY matches every row whose Models text
        // contains it; with no match nothing is added and PriceLineLast stays as it was.
        if (item.OptionCode != code || item.Models.find(key) == std::string::npos)
            continue;
        PriceLine line;
        line.Abbrev = std::string(code);
        line.Descr = item.Description;
        if (state.Settings.Language == "French") {
            if (auto french = data.PriceLang(item.Description))
                line.Descr = *french;
        }
        // A quantity of 0 takes the row price once and leaves the code bare; a quantity of 2
        // appends ShortestForm(2) to the code and doubles the price.
        if (quantity > 0) {
            line.Abbrev += ShortestForm(quantity);
            line.Price = item.Price * quantity;
        } else {
            line.Price = item.Price;
        }
        // The total is kept in Currency, so each float line price is rounded to ten-thousandths as
        // it is added.
        state.ChosenResult.ListPrice += Currency::FromDouble(line.Price);
        state.CurApp.PriceLines.push_back(std::move(line));
        state.CurApp.PriceLineLast = LastIndex(state.CurApp.PriceLines);
        return;
    }
}

std::string SwitchCodes(AppState& state, SVData& data) {
    // Counts by position in SwitchCodeOrder: two form C reed switches with plain leads and one
    // quick-disconnect triac give "BT2 CM1 ", with price lines for BT at quantity 2 and CM at
    // quantity 1.
    std::array<int, SwitchCodeOrder.size()> counts{};
    for (const SwitchChoice& choice : state.CurApp.Switches) {
        const std::string_view code = SwitchCode(choice);
        for (size_t i = 0; i < SwitchCodeOrder.size(); ++i)
            if (SwitchCodeOrder[i] == code)
                ++counts[i];
    }
    std::string text;
    for (size_t i = 0; i < SwitchCodeOrder.size(); ++i) {
        if (counts[i] == 0)
            continue;
        text += std::string(SwitchCodeOrder[i]) + std::to_string(counts[i]) + " ";
        AddPriceLine(state, data, SwitchCodeOrder[i], "ANY", static_cast<float>(counts[i]));
    }
    return text;
}

std::string BuildOrderString(AppState& state, SVData& data) {
    AppInfo& app = state.CurApp;
    const ActResult& chosen = state.ChosenResult;
    const std::string& model = chosen.Model;
    const std::string& units = state.Settings.UnitSystem;
    app.PriceLines.clear();
    app.PriceLineLast = -1;

    std::string order = ModelToken(model, app.MetricPort) + " ";
    AddPriceLine(state, data, "BASE", model, 0);

    // Any unit system other than English is taken as millimetres and converted, so both the stroke
    // token and its price quantity are in inches.
    const float stroke = units != "English" ? MmToInch(app.StrokeLength) : app.StrokeLength;
    order += "SK" + FormatNumber(stroke, "#####0.000") + " ";
    AddPriceLine(state, data, "SK", model, stroke);

    if (app.SwitchLast() >= 0)
        order += SwitchCodes(state, data);
    if (app.Keypad != 0) {
        order += "KP ";
        AddPriceLine(state, data, "KP", "ANY", 0);
    }
    if (app.Cable != 0) {
        order += "CRZ ";
        AddPriceLine(state, data, "CRZ", "ANY", 0);
    }
    if (app.MountingPlates > 0) {
        order += "MP" + std::to_string(app.MountingPlates) + " ";
        AddPriceLine(state, data, "MP", model, static_cast<float>(app.MountingPlates));
    }
    // Tube supports are left out when the chosen result's TubeSupportCode is 1, whatever count the
    // application holds.
    if (chosen.TubeSupportCode != 1 && app.TubeSupports > 0) {
        order += "TS" + std::to_string(app.TubeSupports) + " ";
        AddPriceLine(state, data, "TS", model, static_cast<float>(app.TubeSupports));
    }
    if (app.TNuts > 0) {
        order += "TN" + std::to_string(app.TNuts) + " ";
        AddPriceLine(state, data, "TN", model, static_cast<float>(app.TNuts));
    }
    if (chosen.CarrierOption == 1) {
        float distance = chosen.DefaultCarrierDistance;
        if (!app.UseDefaultDistance)
            distance = units == "Metric" ? MmToInch(app.AuxCarDistance) : app.AuxCarDistance;
        order += "DW" + FormatNumber(distance, "##0.0##") + " ";
        AddPriceLine(state, data, "DW", model, 0);
        // The carrier distance is priced through the SK row with the distance as quantity.
        // Comparing PriceLineLast before and after shows whether a row was found, and only then is
        // that line relabelled with the distance and a carrier-distance description.
        const int before = app.PriceLineLast;
        AddPriceLine(state, data, "SK", model, distance);
        if (app.PriceLineLast > before) {
            PriceLine& line = app.PriceLines.back();
            line.Abbrev = FormatNumber(distance, ".0##");
            line.Descr = units == "Metric" ? "Center to Center Carrier Distance in inches"
                                           : "Center to Center Carrier Distance";
        }
    }
    static constexpr std::array<std::string_view, 4> ShockTokens{"AH1", "AH2", "AD1", "AD2"};
    if (app.ShockOption >= 1 && app.ShockOption <= 4) {
        // Options 1 to 4 give AH1, AH2, AD1 and AD2; the price code drops the digit and the digit
        // becomes the quantity, so option 3 gives token AD1, code AD, quantity 1.
        const size_t shock = static_cast<size_t>(app.ShockOption - 1);
        order += std::string(ShockTokens[shock]) + " ";
        AddPriceLine(state, data, shock < 2 ? "AH" : "AD", model,
                     static_cast<float>(shock % 2 + 1));
    }
    if (app.IsModifiedStandard != 0)
        order += "SPL ";
    return order;
}

} // namespace sorvantis
