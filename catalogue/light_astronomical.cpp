// Luminance, illuminance and astronomical distance.
#include "catalogue/categories.h"

namespace orvex::data {

// Luminance: a factor is the number of candelas per square metre in one unit.
//  {unit name, factor text}
constexpr UnitEntry kLuminanceUnits[] = {
    {"Candela/cm²", "10000"},  // one stilb
    {"Candela/ft²", "10.7639104167097"},  // 1 / 0.09290304 m²
    {"Candela/in²", "1550.0031000062"},  // 1 / 0.00064516 m²
    {"Candela/m²",  "1"},
    {"Footlambert", "3.4262591"},
    {"Lambert",     "3183.098862"},
    {"Nit",         "1"},
    {"Stilb",       "10000"},
};

constinit const Category kLuminance{"Luminance", kLuminanceUnits,
                                    ConversionMethod::ReferencePerUnit, {}, {}};

// Illuminance: a factor is the number of lux in one unit.
//  {unit name, factor text}
constexpr UnitEntry kIlluminanceUnits[] = {
    {"Footcandle",   "10.7639104"},
    {"Lumen/cm²",    "10000"},
    {"Lumen/ft²",    "10.7639104"},
    {"Lumen/m²",     "1"},
    {"Lux",          "1"},
    {"Meter Candle", "1"},
    {"Nox",          "0.001"},  // a thousandth of a lux
    {"Phot",         "10000"},  // one lumen per square centimetre
};

constinit const Category kIlluminance{"Illuminance", kIlluminanceUnits,
                                      ConversionMethod::ReferencePerUnit, {}, {}};

// Astronomical: a factor is the number of kilometres in one unit (the names shared with
// "Length" count kilometres here).
//  {unit name, factor text}
constexpr UnitEntry kAstronomicalUnits[] = {
    {"Astronomical unit (A.U.)", "1.49598073e8"},
    {"Kilometers",               "1"},
    {"Light-year",               "9.460753090819e12"},
    {"Meters",                   "1e-3"},
    {"Miles",                    "1.609344"},
    {"Parsec",                   "3.0856780e13"},
};

constinit const Category kAstronomical{"Astronomical", kAstronomicalUnits,
                                       ConversionMethod::ReferencePerUnit, {}, {}};

} // namespace orvex::data
