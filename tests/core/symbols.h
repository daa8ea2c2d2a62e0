/*
 * Holds shared decimal and grouping symbols, so that tests including it read numbers by the same
 * conventions.
 */
#pragma once
#include "core/numbers.h"

namespace orvex::test {

inline const NumberSymbols kEnglish {".", ","};
inline const NumberSymbols kGerman {",", "."};
inline const NumberSymbols kFrench {",", "\xE2\x80\xAF"}; // narrow no-break space groups
inline const NumberSymbols kIndian {".", ",", 3, 2}; // "12,34,567.5"

} // namespace orvex::test
