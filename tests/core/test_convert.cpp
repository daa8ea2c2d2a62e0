/*
 * Checks convertValue against small categories built here, so the expected results do not depend
 * on the real catalogue tables. Two fixtures share one unit list and differ only in method, a
 * third works from pairs and a fourth from the temperature formulas. The convert helper supplies
 * the English symbols, and an empty optional means that the conversion failed. The temperature
 * test recomputes each conversion through Kelvin, one rounded step at a time, and demands the
 * identical double.
 */
#include "core/convert.h"
#include "core/temperature.h"
#include "tests/core/symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orvex {
namespace {

using test::kEnglish;

// A small hand-made category for each factor method, so the lookup rules show on their own.
constexpr UnitEntry kThreeUnits[] = {
    {"Small", "0.1"},
    {"Reference", "1"},
    {"Large", "1000"},
};
// The same units under both methods convert in opposite directions: 1 Large is 1000 / 0.1 = 10000
// Small here, but 0.1 / 1000 = 0.0001 Small in kPerReference.
constexpr Category kPerUnit {"Fixture", kThreeUnits, ConversionMethod::ReferencePerUnit, {}, {}};
constexpr Category kPerReference {
    "Fixture", kThreeUnits, ConversionMethod::UnitsPerReference, {}, {}};

constexpr UnitEntry kTwoNames[] = {{"A", ""}, {"B", ""}};
constexpr PairEntry kPairs[] = {
    {"A", "A", "1"}, {"A", "B", "2.5"}, {"B", "A", "0.4"}, {"B", "B", "1"}};
constexpr Category kPairCategory {"Fixture", kTwoNames, ConversionMethod::PairFactor, {}, kPairs};

std::optional<double> convert(const Category& c, const char* from, const char* to,
                              const char* value)
{
    return convertValue(c, from, to, value, kEnglish);
}

TEST(ConvertFixture, EachMethodInItsOrderOfOperations)
{
    // The expected values repeat the operations in the method's own order, because another order
    // may round differently.
    EXPECT_EQ(convert(kPerUnit, "Large", "Small", "3"), (1000.0 * 3) / 0.1);
    EXPECT_EQ(convert(kPerReference, "Large", "Small", "3"), (0.1 / 1000.0) * 3);
    EXPECT_EQ(convert(kPairCategory, "A", "B", "4"), 10.0);
    EXPECT_EQ(convert(kPairCategory, "B", "A", "-5"), -2.0);
}

TEST(ConvertFixture, UnknownNamesCountAsZeroFactors)
{
    // (0 * 5) / 1000 is 0. Which side fails depends on the divisor: this method divides by the
    // target's factor, UnitsPerReference by the source's.
    EXPECT_EQ(convert(kPerUnit, "Nowhere", "Large", "5"), 0.0);
    EXPECT_FALSE(convert(kPerUnit, "Large", "Nowhere", "5").has_value()); // divides by zero
    EXPECT_FALSE(convert(kPerReference, "Nowhere", "Large", "5").has_value());
    EXPECT_EQ(convert(kPerReference, "Large", "Nowhere", "5"), 0.0);
    EXPECT_EQ(convert(kPairCategory, "A", "Nowhere", "5"), 0.0);
}

TEST(ConvertFixture, NamesCompareExactly)
{
    EXPECT_EQ(convert(kPerUnit, "large", "Reference", "1"), 0.0); // case matters
    EXPECT_EQ(convert(kPerUnit, "Large ", "Reference", "1"), 0.0); // no trimming
}

TEST(ConvertFixture, ANameListedTwiceTakesItsFirstFactor)
{
    static constexpr UnitEntry kTwice[] = {{"One", "1"}, {"Twice", "2"}, {"Twice", "3"}};
    static constexpr Category kRepeated {
        "Fixture", kTwice, ConversionMethod::ReferencePerUnit, {}, {}};
    EXPECT_EQ(convert(kRepeated, "Twice", "One", "1"), 2.0);
}

TEST(ConvertFixture, UnitToItself)
{
    EXPECT_EQ(convert(kPerReference, "Small", "Small", "3"), 3.0);
    EXPECT_EQ(convert(kPairCategory, "B", "B", "3.3"), 3.3);
    // 0.1 * 3 rounds to 0.30000000000000004, and dividing by 0.1 keeps the excess. Dividing first,
    // as kPerReference does, gives 1 * 3 = 3.
    EXPECT_EQ(convert(kPerUnit, "Small", "Small", "3"), 3.0000000000000004); // product first
}

TEST(ConvertFixture, OverflowAnywhereFails)
{
    // 1000 * 1e306 is 1e309, above the limit of about 1.8e308. Each line below passes the limit at
    // a different step.
    EXPECT_FALSE(convert(kPerUnit, "Large", "Reference", "1e306").has_value()); // product
    EXPECT_FALSE(convert(kPerUnit, "Reference", "Small", "1e308").has_value()); // quotient
    EXPECT_FALSE(convert(kPerUnit, "Reference", "Reference", "1e400").has_value()); // the value
    EXPECT_FALSE(convert(kPerReference, "Small", "Large", "1e305").has_value());
    EXPECT_FALSE(convert(kPairCategory, "A", "B", "1e308").has_value());
}

// The temperature formulas, one rounding after each operation: a volatile double is stored
// and read back, which no compiler may fuse into the next operation.
double rounded(double x)
{
    volatile double stored = x;
    return stored;
}

// Two conversions per scale are enough for all 25 ordered pairs, since each one goes through
// Kelvin.
struct TemperatureScale {
    std::string_view name;
    double (*toKelvin)(double);
    double (*fromKelvin)(double);
};

// For example, 212 Fahrenheit becomes 180, then 100, then 373.15 Kelvin. Each operation has its
// own rounded() call; joining two in one call would let the compiler fuse them.
const TemperatureScale kScales[] = {
    {temperature::kCelsius, [](double v) { return rounded(v + 273.15); },
     [](double k) { return rounded(k - 273.15); }},
    {temperature::kFahrenheit,
     [](double v) { return rounded(rounded(rounded(v - 32.0) / 1.8) + 273.15); },
     [](double k) { return rounded(rounded(rounded(k - 273.15) * 1.8) + 32.0); }},
    {temperature::kRankine, [](double v) { return rounded(v / 1.8); },
     [](double k) { return rounded(k * 1.8); }},
    {temperature::kReaumur, [](double v) { return rounded(rounded(v * 1.25) + 273.15); },
     [](double k) { return rounded(rounded(k - 273.15) / 1.25); }},
    {temperature::kKelvin, [](double v) { return v; }, [](double k) { return k; }},
};

constexpr UnitEntry kTemperatureNames[] = {{temperature::kCelsius, ""},
                                           {temperature::kFahrenheit, ""},
                                           {temperature::kRankine, ""},
                                           {temperature::kReaumur, ""},
                                           {temperature::kKelvin, ""}};
constexpr Category kTemperature {
    "Fixture", kTemperatureNames, ConversionMethod::TemperatureFormula, {}, {}};

std::string digits(double x)
{
    // Seventeen significant digits read back as the same double, and sign, point and exponent
    // still fit in 32 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// Where the compiler fuses a multiplication and an addition into one operation (as on arm64,
// or amd64 with FMA, unless the build forbids it), the result rounds once and differs in the
// last digit for a share of values. Random values of every size, each scale to each.
TEST(ConvertTemperature, EveryStepRoundsAsWritten)
{
    // The fixed seed repeats the same engine sequence on every run.
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    int conversions = 0;
    std::vector<std::string> differing;
    for (int i = 0; i < 400; ++i) {
        // Scales by powers of two from 2^-48 to 2^48, so the offsets 32 and 273.15 meet both much
        // smaller and much larger values.
        const double value = std::ldexp(mantissa(random), exponent(random) * 4);
        const std::string text = digits(value);
        for (const TemperatureScale& from : kScales) {
            for (const TemperatureScale& to : kScales) {
                const auto result = convertValue(kTemperature, from.name, to.name, text, kEnglish);
                const double stepwise = to.fromKelvin(from.toKelvin(value));
                ++conversions;
                // An empty result also compares unequal to a double, so a failed conversion is
                // listed too.
                if (result != stepwise)
                    differing.push_back(std::string(from.name) + " to " + std::string(to.name)
                                        + ", " + text + ": " + (result ? digits(*result) : "failed")
                                        + ", stepwise " + digits(stepwise));
            }
        }
    }
    const std::size_t count = differing.size();
    // Keeps the message short; the full count was saved before. Without the min, resize would pad
    // a shorter list with empty strings and the comparison would fail.
    differing.resize(std::min<std::size_t>(count, 5));
    EXPECT_EQ(differing, std::vector<std::string> {})
        << count << " of " << conversions << " conversions differ";
}

} // namespace
} // namespace orvex
