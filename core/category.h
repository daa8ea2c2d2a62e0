#pragma once
// The shape of a unit category as the conversion reads it. Categories are constant data
// with static storage: no allocation, no parsing at start-up.

#include <span>
#include <string_view>

namespace orvex {

enum class ConversionMethod {
    ReferencePerUnit, // factor = reference units in one unit; (source * value) / target
    UnitsPerReference, // factor = units in one reference unit; (target / source) * value
    PairFactor, // one factor per ordered pair: target units in one source unit
    TemperatureFormula, // fixed formulas through Kelvin
};

struct UnitEntry {
    std::string_view name; // display text and lookup key
    std::string_view factorText; // decimal text with '.', empty for pair and formula categories
};

struct PairEntry {
    std::string_view from;
    std::string_view to;
    std::string_view factorText;
};

struct Category {
    std::string_view name;
    std::span<const UnitEntry> units; // display order
    ConversionMethod method = ConversionMethod::ReferencePerUnit;
    std::string_view note; // lines separated by a single '\r'; mostly empty
    std::span<const PairEntry> pairFactors;
};

} // namespace orvex
