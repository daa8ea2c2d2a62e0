// Any bytes as a value text, any unit pair of any category, several symbol sets:
// a conversion either fails or gives a finite number.
#include "catalogue/catalogue.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

const orvex::NumberSymbols kSymbols[] = {
    {".", ","},
    {",", "."},
    {",", "\xE2\x80\xAF"},
    {"\xD9\xAB", "\xD9\xAC"}, // Arabic decimal and thousands separators
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const orvex::Catalogue& all = orvex::catalogue();
    const orvex::Category& category = all[data[0] % all.size()];
    if (category.units.empty())
        return 0;
    const std::string_view from = category.units[data[1] % category.units.size()].name;
    const std::string_view to = category.units[data[2] % category.units.size()].name;
    const orvex::NumberSymbols& symbols = kSymbols[data[3] % std::size(kSymbols)];
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

    const auto result = orvex::convertValue(category.name, from, to, text, symbols);
    if (result && !std::isfinite(*result))
        std::abort();
    return 0;
}
