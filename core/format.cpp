#include "numbers.h"

#include <charconv>

namespace orvex {

std::string formatResult(double result, ViewMode, const NumberSymbols&)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, result); // interim
    return std::string(buf, r.ptr);
}

} // namespace orvex
