// Any double bit pattern, every view mode, several symbol sets: the text is never empty,
// holds a digit, and reads back as the value it shows.
#include "core/numbers.h"
#include "tests/core/readback.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const orvex::NumberSymbols kSymbols[] = {
    {".", ","},
    {",", "."},
    {",", "\xC2\xA0"},
    {",", "\xE2\x80\xAF"},
    {"\xD9\xAB", "\xD9\xAC"},
    {".", "'"},
    {".", ",", 3, 2},
};

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 10)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const auto mode = static_cast<orvex::ViewMode>(data[8] % 3);
    const orvex::NumberSymbols& symbols = kSymbols[data[9] % std::size(kSymbols)];

    const std::string text = orvex::formatResult(value, mode, symbols);
    check(!text.empty());
    check(text.find_first_of("0123456789") != std::string::npos);

    const auto read = orvex::parseValue(text, symbols);
    check(read.has_value());
    if (!std::isfinite(value))
        return 0;
    check(std::fabs(*read - value) <= orvex::test::readBackTolerance(value, mode));
    return 0;
}
