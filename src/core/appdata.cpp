#include "core/appdata.h"

#include <cmath>

namespace sorvantis {

// Amounts are rounded to the nearest ten-thousandth, ties to even, as currency always has been.
Currency Currency::FromDouble(double value) {
    return Currency{static_cast<int64_t>(std::nearbyint(value * 10000.0))};
}

} // namespace sorvantis
