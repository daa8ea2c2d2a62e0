#pragma once
// How far a formatted text may read back from the number it was made from: half a unit
// of the last digit shown (the 15th significant digit; the 3rd after that in scientific
// notation, which rounds the 15 digits again), the 20th decimal place, and the rounding
// of the double read back. Next to the largest double the last digit is cut instead of
// rounded up, so that the text stays readable: a whole unit there.
#include "core/numbers.h"

#include <cmath>

namespace orvex::test {

inline double readBackTolerance(double value, ViewMode mode)
{
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
        return 0;
    const double exponent = std::floor(std::log10(magnitude));
    const double lastOf15 = std::pow(10.0, exponent - 14);
    const double lastOf3 = mode == ViewMode::Scientific ? std::pow(10.0, exponent - 2) : 0.0;
    const double places = mode == ViewMode::Scientific ? 0.0 : 5e-21;
    const double cut = magnitude > 1.79e308 ? 0.5 * (lastOf3 > 0 ? lastOf3 : lastOf15) : 0.0;
    return 0.5 * lastOf15 + 0.5 * lastOf3 + cut + places + magnitude * 4.5e-16;
}

} // namespace orvex::test
