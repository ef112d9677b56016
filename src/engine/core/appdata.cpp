/*
 * Converts unit systems and languages to and from the words the files hold, keeps Currency amounts
 * as checked fixed-point ten-thousandths, and maps each sizing check to the ActResult text field
 * that carries it. Parsing compares words exactly, so "metric" or any other spelling gives
 * nullopt.
 */
#include "core/appdata.h"

#include <cmath>

namespace sorvantis {

std::string_view UnitSystemName(UnitSystem units) {
    return units == UnitSystem::Metric ? "Metric" : "English";
}

std::optional<UnitSystem> ParseUnitSystem(std::string_view word) {
    if (word == "English")
        return UnitSystem::English;
    if (word == "Metric")
        return UnitSystem::Metric;
    return std::nullopt;
}

std::string_view LanguageName(Language language) {
    return language == Language::French ? "French" : "English";
}

std::optional<Language> ParseLanguage(std::string_view word) {
    if (word == "English")
        return Language::English;
    if (word == "French")
        return Language::French;
    return std::nullopt;
}

// Amounts are rounded to the nearest ten-thousandth, ties to even, as currency always has been.
Currency Currency::FromDouble(double value) {
    // Example: 12.34567 scales to 123456.7 and becomes 123457, that is 12.3457. nearbyint follows
    // the current floating-point rounding mode, so ties go to even only under the default mode.
    const double scaled = std::nearbyint(value * 10000.0);
    // 2^63 is exact as a double; anything from it on (or NaN) does not fit.
    constexpr double Limit = 9223372036854775808.0;
    // The test is written as a negated range so that a NaN, which fails both comparisons, also
    // throws. -2^63 itself is rejected as well.
    if (!(scaled > -Limit && scaled < Limit))
        throw CurrencyOverflow();
    return Currency{static_cast<int64_t>(scaled)};
}

Currency& Currency::operator+=(Currency other) {
    int64_t sum = 0;
    // The builtin reports overflow instead of wrapping, and the member is assigned only after the
    // check, so a throw leaves the amount unchanged.
    if (__builtin_add_overflow(TenThousandths, other.TenThousandths, &sum))
        throw CurrencyOverflow();
    TenThousandths = sum;
    return *this;
}

std::string& ActResult::Text(Check check) {
    switch (check) {
    case Check::MomentX:
    case Check::MomentY:
    case Check::MomentZ:
        // The three moment checks are consecutive in Check, so MomentY minus MomentX picks index
        // 1.
        return MomentText[static_cast<size_t>(check) - static_cast<size_t>(Check::MomentX)];
    case Check::ForceY:
        return ForceText[1];
    case Check::ForceZ:
        return ForceText[2];
    case Check::Stroke:
        return StrokeText;
    case Check::Pressure:
        return PressureText;
    case Check::AuxCarrier:
        return AuxCarrierText;
    case Check::Brake:
        return BrakeText;
    case Check::Belt:
        return BeltText;
    // LoadFactor leaves the switch for the final return, which also serves any value outside the
    // enumerators.
    case Check::LoadFactor:
        break;
    }
    return LoadFactorText;
}

const std::string& ActResult::Text(Check check) const {
    // Reuses the non-const lookup; the cast only removes const to make the call, and the reference
    // comes back const.
    return const_cast<ActResult&>(*this).Text(check);
}

} // namespace sorvantis
