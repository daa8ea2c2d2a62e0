#pragma once

#include "catalogue.h"
#include "numbers.h"

#include <optional>
#include <string_view>

namespace orvex {

// Converts `valueText` from one unit of `category` to another. Empty on every failure:
// a value that does not read (see parseValue), an overflow of the value, of an
// intermediate or of the result, a division by zero, an unknown category.
std::optional<double> convertValue(std::string_view category, std::string_view from,
                                   std::string_view to, std::string_view valueText,
                                   const NumberSymbols& symbols);

// The same, in a category handed in directly (tests use small hand-made ones).
std::optional<double> convertValue(const Category& category, std::string_view from,
                                   std::string_view to, std::string_view valueText,
                                   const NumberSymbols& symbols);

} // namespace orvex
