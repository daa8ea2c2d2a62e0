#include "numbers.h"

#include <charconv>

namespace orvex {

std::optional<double> parseFactor(std::string_view text)
{
    double x = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, x);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return x;
}

std::optional<double> parseValue(std::string_view text, const NumberSymbols&)
{
    return parseFactor(text); // interim: replaced by the full reader
}

} // namespace orvex
