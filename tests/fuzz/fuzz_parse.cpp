// Any bytes as a value text: read with "." as the decimal symbol, and mirrored with ",",
// the text gives the same double or fails both times. Plain texts take from_chars' own
// reading on the first side only, so this holds that reading to the general grammar. And
// every "-" written as the typeset minus sign reads as before. Grouping: a text that reads
// grouped in threes reads the same where the locale groups as in India, and either reads as
// the same text without its group symbols; and no text reads with a group symbol after a
// first group that is or begins with "0".
#include "core/numbers.h"
#include "tests/core/mirror.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const orvex::NumberSymbols kIndian {".", ",", 3, 2};

void check(bool ok)
{
    if (!ok)
        std::abort();
}

std::string withoutGroups(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != ',')
            out += c;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using orvex::parseValue;
    using orvex::test::sameReading;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto point = parseValue(text, orvex::test::kPointDecimal);
    const auto comma = parseValue(orvex::test::mirrored(text), orvex::test::kCommaDecimal);
    check(sameReading(point, comma));
    // Every "-" written as the typeset minus sign (U+2212) reads the same.
    check(sameReading(point,
                      parseValue(orvex::test::withTypesetMinus(text), orvex::test::kPointDecimal)));

    const auto indian = parseValue(text, kIndian);
    check(!point || sameReading(point, indian));
    check(!indian || sameReading(indian, parseValue(withoutGroups(text), kIndian)));

    if (size > 0) {
        // The first byte picks what stands before the zero group; the rest follows it.
        const std::string_view signs[] = {"", "-", "+", "\xE2\x88\x92", " "};
        const std::string_view zeroGroups[] = {"0", "00", "000", "01", "012"};
        const std::string lead =
            std::string(signs[data[0] % 5]) + std::string(zeroGroups[data[0] / 5 % 5]);
        const std::string grouped = lead + "," + std::string(text.substr(1));
        check(!parseValue(grouped, orvex::test::kPointDecimal));
        check(!parseValue(grouped, kIndian));
        check(!parseValue(orvex::test::mirrored(grouped), orvex::test::kCommaDecimal));
    }
    return 0;
}
