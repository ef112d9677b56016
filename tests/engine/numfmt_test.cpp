/*
 * Checks the number helpers used for screens and files. FormatNumber writes a value through a
 * picture, and ShortestForm writes the fewest digits that read back as the same single.
 * ParseSingle and ParseInteger accept or refuse text. Currency keeps amounts as whole
 * ten-thousandths and throws CurrencyOverflow rather than wrap. Each test compares exact output
 * for literal inputs.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/appdata.h"
#include "core/numfmt.h"

using namespace sorvantis;

// One table row; Expected is the exact string FormatNumber must return for Value through Picture.
struct PictureCase {
    double Value;
    const char* Picture;
    const char* Expected;
};

// A "0" always writes a digit, a "#" only when needed: 12 through "0.0#" gives "12.0", 0 through
// "#" gives nothing.
TEST(FormatNumber, PicturesAsTheScreensUseThem) {
    const PictureCase cases[] = {
        {1.005, "0.00", "1.01"}, // half away from zero on the shortest form
        {-1.005, "0.00", "-1.01"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {12.3, "0.00", "12.30"},
        {12.3, "0.0#", "12.3"},
        {12.345, "0.0#", "12.35"},
        {12, "0.0#", "12.0"},
        {0.5, "##0.0#", "0.5"},
        {1234.5678, "##0.0#", "1234.57"},
        {12.3456, "#####0.000", "12.346"},
        {0.5, ".0", ".5"},
        {1.25, ".0", "1.3"},
        {0.04, ".0", ".0"},
        {3.14159, "0.0 ", "3.1 "},
        {9.999, "0.00", "10.00"},
        {99.96, "###0.0", "100.0"},
        {-0.001, "0.00", "0.00"}, // no minus sign on a value that rounds to zero
        {0, "####0.00", "0.00"},
        {1500.5, "$0.00", "$1500.50"}, // characters outside the digits are copied
        {0, "#", ""},
        {5, " #", " 5"},
        {0.0625, ".0##", ".063"},
        {7, "0 s", "7 s"},
        {1e-7, "0.000", "0.000"},
        {123456789, "0", "123456789"},
        {std::numeric_limits<double>::infinity(), "0.0", "\u2014"}, // cannot be computed
        {std::numeric_limits<double>::quiet_NaN(), "0.00", "\u2014"},
    };
    // The streamed message names the failing value and picture, since every row runs inside this
    // one test.
    for (const PictureCase& c : cases)
        EXPECT_EQ(FormatNumber(c.Value, c.Picture), c.Expected)
            << c.Value << " through \"" << c.Picture << "\"";
}

TEST(FormatNumber, SingleRoundsOnItsOwnShortestForm) {
    // 1.005f is 1.00499999523 as a double; its own shortest form is "1.005".
    EXPECT_EQ(FormatNumber(1.005f, "0.00"), "1.01");
    // Widened first, the value is 1.00499999523 and rounds down, unlike the float overload above.
    EXPECT_EQ(FormatNumber(static_cast<double>(1.005f), "0.00"), "1.00");
    EXPECT_EQ(FormatNumber(0.381f, "0.000"), "0.381");
}

TEST(ShortestForm, ReadsBackToTheSameValue) {
    // Each text must parse back to the identical single, including inexact fractions, a tiny value
    // and one near the single's limit.
    for (float v : {0.015f, 0.381f, 1.0f / 3.0f, -12.5f, 1e-6f, 3.4e38f, 386.4f, 0.0f}) {
        const std::string text = ShortestForm(v);
        EXPECT_EQ(ParseSingle(text), v) << text;
    }
    EXPECT_EQ(ShortestForm(0.015f), "0.015");
    EXPECT_EQ(ShortestForm(12.0f), "12");
    // Negative zero is written without a sign.
    EXPECT_EQ(ShortestForm(-0.0f), "0");
    EXPECT_EQ(ShortestForm(0.1), "0.1");
}

TEST(ParseNumbers, FormsOfOlderWriters) {
    EXPECT_EQ(ParseSingle(".015"), 0.015f);
    EXPECT_EQ(ParseSingle("-5"), -5.0f);
    EXPECT_EQ(ParseSingle("1.5E-02"), 0.015f);
    EXPECT_EQ(ParseSingle("-.5"), -0.5f);
    EXPECT_EQ(ParseSingle("+2"), 2.0f);
    EXPECT_EQ(ParseSingle(" 7 "), 7.0f);
    // Refused: empty text, comma decimals, the words nan and inf, a value beyond single range,
    // trailing characters and doubled signs.
    for (const char* bad : {"", "abc", "1,5", "nan", "inf", "1e99", "1.5x", "--1", "#TRUE#"})
        EXPECT_FALSE(ParseSingle(bad).has_value()) << bad;

    EXPECT_EQ(ParseInteger("-1"), -1);
    EXPECT_EQ(ParseInteger("32767"), 32767);
    // Only -32768 to 32767 is accepted; one past either end fails.
    for (const char* bad : {"32768", "-32769", "1.5", "", "x"})
        EXPECT_FALSE(ParseInteger(bad).has_value()) << bad;
}

// TenThousandths is the amount times 10000, with exact halves going to the even neighbour.
TEST(Currency, RoundsToTenThousandthsTiesToEven) {
    EXPECT_EQ(Currency::FromDouble(1627.40625).TenThousandths,
              16274062);                                          // 16274062.5, down to even
    EXPECT_EQ(Currency::FromDouble(0.09375).TenThousandths, 938); // 937.5, up to even
    EXPECT_EQ(Currency::FromDouble(-2.5).TenThousandths, -25000);
    // 24 * 10.0f is exactly 240, so the round trip gives 240.0 unchanged.
    EXPECT_EQ(Currency::FromDouble(24 * 10.0f).ToDouble(), 240.0);
}

TEST(Currency, AnAmountItCannotHoldIsAnErrorNeverAWrappedNumber) {
    for (double amount : {1e15, -1e15, 3e38, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(Currency::FromDouble(amount), CurrencyOverflow) << amount;
    EXPECT_EQ(Currency::FromDouble(9e14).TenThousandths, 9000000000000000000);
    Currency total = Currency::FromDouble(9e14);
    // 9e14 is held as 9e18 ten-thousandths, so adding 9e13 more, 9.9e18, is refused.
    EXPECT_THROW(total += Currency::FromDouble(9e13), CurrencyOverflow);
    EXPECT_EQ(total, Currency::FromDouble(9e14)); // unchanged by the refused sum
    Currency low = Currency::FromDouble(-9e14);
    // The same refusal applies below the negative bound.
    EXPECT_THROW(low += Currency::FromDouble(-9e13), CurrencyOverflow);
}
