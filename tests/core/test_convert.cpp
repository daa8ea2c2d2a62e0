#include "core/convert.h"
#include "symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvex {
namespace {

using test::kEnglish;

// A small hand-made category for each factor method, so the lookup rules show on their own.
constexpr UnitEntry kThreeUnits[] = {
    {"Small", "0.1"},
    {"Reference", "1"},
    {"Large", "1000"},
};
constexpr Category kPerUnit{"Fixture", kThreeUnits, ConversionMethod::ReferencePerUnit, {}, {}};
constexpr Category kPerReference{"Fixture", kThreeUnits, ConversionMethod::UnitsPerReference, {}, {}};

constexpr UnitEntry kTwoNames[] = {{"A", ""}, {"B", ""}};
constexpr PairEntry kPairs[] = {{"A", "A", "1"}, {"A", "B", "2.5"}, {"B", "A", "0.4"}, {"B", "B", "1"}};
constexpr Category kPairCategory{"Fixture", kTwoNames, ConversionMethod::PairFactor, {}, kPairs};

std::optional<double> convert(const Category& c, const char* from, const char* to, const char* value)
{
    return convertValue(c, from, to, value, kEnglish);
}

TEST(ConvertFixture, EachMethodInItsOrderOfOperations)
{
    EXPECT_EQ(convert(kPerUnit, "Large", "Small", "3"), (1000.0 * 3) / 0.1);
    EXPECT_EQ(convert(kPerReference, "Large", "Small", "3"), (0.1 / 1000.0) * 3);
    EXPECT_EQ(convert(kPairCategory, "A", "B", "4"), 10.0);
    EXPECT_EQ(convert(kPairCategory, "B", "A", "-5"), -2.0);
}

TEST(ConvertFixture, UnknownNamesCountAsZeroFactors)
{
    EXPECT_EQ(convert(kPerUnit, "Nowhere", "Large", "5"), 0.0);
    EXPECT_FALSE(convert(kPerUnit, "Large", "Nowhere", "5").has_value()); // divides by zero
    EXPECT_FALSE(convert(kPerReference, "Nowhere", "Large", "5").has_value());
    EXPECT_EQ(convert(kPerReference, "Large", "Nowhere", "5"), 0.0);
    EXPECT_EQ(convert(kPairCategory, "A", "Nowhere", "5"), 0.0);
}

TEST(ConvertFixture, NamesCompareExactly)
{
    EXPECT_EQ(convert(kPerUnit, "large", "Reference", "1"), 0.0);  // case matters
    EXPECT_EQ(convert(kPerUnit, "Large ", "Reference", "1"), 0.0); // no trimming
}

TEST(ConvertFixture, ANameListedTwiceTakesItsFirstFactor)
{
    static constexpr UnitEntry kTwice[] = {{"One", "1"}, {"Twice", "2"}, {"Twice", "3"}};
    static constexpr Category kRepeated{"Fixture", kTwice, ConversionMethod::ReferencePerUnit, {}, {}};
    EXPECT_EQ(convert(kRepeated, "Twice", "One", "1"), 2.0);
}

TEST(ConvertFixture, UnitToItself)
{
    EXPECT_EQ(convert(kPerReference, "Small", "Small", "3"), 3.0);
    EXPECT_EQ(convert(kPairCategory, "B", "B", "3.3"), 3.3);
    EXPECT_EQ(convert(kPerUnit, "Small", "Small", "3"), 3.0000000000000004); // product first
}

TEST(ConvertFixture, OverflowAnywhereFails)
{
    EXPECT_FALSE(convert(kPerUnit, "Large", "Reference", "1e306").has_value()); // product
    EXPECT_FALSE(convert(kPerUnit, "Reference", "Small", "1e308").has_value()); // quotient
    EXPECT_FALSE(convert(kPerUnit, "Reference", "Reference", "1e400").has_value()); // the value
    EXPECT_FALSE(convert(kPerReference, "Small", "Large", "1e305").has_value());
    EXPECT_FALSE(convert(kPairCategory, "A", "B", "1e308").has_value());
}

} // namespace
} // namespace orvex
