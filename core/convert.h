#pragma once

#include "core/category.h"
#include "core/numbers.h"

#include <optional>
#include <string_view>

namespace orvex {

// Converts `valueText` from one unit of `category` to another. Empty on every failure:
// a value that does not read (see parseValue), an overflow of the value, of an
// intermediate or of the result, a division by zero, a temperature unit without a
// formula. Any other unit name that `category` does not hold counts as a factor of zero.
// The unit table must be constant data with static storage: its factors are read on its
// first conversion and kept by its address.
std::optional<double> convertValue(const Category& category, std::string_view from,
                                   std::string_view to, std::string_view valueText,
                                   const NumberSymbols& symbols);

} // namespace orvex
