#include "core/appdata.h"

#include <cmath>

namespace sorvantis {

Currency Currency::FromDouble(double value) {
    return Currency{std::llround(value * 10000.0)};
}

} // namespace sorvantis
