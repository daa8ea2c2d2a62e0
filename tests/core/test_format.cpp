/*
 * Pins down the text formatResult gives for a double in each view mode, then checks that
 * parseValue reads the text back. Table rows go through expectFormats, which formats one double
 * three ways; the later tests take the extremes, the ties and the round trip separately. The
 * expected texts follow from rounding to fifteen significant digits and at most twenty decimal
 * places, with three digits in scientific view. The tests share no mutable state, so their order
 * does not matter.
 */
#include "core/numbers.h"
#include "tests/core/readback.h"
#include "tests/core/symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace orvex {
namespace {

using test::kEnglish;
using test::kFrench;
using test::kGerman;
using test::kIndian;

// One double with its expected text in the three view modes. The "without" text drops the group
// symbols but keeps the locale's decimal symbol, as in "1234,5678" for German.
struct FormatCase {
    const char* name;
    double result;
    const char* normal;
    const char* without;
    const char* scientific;
};

// The checks are EXPECT, not ASSERT, so a row that fails in one mode still reports the other two.
void expectFormats(const FormatCase& c, const NumberSymbols& symbols)
{
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatResult(c.result, ViewMode::Normal, symbols), c.normal);
    EXPECT_EQ(formatResult(c.result, ViewMode::WithoutSeparator, symbols), c.without);
    EXPECT_EQ(formatResult(c.result, ViewMode::Scientific, symbols), c.scientific);
}

TEST(FormatResult, PicturesInEnglishSymbols)
{
    // The rows fix where rounding stops. 3.0000000000000004 rounds to 3 at fifteen digits but is
    // not whole, so the decimal symbol stays: "3.". 1e-25 has nothing left within twenty places
    // and shows "0", while 6e-21 rounds up to a 1 in the twentieth place. Whole numbers below 2^53
    // are exempt from the fifteen-digit limit, so 1125899906842624 keeps its sixteen digits.
    const FormatCase cases[] = {
        {"whole number", 12, "12", "12", "1.20E+01"},
        {"grouped fraction", 1234.5678, "1,234.5678", "1234.5678", "1.23E+03"},
        {"below one shows no leading zero", 0.0254, ".0254", ".0254", "2.54E-02"},
        {"zero", 0, "0", "0", "0.00E+00"},
        {"negative zero", -0.0, "0", "0", "0.00E+00"},
        {"rounds away under twenty places", 1e-25, "0", "0", "1.00E-25"},
        {"negative fraction", -0.5, "-.5", "-.5", "-5.00E-01"},
        {"negative whole", -2, "-2", "-2", "-2.00E+00"},
        {"large whole", 1e20, "100,000,000,000,000,000,000", "100000000000000000000", "1.00E+20"},
        {"small fraction", 0.00001, ".00001", ".00001", "1.00E-05"},
        {"binary noise shows as the decimal point", 3.0000000000000004, "3.", "3.", "3.00E+00"},
        {"noise above twelve", 12.000000000000002, "12.", "12.", "1.20E+01"},
        {"whole below 2^53 keeps every digit", 1125899906842624.0, "1,125,899,906,842,624",
         "1125899906842624", "1.13E+15"},
        {"whole above 2^53 keeps fifteen digits", 1152921504606846976.0,
         "1,152,921,504,606,850,000", "1152921504606850000", "1.15E+18"},
        {"fifteen significant digits", 2.204585537918871, "2.20458553791887", "2.20458553791887",
         "2.20E+00"},
        {"fraction rounded to twenty places", 1.23456789012345e-10, ".00000000012345678901",
         ".00000000012345678901", "1.23E-10"},
        {"twentieth place rounds up from the first digit", 6e-21, ".00000000000000000001",
         ".00000000000000000001", "6.00E-21"},
        {"scientific carries into the exponent", 9.996, "9.996", "9.996", "1.00E+01"},
        {"smallest subnormal", 5e-324, "0", "0", "4.94E-324"},
    };
    for (const FormatCase& c : cases)
        expectFormats(c, kEnglish);
}

