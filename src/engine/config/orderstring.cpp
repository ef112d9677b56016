/*
 * Builds an order string and its priced lines from an application and the chosen actuator.
 * BuildOrderString appends space-separated tokens in a fixed order: model, stroke, switches,
 * keypad, cable, plates, tube supports, T-nuts, carrier distance, shock, SPL. After most tokens
 * AddPriceLine adds one priced line and its price to the list price. Switches are counted by code
 * and written in SwitchCodeOrder order, whatever order they were chosen in.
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

// The same codes as SwitchCodeTable, row by row; this order fixes how switch tokens are written.
constexpr std::array<std::string_view, 10> SwitchCodeOrder{"BT", "BM", "RT", "RM", "CT",
                                                           "CM", "KT", "KM", "TT", "TM"};

// Example: "XY1234" gives "XYM234" for port 1 and "SVMM34" for port 2; a model shorter than 3
// letters is kept for port 1, and any other port keeps the model.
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
    // An empty code matches nothing in SwitchCodeOrder, so such a switch is neither written nor
    // priced.
    if (choice.SwitchType < 0 || choice.SwitchType > 4 || choice.LeadType < 0 ||
        choice.LeadType > 1)
        return {};
    return SwitchCodeTable[static_cast<size_t>(choice.SwitchType)]
                          [static_cast<size_t>(choice.LeadType)];
}

// Takes the first item whose code matches and whose Models contains key as a substring ("ANY" for
// options not tied to a model); no match adds no line and no price.
void AddPriceLine(Order& order, const PriceBook& prices, std::string_view code,
                  std::string_view key, float quantity) {
    for (const PriceItem& item : prices.Items) {
        if (item.OptionCode != code || item.Models.find(key) == std::string::npos)
            continue;
        PriceLine line;
        line.Abbrev = std::string(code);
        line.Descr = item.Description;
        // The French description replaces the English one only when the text store has it.
        if (prices.Lang == Language::French) {
            if (auto french = prices.Data.PriceLang(item.Description))
                line.Descr = *french;
        }
        // A positive quantity is appended to the abbreviation and multiplies the price; 0 means a
        // flat price with a bare code.
        if (quantity > 0) {
            line.Abbrev += ShortestForm(quantity);
            line.Price = item.Price * quantity;
        } else {
            line.Price = item.Price;
        }
        order.ListPrice += Currency::FromDouble(line.Price);
        order.Lines.push_back(std::move(line));
        return;
    }
}

namespace {

// The switch part of the order string, with its price lines; "" without switches.
std::string SwitchCodes(Order& order, const PriceBook& prices,
                        const std::vector<SwitchChoice>& switches) {
    // Counts run parallel to SwitchCodeOrder, so each code is written once with its number.
    std::array<int, SwitchCodeOrder.size()> counts{};
    for (const SwitchChoice& choice : switches) {
        const std::string_view code = SwitchCode(choice);
        for (size_t i = 0; i < SwitchCodeOrder.size(); ++i)
            if (SwitchCodeOrder[i] == code)
                ++counts[i];
    }
    std::string text;
    for (size_t i = 0; i < SwitchCodeOrder.size(); ++i) {
        if (counts[i] == 0)
            continue;
        // Example: choices BT, BT and KM give "BT2 KM1 " and two lines priced at 2 and 1 times
        // their items.
        text += std::string(SwitchCodeOrder[i]) + std::to_string(counts[i]) + " ";
        AddPriceLine(order, prices, SwitchCodeOrder[i], "ANY", static_cast<float>(counts[i]));
    }
    return text;
}

} // namespace

Order BuildOrderString(const AppInfo& app, const ActResult& actuator, UnitSystem units,
                       const PriceBook& prices) {
    const bool metric = units == UnitSystem::Metric;
    const std::string& model = actuator.Model;
    Order order;
    std::string& text = order.Text;
    auto add = [&](std::string_view code, std::string_view key, float quantity) {
        AddPriceLine(order, prices, code, key, quantity);
    };

    // The written token may differ from the model, but prices are looked up by the model itself.
    text = ModelToken(model, app.MetricPort) + " ";
    add("BASE", model, 0);

    // The stroke is always written and priced in inches; its price is the item price times the
    // stroke.
    const float stroke = metric ? MmToInch(app.StrokeLength) : app.StrokeLength;
    text += "SK" + FormatNumber(stroke, "#####0.000") + " ";
    add("SK", model, stroke);

    text += SwitchCodes(order, prices, app.Switches);
    if (app.Keypad != 0) {
        text += "KP ";
        add("KP", "ANY", 0);
    }
    if (app.Cable != 0) {
        text += "CRZ ";
        add("CRZ", "ANY", 0);
    }
    if (app.MountingPlates > 0) {
        text += "MP" + std::to_string(app.MountingPlates) + " ";
        add("MP", model, static_cast<float>(app.MountingPlates));
    }
    // Tube supports are left out entirely when the actuator's support code is 1.
    if (actuator.TubeSupportCode != 1 && app.TubeSupports > 0) {
        text += "TS" + std::to_string(app.TubeSupports) + " ";
        add("TS", model, static_cast<float>(app.TubeSupports));
    }
    if (app.TNuts > 0) {
        text += "TN" + std::to_string(app.TNuts) + " ";
        add("TN", model, static_cast<float>(app.TNuts));
    }
    // The carrier distance is priced as a second SK line at the distance, beside a flat DW line.
    if (actuator.CarrierOption == 1) {
        float distance = actuator.DefaultCarrierDistance;
        if (!app.UseDefaultDistance)
            distance = metric ? MmToInch(app.AuxCarDistance) : app.AuxCarDistance;
        text += "DW" + FormatNumber(distance, "##0.0##") + " ";
        add("DW", model, 0);
        const size_t before = order.Lines.size();
        add("SK", model, distance);
        // The size check keeps the relabelling off an earlier line when no SK item matched.
        if (order.Lines.size() > before) {
            PriceLine& line = order.Lines.back();
            line.Abbrev = FormatNumber(distance, ".0##");
            line.Descr = metric ? "Center to Center Carrier Distance in inches"
                                : "Center to Center Carrier Distance";
        }
    }
    static constexpr std::array<std::string_view, 4> ShockTokens{"AH1", "AH2", "AD1", "AD2"};
    // Example: option 4 gives shock 3, token "AD2" and add("AD", model, 2); options 1 and 2 use AH
    // with quantity 1 and 2.
    if (app.ShockOption >= 1 && app.ShockOption <= 4) {
        const size_t shock = static_cast<size_t>(app.ShockOption - 1);
        text += std::string(ShockTokens[shock]) + " ";
        add(shock < 2 ? "AH" : "AD", model, static_cast<float>(shock % 2 + 1));
    }
    // SPL has no price line.
    if (app.IsModifiedStandard != 0)
        text += "SPL ";
    return order;
}

} // namespace sorvantis
