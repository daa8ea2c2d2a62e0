// Any bytes as a value text: read with "." as the decimal symbol, and mirrored with ",",
// the text gives the same double or fails both times. Plain texts take from_chars' own
// reading on the first side only, so this holds that reading to the general grammar. And
// every "-" written as the typeset minus sign reads as before.
#include "core/numbers.h"
#include "tests/core/mirror.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto point = orvex::parseValue(text, orvex::test::kPointDecimal);
    const auto comma = orvex::parseValue(orvex::test::mirrored(text), orvex::test::kCommaDecimal);
    if (!orvex::test::sameReading(point, comma))
        std::abort();
    // Every "-" written as the typeset minus sign (U+2212) reads the same.
    const auto typeset =
        orvex::parseValue(orvex::test::withTypesetMinus(text), orvex::test::kPointDecimal);
    if (!orvex::test::sameReading(point, typeset))
        std::abort();
    return 0;
}
