// Dates as the application file and the reports know them: a day count with a fraction for the
// time of day, day 0 being 30 December 1899.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvantis {

struct CivilTime {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

struct Date {
    double Days = 0;

    static Date FromCivil(const CivilTime& civil);
    // The local date and time of the clock, to the second.
    static Date Now();
    // Today's local date at midnight.
    static Date Today();

    CivilTime ToCivil() const;
    bool HasTimeOfDay() const;
    Date DateOnly() const;
    Date PlusDays(int days) const { return Date{Days + days}; }

    friend bool operator==(const Date&, const Date&) = default;
};

// "#2026-12-12#" at midnight, "#2026-12-12 14:03:05#" otherwise.
std::string DateToFileForm(Date date);
// Reads both file forms, with or without the enclosing '#'. Out-of-range fields give nothing.
std::optional<Date> DateFromFileForm(std::string_view text);

// "General Date" and "Short Date" in the user's locale, as the reports show them.
std::string GeneralDate(Date date);
std::string ShortDate(Date date);

} // namespace sorvantis
