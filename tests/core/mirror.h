#pragma once
// The plain texts that parseValue hands straight to from_chars when "." is the decimal
// symbol, and the grammar that reads every other text, must agree. With "." and ","
// exchanged in both the text and the symbols, the same text goes down the other path:
// the two readings must be the same double, or both fail.
#include "core/numbers.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex::test {

inline const NumberSymbols kPointDecimal {".", ","};
inline const NumberSymbols kCommaDecimal {",", "."};

// `text` with every "." written as "," and every "," as ".". Both are single bytes that
// never occur inside a longer UTF-8 sequence, so the rest of the text stays as it was.
inline std::string mirrored(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = c == '.' ? ',' : c == ',' ? '.' : c;
    return out;
}

// `text` with every "-" written as the minus sign of typeset text, U+2212.
inline std::string withTypesetMinus(std::string_view text)
{
    std::string out;
    for (char c : text)
        out += c == '-' ? std::string_view("\xE2\x88\x92") : std::string_view(&c, 1);
    return out;
}

// Equal down to the sign of zero.
inline bool sameReading(const std::optional<double>& a, const std::optional<double>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

} // namespace orvex::test
