// Every ordered pair of every category converts 1 to a finite number and back again.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace orvex {
namespace {

const NumberSymbols kSymbols {};

// The shortest text that reads back as the same double ("0.0009765625", "1e+96").
std::string shortestText(double x)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    EXPECT_EQ(ec, std::errc());
    return std::string(buffer, end);
}

class EveryPair : public testing::TestWithParam<std::size_t> {
protected:
    const Category& category() const { return catalogue()[GetParam()]; }
};

// A there-and-back conversion of 1 comes home to within 1e-9. That holds for "Speed" too:
// its short rounded texts stand opposite their reciprocals written out at length.
TEST_P(EveryPair, ConvertsOneThereAndBack)
{
    const Category& c = category();
    ASSERT_FALSE(c.units.empty());
    // Temperatures may come out negative: 1 Kelvin is -272.15 degree Celsius.
    const bool signedResults = c.method == ConversionMethod::TemperatureFormula;
    for (const UnitEntry& from : c.units) {
        for (const UnitEntry& to : c.units) {
            SCOPED_TRACE(std::string(from.name) + " -> " + std::string(to.name));
            const std::optional<double> there = convertValue(c, from.name, to.name, "1", kSymbols);
            if (!there) {
                ADD_FAILURE() << "no result";
                continue;
            }
            EXPECT_TRUE(std::isfinite(*there));
            if (!signedResults) {
                EXPECT_GT(*there, 0.0);
            }
            const std::string thereText = shortestText(*there);
            const std::optional<double> back =
                convertValue(c, to.name, from.name, thereText, kSymbols);
            if (!back) {
                ADD_FAILURE() << "no result back from " << thereText;
                continue;
            }
            EXPECT_NEAR(*back, 1.0, 1e-9) << "back from " << thereText;
        }
    }
}

std::string testName(const testing::TestParamInfo<std::size_t>& info)
{
    std::string name;
    for (char ch : catalogue()[info.param].name)
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPair, testing::Range<std::size_t>(0, catalogue().size()),
                         testName);

} // namespace
} // namespace orvex
