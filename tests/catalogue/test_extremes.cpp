// Every ordered pair of every category at the edges of the double range: a conversion
// gives a finite number, or fails exactly where the arithmetic leaves the double range.
// The reference arithmetic runs in long double, whose range is far wider, so an overflow
// there is a true one and not an artefact of the order of operations being checked.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orvex {
namespace {

const NumberSymbols kSymbols {};

struct Value {
    const char* text;
    long double number;
};

const Value kValues[] = {
    {"0", 0.0L},
    {"1", 1.0L},
    {"-5", -5.0L},
    {"1e-300", static_cast<long double>(1e-300)},
    {"1e300", static_cast<long double>(1e300)},
    {"1.7976931348623157e308", static_cast<long double>(DBL_MAX)},
};

// Rounded to a double, the number is out of range.
bool beyondDouble(long double x)
{
    return std::isinf(static_cast<double>(x));
}

// Below the normal doubles, where a step keeps fewer digits than the rest.
bool belowNormal(long double x)
{
    return x != 0 && std::fabs(x) < static_cast<long double>(DBL_MIN);
}

long double factor(std::string_view text)
{
    return static_cast<long double>(parseFactor(text).value());
}

struct Reference {
    long double result = 0;
    bool overflow = false; // a step leaves the double range
    bool belowNormal = false; // a step falls below the normal doubles and loses digits
};

// Each step of the method, in long double.
Reference reference(const Category& c, const UnitEntry& from, const UnitEntry& to, long double v)
{
    switch (c.method) {
    case ConversionMethod::ReferencePerUnit: {
        const long double p = factor(from.factorText) * v;
        const long double r = p / factor(to.factorText);
        return {r, beyondDouble(p) || beyondDouble(r), belowNormal(p) || belowNormal(r)};
    }
    case ConversionMethod::UnitsPerReference: {
        const long double q = factor(to.factorText) / factor(from.factorText);
        const long double r = q * v;
        return {r, beyondDouble(q) || beyondDouble(r), belowNormal(q) || belowNormal(r)};
    }
    case ConversionMethod::PairFactor:
        for (const PairEntry& pair : c.pairFactors)
            if (pair.from == from.name && pair.to == to.name) {
                const long double r = factor(pair.factorText) * v;
                return {r, beyondDouble(r), belowNormal(r)};
            }
        ADD_FAILURE() << "no pair factor";
        return {};
    case ConversionMethod::TemperatureFormula:
        break;
    }
    ADD_FAILURE() << "not a factor method";
    return {};
}

class Extremes : public testing::TestWithParam<std::size_t> { };

TEST_P(Extremes, FiniteOrFailingOnlyBeyondTheDoubleRange)
{
    const Category& c = catalogue()[GetParam()];
    for (const UnitEntry& from : c.units) {
        for (const UnitEntry& to : c.units) {
            for (const Value& v : kValues) {
                const Reference expected = reference(c, from, to, v.number);
                const auto result = convertValue(c, from.name, to.name, v.text, kSymbols);
                if (expected.overflow) {
                    EXPECT_FALSE(result.has_value())
                        << from.name << " -> " << to.name << " of " << v.text;
                    continue;
                }
                ASSERT_TRUE(result.has_value())
                    << from.name << " -> " << to.name << " of " << v.text;
                ASSERT_TRUE(std::isfinite(*result));
                // Within a few roundings of the wide result, unless a step fell below the
                // normal doubles.
                const long double error =
                    std::fabs(static_cast<long double>(*result) - expected.result);
                EXPECT_TRUE(error <= std::fabs(expected.result) * 1e-15L || expected.belowNormal)
                    << from.name << " -> " << to.name << " of " << v.text << ": " << *result;
            }
        }
    }
}

// The factor categories; temperature has its own test below.
std::vector<std::size_t> factorCategories()
{
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < catalogue().size(); ++i)
        if (catalogue()[i].method != ConversionMethod::TemperatureFormula)
            indexes.push_back(i);
    return indexes;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Extremes, testing::ValuesIn(factorCategories()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name(catalogue()[info.param].name);
                             std::erase_if(name, [](char ch) {
                                 return !std::isalnum(static_cast<unsigned char>(ch));
                             });
                             return name;
                         });

// Temperatures pass through Kelvin; an overflow of the Kelvin value or of the result fails.
TEST(TemperatureExtremes, FiniteOrFailingOnlyBeyondTheDoubleRange)
{
    const Category& c = *findCategory("Temperature");
    for (const UnitEntry& from : c.units) {
        for (const UnitEntry& to : c.units) {
            for (const Value& v : kValues) {
                const auto result = convertValue(c, from.name, to.name, v.text, kSymbols);
                SCOPED_TRACE(std::string(from.name) + " -> " + std::string(to.name) + " of "
                             + v.text);
                if (result) {
                    EXPECT_TRUE(std::isfinite(*result));
                    continue;
                }
                // Only the largest value can leave the range: times 1.25 or 1.8.
                EXPECT_STREQ(v.text, "1.7976931348623157e308");
                EXPECT_TRUE(from.name == "degree Reaumur" || to.name == "degree Rankine"
                            || to.name == "degree Fahrenheit");
            }
        }
    }
}

} // namespace
} // namespace orvex
