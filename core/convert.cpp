#include "core/convert.h"

#include "core/temperature.h"

#include <cmath>
#include <unordered_map>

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

// The factors of one unit table by unit name, each factor text read once, so that a
// lookup in the 157 units of the largest table costs one hash instead of a walk through
// all of them. A factor text that does not read counts as zero, as the arithmetic expects.
using FactorIndex = std::unordered_map<std::string_view, double>;

// Unit tables are constant arrays with static storage, so a table's address names it for
// the whole run. Each thread keeps its own indexes and needs no lock; a table's index is
// built on its first conversion. Where a name occurs twice the first entry stays, as in a
// walk from the top. Conversions mostly follow each other in one category, so the table
// used last is checked first.
const FactorIndex& factorIndex(std::span<const UnitEntry> units)
{
    thread_local const UnitEntry* lastTable = nullptr;
    thread_local const FactorIndex* lastIndex = nullptr;
    if (units.data() == lastTable)
        return *lastIndex;

    thread_local std::unordered_map<const UnitEntry*, FactorIndex> indexes;
    const auto [it, added] = indexes.try_emplace(units.data());
    if (added) {
        it->second.reserve(units.size());
        for (const UnitEntry& entry : units)
            it->second.emplace(entry.name, parseFactor(entry.factorText).value_or(0.0));
    }
    lastTable = units.data();
    lastIndex = &it->second;
    return it->second;
}

// A name that matches no unit leaves its factor at zero.
double factorOf(const FactorIndex& index, std::string_view unit)
{
    const auto it = index.find(unit);
    return it == index.end() ? 0.0 : it->second;
}

struct Factors {
    double source;
    double target;
};

Factors factorsOf(const Category& category, std::string_view from, std::string_view to)
{
    const FactorIndex& index = factorIndex(category.units);
    return {factorOf(index, from), factorOf(index, to)};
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
    if (unit == temperature::kCelsius)
        return Scale::Celsius;
    if (unit == temperature::kFahrenheit)
        return Scale::Fahrenheit;
    if (unit == temperature::kRankine)
        return Scale::Rankine;
    if (unit == temperature::kReaumur)
        return Scale::Reaumur;
    if (unit == temperature::kKelvin)
        return Scale::Kelvin;
    return Scale::Unknown;
}

// Every temperature passes through Kelvin; each formula works in the order its parentheses
// show, one double operation at a time.
std::optional<double> convertTemperature(std::string_view from, std::string_view to, double v)
{
    double k = 0.0;
    switch (scaleOf(from)) {
    case Scale::Celsius:
        k = v + 273.15;
        break;
    case Scale::Fahrenheit:
        k = ((v - 32.0) / 1.8) + 273.15;
        break;
    case Scale::Rankine:
        k = v / 1.8;
        break;
    case Scale::Reaumur:
        k = (v * 1.25) + 273.15;
        break;
    case Scale::Kelvin:
        k = v;
        break;
    case Scale::Unknown:
        return std::nullopt;
    }
    if (!finite(k))
        return std::nullopt;

    switch (scaleOf(to)) {
    case Scale::Celsius:
        return finite(k - 273.15);
    case Scale::Fahrenheit:
        return finite(((k - 273.15) * 1.8) + 32.0);
    case Scale::Rankine:
        return finite(k * 1.8);
    case Scale::Reaumur:
        return finite((k - 273.15) / 1.25);
    case Scale::Kelvin:
        return k;
    case Scale::Unknown:
        break;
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

} // namespace orvex
