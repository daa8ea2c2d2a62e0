/*
 * Walks the catalogue in order and returns the first exact name match, or null.
 */
#include "catalogue.h"

namespace orvex {

const Category* findCategory(std::string_view name)
{
    for (const Category& category : catalogue())
        if (category.name == name)
            return &category;
    return nullptr;
}

} // namespace orvex
