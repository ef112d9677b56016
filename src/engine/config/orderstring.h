// The order string (configurator code) of a configured actuator and its price lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/appdata.h"

namespace sorvantis {

class SVData;

// The price list an order is priced from, and where the French descriptions come from.
struct PriceBook {
    const std::vector<PriceItem>& Items;
    Language Lang;
    SVData& Data; // the text store of the French descriptions
};

// What an order comes to: the order string, one price line per priced option, and the sum
// of the lines' prices in US dollars.
struct Order {
    std::string Text;
    std::vector<PriceLine> Lines;
    Currency ListPrice;
};

// The order of `actuator` (its Model, CarrierOption, DefaultCarrierDistance and
// TubeSupportCode) with the options of `app`, in the application's unit system.
Order BuildOrderString(const AppInfo& app, const ActResult& actuator, UnitSystem units,
                       const PriceBook& prices);

// Adds at most one price line: the first price row whose OptionCode is `code` and whose Models
// contains `key`. A quantity above 0 multiplies the price and is written after the code.
void AddPriceLine(Order& order, const PriceBook& prices, std::string_view code,
                  std::string_view key, float quantity);

// The code of a switch type with a lead type, or "" for a pair that has none.
std::string_view SwitchCode(const SwitchChoice& choice);

} // namespace sorvantis
