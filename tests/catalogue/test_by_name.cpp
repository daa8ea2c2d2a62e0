// Conversions by category and unit names, as the window runs them.
#include "catalogue/catalogue.h"
#include "tests/core/symbols.h"

#include <gtest/gtest.h>

#include <string>

namespace orvex {
namespace {

using test::kEnglish;
using test::kGerman;

// One conversion per row. The texts go to convertValue as they stand, so names must match the
// catalogue's spelling exactly, and expected is the very double that the arithmetic ends in,
// rounding included.
struct Example {
    const char* name;
    const char* category;
    const char* from;
    const char* to;
    const char* value;
    double expected;
};

TEST(ConvertCatalogue, Examples)
{
    // Several rows pin the order of operations. Decimetres to themselves give 3.0000000000000004
    // because the value is multiplied before the division; dividing the factors first would give 1
    // * 3 = 3. Fahrenheit to itself still goes through Kelvin, (10 - 32) / 1.8 + 273.15 and back,
    // and loses the last digits. Minus 500 Celsius gives -500 * 1.8 + 32 = -868, since the
    // formulas set no lower limit at absolute zero.
    const Example examples[] = {
        {"kilometres to metres", "Length", "Kilometers", "Meters", "1", 1000},
        {"miles to kilometres", "Length", "Miles", "Kilometers", "1", 1.609344},
        {"nautical league to miles", "Length", "Nautical league", "Nautical mile", "1", 3},
        {"links to furlongs", "Length", "Links", "Furlongs", "1", 0.001},
        {"decimetres to themselves, product first", "Length", "Decimeters", "Decimeters", "3",
         3.0000000000000004},
        {"seven decimetres stay exact", "Length", "Decimeters", "Decimeters", "7", 7},
        {"negative length", "Length", "Meters", "Centimeters", "-5", -500},
        {"zero length", "Length", "Miles", "Feet", "0", 0},
        {"kilograms to pounds", "Weight", "Kilograms [Met]", "Pounds [Av]", "1", 2.204585537918871},
        {"pounds to ounces", "Weight", "Pounds [Av]", "Ounces [Av]", "1", 16},
        {"stones to pounds", "Weight", "Stones", "Pounds [Av]", "14", 196},
        {"weight to itself is exact", "Weight", "Grams [Met]", "Grams [Met]", "3", 3},
        {"Celsius to Fahrenheit", "Temperature", "degree Celsius", "degree Fahrenheit", "100", 212},
        {"Fahrenheit to Celsius", "Temperature", "degree Fahrenheit", "degree Celsius", "212", 100},
        {"minus forty meets", "Temperature", "degree Celsius", "degree Fahrenheit", "-40", -40},
        {"body temperature", "Temperature", "degree Fahrenheit", "degree Celsius", "98.6", 37},
        {"absolute zero in Celsius", "Temperature", "Kelvin", "degree Celsius", "0", -273.15},
        {"absolute zero in Fahrenheit", "Temperature", "Kelvin", "degree Fahrenheit", "0",
         -459.66999999999996},
        {"Kelvin to Rankine", "Temperature", "Kelvin", "degree Rankine", "300", 540},
        {"Rankine to Celsius", "Temperature", "degree Rankine", "degree Celsius", "491.67", 0},
        {"Rankine zero is Kelvin zero", "Temperature", "degree Rankine", "Kelvin", "0", 0},
        {"Celsius to Reaumur", "Temperature", "degree Celsius", "degree Reaumur", "100", 80},
        {"Reaumur to Celsius", "Temperature", "degree Reaumur", "degree Celsius", "80", 100},
        {"Fahrenheit to itself passes Kelvin", "Temperature", "degree Fahrenheit",
         "degree Fahrenheit", "10", 9.99999999999999},
        {"below absolute zero", "Temperature", "degree Celsius", "degree Fahrenheit", "-500", -868},
        {"petabyte in bytes", "Computer Memory", "Petabyte", "Byte", "1", 1125899906842624.0},
        {"byte in kilobytes", "Computer Memory", "Byte", "Kilobyte (KB)", "1", 0.0009765625},
        {"terabytes in gigabytes", "Computer Memory", "Terabyte", "Gigabyte (GB)", "3", 3072},
        {"metres per second to centimetres", "Speed", "Meters/second", "Centimeters/second", "1",
         100},
        {"speed to itself is exact", "Speed", "Knots", "Knots", "3.3", 3.3},
        {"short rounded speed text", "Speed", "Kilometers/hour", "Miles/hour", "1", 0.62137},
        {"long reciprocal speed text", "Speed", "Miles/hour", "Kilometers/hour", "1",
         1.60934708788644446947873247823358},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        const auto result = convertValue(e.category, e.from, e.to, e.value, kEnglish);
        // Guards the dereference below. A failed ASSERT leaves the whole test, so later rows do
        // not run.
        ASSERT_TRUE(result.has_value());
        // Compares without tolerance: reordering a formula can fail a row by one last digit.
        EXPECT_EQ(*result, e.expected);
    }
}

TEST(ConvertCatalogue, UnknownCategoryFails)
{
    // The value reads as a number, so the empty result does not come from parsing.
    EXPECT_FALSE(convertValue("No such category", "A", "B", "1", kEnglish).has_value());
}

// Factor indexes are kept by table address, not by unit name, so equal names in two tables stay
// apart even when the conversions follow each other on one thread.
TEST(ConvertCatalogue, SameNameInTwoCategoriesNamesTwoUnits)
{
    const auto length = convertValue("Length", "Meters", "Kilometers", "1000", kEnglish);
    const auto astronomical =
        convertValue("Astronomical", "Meters", "Kilometers", "1000", kEnglish);
    // An empty optional never equals a plain number, so this also fails when there is no result.
    EXPECT_EQ(length, 1.0);
    // Only the presence of a result is checked here, not its number.
    ASSERT_TRUE(astronomical.has_value());
}

// The value is parsed before the conversion method is chosen, so a bad text fails alike for
// factors, pairs and temperatures. "1e400" is well formed but beyond the double range.
TEST(ConvertCatalogue, ValueTextFailuresInEveryCategory)
{
    for (const Category& category : catalogue()) {
        // front() and back() need at least one unit.
        if (category.units.empty())
            continue;
        const std::string from(category.units.front().name);
        const std::string to(category.units.back().name);
        for (const char* bad : {"", "abc", "1e400", "nan", "inf"}) {
            SCOPED_TRACE(std::string(category.name) + " / '" + bad + "'");
            EXPECT_FALSE(convertValue(category.name, from, to, bad, kEnglish).has_value());
        }
    }
}

TEST(ConvertCatalogue, OverflowFails)
{
    // The result would be 1e321, beyond the largest double of about 1.8e308.
    EXPECT_FALSE(convertValue("Length", "Kilometers", "Angstroms", "1e308", kEnglish).has_value());
    // Overflows on the way into Kelvin: 1.5e308 * 1.25 = 1.875e308.
    EXPECT_FALSE(
        convertValue("Temperature", "degree Reaumur", "Kelvin", "1.5e308", kEnglish).has_value());
    // Here the Kelvin value is still finite and the second step overflows: 1e308 * 1.8 = 1.8e308,
    // just above the limit.
    EXPECT_FALSE(
        convertValue("Temperature", "Kelvin", "degree Rankine", "1e308", kEnglish).has_value());
}

TEST(ConvertCatalogue, ReadsTheValueInTheGivenSymbols)
{
    EXPECT_EQ(convertValue("Length", "Kilometers", "Meters", "1,5", kGerman), 1500.0);
    EXPECT_EQ(convertValue("Length", "Kilometers", "Meters", "1.234,5", kGerman), 1234500.0);
    // The point is the grouping symbol here, and a last group of one digit fits no grouping, so
    // the text fails rather than reading as 15 or 1.5.
    EXPECT_FALSE(convertValue("Length", "Kilometers", "Meters", "1.5", kGerman).has_value());
}

} // namespace
} // namespace orvex
