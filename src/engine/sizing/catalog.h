// Reading the catalog database: the actuator rows, the price list and the belt thrust curves.
// Every row is checked as it is read; a fault throws a DataError naming the database, the
// table, the row and the column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/appdata.h"
#include "core/error.h"

namespace sorvantis {

struct CatalogTables {
    std::vector<CatalogActuator> Actuators; // SVActdat, in table order
    std::vector<PriceItem> Prices;          // SVPrices, in table order
};

// Every row of SVActdat and SVPrices; neither may be empty.
CatalogTables ReadCatalog(const std::string& path);

// The belt thrust curve of one model ("SVActDat Query").
BeltGraph ReadBeltGraph(const std::string& path, std::string_view model);

} // namespace sorvantis
