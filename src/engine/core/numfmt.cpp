/*
 * Formats and parses numbers for the program's text: FormatNumber renders a value through a
 * picture such as "0.00" or "#.##", ShortestForm writes the shortest text that reads back to the
 * same value, and the Parse functions read trimmed text strictly. Formatting first turns the value
 * into a Decimal through std::to_chars in scientific form, so its digits are the shortest ones
 * that read back as the same float or double. Format then places the point, rounds half away from
 * zero on those digits and pads or trims zeros as the picture asks. Non-finite values print an em
 * dash, and negative zero prints unsigned.
 */
#include "core/numfmt.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace sorvantis {
namespace {

// A decimal in scientific form: value = 0.d0 d1 d2 ... x 10^PointPosition.
struct Decimal {
    bool Negative = false;
    std::string Digits; // no leading zero unless the value is zero
    // Example: 123.45 is Digits "12345" with PointPosition 3; 0.05 is "5" with -1.
    int PointPosition = 0;
};

template <class T> Decimal ToDecimal(T value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    Decimal decimal;
    size_t pos = 0;
    if (text[pos] == '-') {
        decimal.Negative = true;
        ++pos;
    }
    const size_t e = text.find('e');
    for (size_t i = pos; i < e; ++i)
        if (text[i] != '.')
            decimal.Digits += text[i];
    // to_chars writes one digit before its point, hence the +1: "1.2345e+02" gives 3.
    decimal.PointPosition = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    return decimal;
}

std::string Format(const Decimal& decimal, std::string_view picture) {
    // The first run of '0', '#' and '.' is the number's picture; the text around it is copied as
    // prefix and suffix, and a picture with none of them comes back unchanged whatever the value.
    const size_t start = picture.find_first_of("0#.");
    if (start == std::string_view::npos)
        return std::string(picture);
    size_t end = start;
    while (end < picture.size() &&
           std::string_view("0#.").find(picture[end]) != std::string_view::npos)
        ++end;
    const std::string_view prefix = picture.substr(0, start);
    const std::string_view number = picture.substr(start, end - start);
    const std::string_view suffix = picture.substr(end);

    const size_t point = number.find('.');
    // Without a '.', the whole run counts as integer places and no decimals are kept.
    const std::string_view intPlaces = number.substr(0, point);
    std::string_view fracPlaces;
    if (point != std::string_view::npos)
        fracPlaces = number.substr(point + 1);
    size_t fracCount = 0;
    size_t minFrac = 0;
    // A '0' place is a digit kept even when zero, a '#' place one kept only when not a trailing
    // zero: "#.0#" keeps one or two decimals.
    for (char c : fracPlaces) {
        if (c == '.')
            continue;
        ++fracCount;
        if (c == '0')
            ++minFrac;
    }
    size_t minInt = 0;
    for (char c : intPlaces)
        if (c == '0')
            ++minInt;

    // Split the digits at the decimal point.
    std::string intDigits;
    std::string fracDigits;
    const int p = decimal.PointPosition;
    const int n = static_cast<int>(decimal.Digits.size());
    // p <= 0 pads zeros after the point: 0.05 gives fracDigits "05"; p >= n pads integer zeros:
    // 1200 is Digits "12" with p 4, giving "1200".
    if (p <= 0) {
        fracDigits = std::string(static_cast<size_t>(-p), '0') + decimal.Digits;
    } else if (p >= n) {
        intDigits = decimal.Digits + std::string(static_cast<size_t>(p - n), '0');
    } else {
        intDigits = decimal.Digits.substr(0, static_cast<size_t>(p));
        fracDigits = decimal.Digits.substr(static_cast<size_t>(p));
    }

    // Round half away from zero at fracCount decimals.
    bool roundUp = fracDigits.size() > fracCount && fracDigits[fracCount] >= '5';
    if (fracDigits.size() > fracCount)
        fracDigits.resize(fracCount);
    fracDigits.append(fracCount - fracDigits.size(), '0');
    // A carry runs through the decimals, then the integer digits, and when they run out a leading
    // 1 is added: 9.96 with "0.0" gives 10.0, and 0.96 with "#" gives 1.
    for (size_t i = fracDigits.size(); roundUp && i-- > 0;) {
        if (fracDigits[i] == '9') {
            fracDigits[i] = '0';
        } else {
            ++fracDigits[i];
            roundUp = false;
        }
    }
    for (size_t i = intDigits.size(); roundUp && i-- > 0;) {
        if (intDigits[i] == '9') {
            intDigits[i] = '0';
        } else {
            ++intDigits[i];
            roundUp = false;
        }
    }
    if (roundUp)
        intDigits.insert(intDigits.begin(), '1');

    // Leading zeros go and come back only up to the picture's '0' count: 0.5 with "#.##" gives
    // ".5", with "0.##" gives "0.5".
    const size_t firstNonZero = intDigits.find_first_not_of('0');
    intDigits = firstNonZero == std::string::npos ? std::string() : intDigits.substr(firstNonZero);
    if (intDigits.size() < minInt)
        intDigits.insert(0, minInt - intDigits.size(), '0');
    while (fracDigits.size() > minFrac && fracDigits.back() == '0')
        fracDigits.pop_back();

    // The sign is dropped when the rounded text is all zeros: -0.004 with "0.00" gives "0.00".
    const bool isZero = intDigits.find_first_not_of('0') == std::string::npos &&
                        fracDigits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (decimal.Negative && !isZero)
        out += '-';
    // The sign goes before the prefix: -5 with "$0" gives "-$5".
    out += prefix;
    out += intDigits;
    if (point != std::string_view::npos)
        out += '.';
    out += fracDigits;
    out += suffix;
    return out;
}

template <class T> std::string FormatFloating(T value, std::string_view picture) {
    if (!std::isfinite(value))
        return "\u2014"; // what a value that cannot be computed shows: an em dash
    // -0 compares equal to 0, so this stores +0, which to_chars writes without a sign.
    if (value == 0)
        value = 0; // no "-0"
    return Format(ToDecimal(value), picture);
}

template <class T> std::string Shortest(T value) {
    // Both zeros give "0"; otherwise to_chars without a format writes the shortest text that reads
    // back exactly, plain or with an exponent, whichever is shorter.
    if (value == 0)
        return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

template <class T> std::optional<T> ParseFloating(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a '-' but no '+', so the '+' is removed here.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.back())) || text.back() == '.'))
        return std::nullopt; // also refuses "nan" and "inf"
    // A sign may come before a missing leading zero: "-.5".
    std::string buffer(text);
    T value{};
    // from_chars ignores the user's locale, so '.' is the separator; the whole text must be used,
    // and a value out of range, such as "1e400" for a double, sets ec and gives nothing.
    const auto result = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (result.ec != std::errc() || result.ptr != buffer.data() + buffer.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string FormatNumber(double value, std::string_view picture) {
    return FormatFloating(value, picture);
}
std::string FormatNumber(float value, std::string_view picture) {
    return FormatFloating(value, picture);
}

std::string ShortestForm(double value) {
    return Shortest(value);
}
std::string ShortestForm(float value) {
    return Shortest(value);
}

std::optional<float> ParseSingle(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

std::optional<int> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The value is read as int, then held to the 16-bit range: "32767" passes and "32768" gives
    // nothing; empty text is refused as well.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return value;
}

} // namespace sorvantis
