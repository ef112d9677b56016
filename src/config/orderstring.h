// The order string (configurator code) of a configured actuator and its price lines.
#pragma once

#include <string>
#include <string_view>

#include "core/appdata.h"

namespace sorvantis {

class SVData;

// Builds the order string of ChosenResult with the options of CurApp, rebuilds
// CurApp.PriceLines from state.PriceList and adds every line's price to ChosenResult.ListPrice
// (which the caller zeroes first when it wants a fresh total). In French the line descriptions
// come from the text store through `data`.
std::string BuildOrderString(AppState& state, SVData& data);

// The switch part of the order string, with its price lines; "" without switches.
std::string SwitchCodes(AppState& state, SVData& data);

// Adds at most one price line: the first price row whose OptionCode is `code` and whose Models
// contains `key`. A quantity above 0 multiplies the price and is written after the code.
void AddPriceLine(AppState& state, SVData& data, std::string_view code, std::string_view key,
                  float quantity);

// The code of a switch type with a lead type, or "" for a pair that has none.
std::string_view SwitchCode(const SwitchChoice& choice);

} // namespace sorvantis
