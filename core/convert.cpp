#include "convert.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace orvex {

namespace {

// Each step of the arithmetic yields a double before the next is applied; any step that
// leaves the double range (or divides by zero) fails the whole conversion.
std::optional<double> finite(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

// The factors of each catalogue category by unit name, so that a lookup in the 157 units
// of the largest category costs one hash instead of a walk through all of them, and each
// factor text is read once. Built on the first conversion, not at start-up. Names are
// unique within a category, so the unit found is the one a walk would find.
using FactorIndex = std::unordered_map<std::string_view, double>;

const FactorIndex* factorIndex(const Category& category)
{
    static const std::vector<FactorIndex> indexes = [] {
        std::vector<FactorIndex> all;
        all.reserve(catalogue().size());
        for (const Category& c : catalogue()) {
            FactorIndex& index = all.emplace_back(c.units.size());
            for (const UnitEntry& entry : c.units)
                index.emplace(entry.name, parseFactor(entry.factorText).value_or(0.0));
        }
        return all;
    }();
    const Catalogue& all = catalogue();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (&all[i] == &category)
            return &indexes[i];
    return nullptr; // a category from elsewhere (a test's own): walk it
}

// A name that matches no unit leaves its factor at zero, as the arithmetic expects.
double factorOf(const Category& category, const FactorIndex* index, std::string_view unit)
{
    if (index) {
        const auto it = index->find(unit);
        return it == index->end() ? 0.0 : it->second;
    }
    for (const UnitEntry& entry : category.units)
        if (entry.name == unit)
            return parseFactor(entry.factorText).value_or(0.0);
    return 0.0;
}

struct Factors {
    double source;
    double target;
};

Factors factorsOf(const Category& category, std::string_view from, std::string_view to)
{
    const FactorIndex* index = factorIndex(category);
    return {factorOf(category, index, from), factorOf(category, index, to)};
}

double pairFactorOf(const Category& category, std::string_view from, std::string_view to)
{
    for (const PairEntry& pair : category.pairFactors)
        if (pair.from == from && pair.to == to)
            return parseFactor(pair.factorText).value_or(0.0);
    return 0.0;
}

enum class Scale { Celsius, Fahrenheit, Rankine, Reaumur, Kelvin, Unknown };

Scale scaleOf(std::string_view unit)
{
    if (unit == "degree Celsius") return Scale::Celsius;
    if (unit == "degree Fahrenheit") return Scale::Fahrenheit;
    if (unit == "degree Rankine") return Scale::Rankine;
    if (unit == "degree Reaumur") return Scale::Reaumur;
    if (unit == "Kelvin") return Scale::Kelvin;
    return Scale::Unknown;
}

// Every temperature passes through Kelvin, in the order the parentheses of the rules give.
std::optional<double> convertTemperature(std::string_view from, std::string_view to, double v)
{
    double k = 0.0;
    switch (scaleOf(from)) {
    case Scale::Celsius: k = v + 273.15; break;
    case Scale::Fahrenheit: k = ((v - 32.0) / 1.8) + 273.15; break;
    case Scale::Rankine: k = v / 1.8; break;
    case Scale::Reaumur: k = (v * 1.25) + 273.15; break;
    case Scale::Kelvin: k = v; break;
    case Scale::Unknown: return std::nullopt;
    }
    if (!finite(k))
        return std::nullopt;

    switch (scaleOf(to)) {
    case Scale::Celsius: return finite(k - 273.15);
    case Scale::Fahrenheit: return finite(((k - 273.15) * 1.8) + 32.0);
    case Scale::Rankine: return finite(k * 1.8);
    case Scale::Reaumur: return finite((k - 273.15) / 1.25);
    case Scale::Kelvin: return k;
    case Scale::Unknown: break;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> convertValue(const Category& category, std::string_view from,
                                   std::string_view to, std::string_view valueText,
                                   const NumberSymbols& symbols)
{
    const std::optional<double> value = parseValue(valueText, symbols);
    if (!value)
        return std::nullopt;
    const double v = *value;

    switch (category.method) {
    case ConversionMethod::ReferencePerUnit: {
        const Factors f = factorsOf(category, from, to);
        if (f.target == 0.0)
            return std::nullopt;
        const auto p = finite(f.source * v);
        if (!p)
            return std::nullopt;
        return finite(*p / f.target);
    }
    case ConversionMethod::UnitsPerReference: {
        const Factors f = factorsOf(category, from, to);
        if (f.source == 0.0)
            return std::nullopt;
        const auto q = finite(f.target / f.source);
        if (!q)
            return std::nullopt;
        return finite(*q * v);
    }
    case ConversionMethod::PairFactor:
        return finite(pairFactorOf(category, from, to) * v);
    case ConversionMethod::TemperatureFormula:
        return convertTemperature(from, to, v);
    }
    return std::nullopt;
}

std::optional<double> convertValue(std::string_view category, std::string_view from,
                                   std::string_view to, std::string_view valueText,
                                   const NumberSymbols& symbols)
{
    const Category* found = findCategory(category);
    if (!found)
        return std::nullopt;
    return convertValue(*found, from, to, valueText, symbols);
}

} // namespace orvex
