/*
 * Converts between the day-count Date, civil date-time fields, the file's "#yyyy-mm-dd[
 * hh:mm:ss]#" text and locale-formatted report text. DaysFromCivil and CivilFromDays work on days
 * since 1970-01-01, and EpochOffset shifts that scale to the day count whose day 0 is 30 December
 * 1899. Split turns the fraction of a day into whole seconds rounded to the nearest one, so
 * ToCivil, HasTimeOfDay and DateToFileForm agree about a time a hair short of midnight. Parsing
 * checks each field's range before building a Date; report text goes through std::put_time in the
 * user's locale.
 */
#include "core/datetime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace sorvantis {
namespace {

constexpr int SecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // The year is taken to begin on 1 March so that the leap day falls last; January and February
    // count in the previous year.
    y -= m <= 2;
    // Floor division for negative years, so era is the 400-year cycle holding y.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // doy counts days from 1 March; the (153*m'+2)/5 term is the day each shifted month starts on,
    // e.g. April gives (153+2)/5 = 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Example: 1970-01-01 gives era 4, yoe 369, doy 306, doe 135080, and 4*146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// This is -25569, so Date day 25569 is 1970-01-01 and adding EpochOffset moves a Date day onto the
// 1970 scale.
constexpr long long EpochOffset = DaysFromCivil(1899, 12, 30); // day 0 of the day count

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // days is indexed by m - 1, so m must be 1 to 12; DateFromFileForm checks Month before
    // calling.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Whole day number and seconds into that day, the seconds rounded to the nearest one.
void Split(double days, long long& whole, int& seconds) {
    // floor rather than truncation keeps seconds in [0, 86400) for negative days: -0.25 gives
    // whole -1 and 64800 seconds.
    whole = static_cast<long long>(std::floor(days));
    seconds = static_cast<int>(std::lround((days - static_cast<double>(whole)) * SecondsPerDay));
    // Rounding can reach a full day: 0.999999 of a day is 86399.91 s, rounded to 86400, which is
    // carried into whole so the time reads 00:00:00 of the next day.
    if (seconds >= SecondsPerDay) {
        ++whole;
        seconds -= SecondsPerDay;
    }
}

// Reads exactly count digits and moves pos past them only on success; a sign, a space or text that
// ends early fails.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
    if (pos + count > text.size())
        return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

std::tm ToTm(Date date) {
    const CivilTime c = date.ToCivil();
    std::tm tm{};
    tm.tm_year = c.Year - 1900;
    tm.tm_mon = c.Month - 1;
    tm.tm_mday = c.Day;
    tm.tm_hour = c.Hour;
    tm.tm_min = c.Minute;
    tm.tm_sec = c.Second;
    // -1 leaves daylight saving unknown to the formatting.
    tm.tm_isdst = -1;
    return tm;
}

std::string LocaleFormat(Date date, const char* format) {
    const std::tm tm = ToTm(date);
    std::ostringstream out;
    try {
        // The empty name takes the locale the environment sets, so %x and %X follow the user's
        // date and time order.
        out.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        // An unknown locale in the environment: the classic one is still readable.
    }
    out << std::put_time(&tm, format);
    return out.str();
}

} // namespace

Date Date::FromCivil(const CivilTime& c) {
    // No range check here; DateFromFileForm checks the fields before calling. Example: 1970-01-01
    // 12:00:00 gives 25569 + 43200/86400 = 25569.5.
    const long long day =
        DaysFromCivil(c.Year, static_cast<unsigned>(c.Month), static_cast<unsigned>(c.Day)) -
        EpochOffset;
    const int seconds = c.Hour * 3600 + c.Minute * 60 + c.Second;
    return Date{static_cast<double>(day) + static_cast<double>(seconds) / SecondsPerDay};
}

Date Date::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The POSIX localtime_r fills this local struct instead of a buffer shared between callers.
    localtime_r(&now, &local);
    return FromCivil({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec});
}

Date Date::Today() {
    return Now().DateOnly();
}

CivilTime Date::ToCivil() const {
    long long whole = 0;
    int seconds = 0;
    Split(Days, whole, seconds);
    CivilTime c;
    // Days 25569.5 splits into whole 25569 and 43200 seconds; with EpochOffset added that is
    // 1970-01-01, and the seconds give 12:00:00.
    CivilFromDays(whole + EpochOffset, c.Year, c.Month, c.Day);
    c.Hour = seconds / 3600;
    c.Minute = seconds / 60 % 60;
    c.Second = seconds % 60;
    return c;
}

bool Date::HasTimeOfDay() const {
    long long whole = 0;
    int seconds = 0;
    Split(Days, whole, seconds);
    // A time that rounds to midnight counts as none, matching what ToCivil would show.
    return seconds != 0;
}

Date Date::DateOnly() const {
    // floor takes a negative day down to the earlier midnight: -0.25 gives -1, the day whose 18:00
    // it is.
    return Date{std::floor(Days)};
}

std::string DateToFileForm(Date date) {
    const CivilTime c = date.ToCivil();
    char buffer[48];
    // The long form is written exactly when the rounded seconds are not zero.
    if (date.HasTimeOfDay())
        std::snprintf(buffer, sizeof buffer, "#%04d-%02d-%02d %02d:%02d:%02d#", c.Year, c.Month,
                      c.Day, c.Hour, c.Minute, c.Second);
    else
        std::snprintf(buffer, sizeof buffer, "#%04d-%02d-%02d#", c.Year, c.Month, c.Day);
    return buffer;
}

std::optional<Date> DateFromFileForm(std::string_view text) {
    // The '#' are removed only as a pair; a lone '#' then fails the digit reads.
    if (text.size() >= 2 && text.front() == '#' && text.back() == '#')
        text = text.substr(1, text.size() - 2);
    size_t pos = 0;
    CivilTime c;
    if (!ReadDigits(text, pos, 4, c.Year) || !Expect(text, pos, '-') ||
        !ReadDigits(text, pos, 2, c.Month) || !Expect(text, pos, '-') ||
        !ReadDigits(text, pos, 2, c.Day))
        return std::nullopt;
    // Anything after the date requires the whole " hh:mm:ss" and nothing beyond it; without it the
    // time keeps CivilTime's 00:00:00.
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ') || !ReadDigits(text, pos, 2, c.Hour) ||
            !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, c.Minute) ||
            !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, c.Second) || pos != text.size())
            return std::nullopt;
    }
    // The time fields come from two digits each, so only their upper bounds need checking; Month
    // is checked before DaysInMonth indexes by it. Example: 2024-02-29 passes, 2023-02-29 gives
    // nothing, and a year under 100 is refused.
    if (c.Year < 100 || c.Month < 1 || c.Month > 12 || c.Day < 1 ||
        c.Day > DaysInMonth(c.Year, c.Month) || c.Hour > 23 || c.Minute > 59 || c.Second > 59)
        return std::nullopt;
    return Date::FromCivil(c);
}

std::string GeneralDate(Date date) {
    // A date at midnight shows %x alone, with no 00:00:00.
    return LocaleFormat(date, date.HasTimeOfDay() ? "%x %X" : "%x");
}

std::string ShortDate(Date date) {
    return LocaleFormat(date, "%x");
}

} // namespace sorvantis
