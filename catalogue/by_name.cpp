/*
 * Turns a category name into its table by a linear search, then hands that table to the core,
 * which works with the unit names and the value text.
 */
#include "catalogue/catalogue.h"

namespace orvex {

// The comparison is exact, so case and brackets count: "area" does not find "Area". The returned
// pointer refers to a constant table and must not be deleted.
const Category* findCategory(std::string_view name)
{
    for (const Category& category : catalogue())
        if (category.name == name)
            return &category;
    return nullptr;
}

std::optional<double> convertValue(std::string_view category, std::string_view from,
                                   std::string_view to, std::string_view valueText,
                                   const NumberSymbols& symbols)
{
    const Category* found = findCategory(category);
    if (!found)
        return std::nullopt;
    // The first argument is now a Category, not a text, so this picks the core's overload and does
    // not call itself.
    return convertValue(*found, from, to, valueText, symbols);
}

} // namespace orvex
