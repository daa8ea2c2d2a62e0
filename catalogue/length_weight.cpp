// Length and weight.
#include "catalogue/categories.h"

namespace orvex::data {

// Length: a factor is the number of metres in one unit.
//  {unit name, factor text}
constexpr UnitEntry kLengthUnits[] = {
    {"Angstroms",       "0.0000000001"},
    {"Cable lengths",   "219.456"},
    {"Centimeters",     "0.01"},
    {"Chains",          "20.1168"},
    {"Cubits",          "0.4572"},
    {"Decimeters",      "0.1"},
    {"Fathoms",         "1.8288"},
    {"Feet",            "0.3048"},
    {"Furlongs",        "201.167981299424458405502346624502"},
    {"Inches",          "0.0254"},
    {"Kilometers",      "1000"},
    {"League",          "4828.03155118618700173205631898804"},
    {"Links",           "0.201167981299424458405502346624502"},
    {"Meters",          "1"},
    {"Microinch",       "0.0000000254"},
    {"Microns",         "0.000001"},
    {"Miles",           "1609.344"},
    {"Millimeters",     "0.001"},
    {"Mils",            "0.0000254"},
    {"Nanometers",      "0.000000001"},
    {"Nautical mile",   "1852"},
    {"Nautical league", "5556"},
    {"Rods",            "5.02919953248561146013755866561255"},
    {"Spans",           "0.2286"},
    {"Varas",           "0.84666836000338667344001354669376"},
    {"Yards",           "0.9144"},
};

constinit const Category kLength{"Length", kLengthUnits,
                                 ConversionMethod::ReferencePerUnit, {}, {}};

// Weight: a factor is the number of units in one avoirdupois pound, so a result is the
// target factor over the source factor, times the value. The metric weights rest on a
// pound of 453.6 grams, and poundals and slugs are listed among the weights, 32.2
// poundals to the pound.
//  {unit name, factor text}
constexpr UnitEntry kWeightUnits[] = {
    {"100 weight [US wt]", "0.01000000000000000027"},
    {"Carats",             "2268"},
    {"Centigrams [Met]",   "45360"},
    {"Decigrams [Met]",    "4536"},
    {"Dekagrams [Met]",    "45.36"},
    {"Dram [Ap]",          "116.666666666666666666666666666667"},
    {"Dram [Av]",          "256"},
    {"Grains",             "7000"},
    {"Grams [Met]",        "453.6"},
    {"Hectograms [Met]",   "4.536"},
    {"Kilograms [Met]",    "0.4536"},
    {"Long tons",          "0.00044642857142857141"},
    {"Metric tons [Met]",  "0.0004536"},
    {"Micrograms [Met]",   "453600000"},
    {"Milligrams [Met]",   "453600"},
    {"Ounces [Ap,Tr]",     "14.5833333333333333333333333333333"},
    {"Ounces [Av]",        "16"},
    {"Pennyweight",        "291.666666666666666666666666666667"},
    {"Poundals",           "32.2"},
    {"Pounds [Av]",        "1"},
    {"Pounds [Tr]",        "1.21527777777777777777777777777778"},
    {"Quarter [US]",       "0.0400000000000000015"},
    {"Scruples [Ap]",      "350"},
    {"Short tons",         "0.00049999999999999994"},
    {"Slugs",              "0.031055900621118009"},
    {"Stones",             "0.071428571428571427"},
};

// One line of the note label per text, joined by a single carriage return.
constexpr std::string_view kWeightNote =
    "[Ap] Apothecaries - weight system for druggists.\r"
    "[Av] Avoirdupoisis - weight system for commerce. (Most common)\r"
    "[Met] Metric System.\r"
    "[Tr] Troy - weight system for precious metals.";

constinit const Category kWeight{"Weight", kWeightUnits,
                                 ConversionMethod::UnitsPerReference, kWeightNote, {}};

} // namespace orvex::data