TEST(FormatResult, PicturesInDecimalCommaSymbols)
{
    const FormatCase german[] = {
        {"grouped fraction", 1234.5678, "1.234,5678", "1234,5678", "1,23E+03"},
        {"rounds away under twenty places", 1e-25, "0", "0", "1,00E-25"},
        {"negative fraction", -0.5, "-,5", "-,5", "-5,00E-01"},
        {"large whole", 1e20, "100.000.000.000.000.000.000", "100000000000000000000", "1,00E+20"},
    };
    for (const FormatCase& c : german)
        expectFormats(c, kGerman);

    // The group symbol takes three bytes in UTF-8. The literal is split because a hex escape runs
    // on through any hex digits after it, so "\xAF234" would be read as one escape.
    expectFormats({"multi-byte group symbol", 1234567.25,
                   "1\xE2\x80\xAF"
                   "234\xE2\x80\xAF"
                   "567,25",
                   "1234567,25", "1,23E+06"},
                  kFrench);
}

TEST(FormatResult, IntegerPartsBeyondTheDigitsOfThePictureShowInFull)
{
    // Builds "1" and a hundred ",000" groups, which is three hundred zeros. The zeros must be
    // exact: digits of the stored binary value past the fifteenth may not show.
    std::string grouped = "1";
    for (int i = 0; i < 100; ++i)
        grouped += ",000";
    EXPECT_EQ(formatResult(1e300, ViewMode::Normal, kEnglish), grouped);
    EXPECT_EQ(formatResult(1e300, ViewMode::WithoutSeparator, kEnglish),
              "1" + std::string(300, '0'));
    EXPECT_EQ(formatResult(1e300, ViewMode::Scientific, kEnglish), "1.00E+300");
}

TEST(FormatResult, NearTheLargestDoubleRoundsDownToStayReadable)
{
    const double largest = std::numeric_limits<double>::max(); // 1.7976931348623157e308
    // Three digits would round to 1.80E+308, which is above the largest double and could not be
    // read back, so the last digit is cut to 1.79 instead.
    EXPECT_EQ(formatResult(largest, ViewMode::Scientific, kEnglish), "1.79E+308");
    // The same limit at fifteen digits: rounding up would end in 232 and overflow, so the digits
    // stay at 179769313486231.
    EXPECT_TRUE(formatResult(largest, ViewMode::WithoutSeparator, kEnglish)
                    .starts_with("179769313486231000"));
    EXPECT_EQ(formatResult(1.796e308, ViewMode::Scientific, kEnglish), "1.79E+308");
}

TEST(FormatResult, HalfwayCasesRoundAwayFromZero)
{
    // 1.125 and 2.5 are exact doubles: true halfway cases for three digits.
    EXPECT_EQ(formatResult(1.125, ViewMode::Scientific, kEnglish), "1.13E+00");
    EXPECT_EQ(formatResult(-1.125, ViewMode::Scientific, kEnglish), "-1.13E+00");
    // 12345678901234550 is an exact double whose sixteenth digit is a lone 5.
    EXPECT_EQ(formatResult(12345678901234550.0, ViewMode::WithoutSeparator, kEnglish),
              "12345678901234600");
    // This row tells rounding away from zero from rounding to even: the fifteenth digit is 4
    // before a tie, and to even it would stay 4.
    EXPECT_EQ(formatResult(12345678901234450.0, ViewMode::WithoutSeparator, kEnglish),
              "12345678901234500");
    // Just below a halfway point in binary, but fifteen digits show it as the halfway text.
    EXPECT_EQ(formatResult(2.675, ViewMode::Scientific, kEnglish), "2.68E+00");
}

TEST(FormatResult, EveryTextReadsBackAsTheNumberItShows)
{
    const double values[] = {0.0,
                             12.0,
                             1234.5678,
                             0.0254,
                             -0.5,
                             1e20,
                             1e-25,
                             3.0000000000000004,
                             1e300,
                             -1e300,
                             5e-324,
                             1.5e-7,
                             2.0 / 3,
                             -1e-10,
                             9.996,
                             std::numeric_limits<double>::max(),
                             1125899906842624.0,
                             987654321.123456789};
    const NumberSymbols* symbolSets[] = {&kEnglish, &kGerman, &kFrench, &kIndian};
    for (const NumberSymbols* symbols : symbolSets) {
        for (double value : values) {
            for (ViewMode mode :
                 {ViewMode::Normal, ViewMode::WithoutSeparator, ViewMode::Scientific}) {
                const std::string text = formatResult(value, mode, *symbols);
                SCOPED_TRACE(text);
                const auto read = parseValue(text, *symbols);
                ASSERT_TRUE(read.has_value());
                // The text holds rounded digits, so the reading may differ from the value by as
                // much as the mode's rounding allows; exact equality would fail for 2.0 / 3.
                EXPECT_LE(std::fabs(*read - value), test::readBackTolerance(value, mode));
            }
        }
    }
}

} // namespace
} // namespace orvex
