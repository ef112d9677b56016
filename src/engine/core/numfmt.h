// Every number the user sees or a file holds is written here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvantis {

// Writes a value through a picture such as "0.00", "0.0#", "##0.0#", "#####0.000", ".0" or
// "0.0 ": '0' is a digit always written, '#' a digit written only when significant, '.' the
// decimal point; every other character is copied where it stands. Rounding is half away from
// zero on the value's shortest decimal form, so a stored 1.005 shows as 1.01 through "0.00".
std::string FormatNumber(double value, std::string_view picture);
std::string FormatNumber(float value, std::string_view picture);
inline std::string FormatNumber(int value, std::string_view picture) {
    return FormatNumber(static_cast<double>(value), picture);
}

// The shortest decimal that reads back to the same value, with '.' as separator and no
// trailing zeros.
std::string ShortestForm(double value);
std::string ShortestForm(float value);

// Reads a number as older writers of the files wrote it: ".015", "-5", "+2", "1.5E-02".
// Blanks around it are allowed; anything else, an infinity or a value out of range is refused.
std::optional<float> ParseSingle(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// A whole number in the 16-bit range.
std::optional<int> ParseInteger(std::string_view text);

} // namespace sorvantis
