// Mass flow rate, density and pressure.
#include "catalogue/categories.h"

namespace orvex::data {

// Flow Rate [mass]: a factor is the number of kilograms per second in one unit.
//  {unit name, factor text}
constexpr UnitEntry kFlowRateMassUnits[] = {
    {"Gram/hour",           "2.77777777777777777777777777777778e-7"},
    {"Gram/minute",         "1.66666666666666666666666666666667e-5"},
    {"Gram/second",         "0.001"},
    {"Kilogram/hour",       "2.77777777777777777777777777777778e-4"},
    {"Kilogram/minute",     "0.0166666666666666666666666666666667"},
    {"Kilogram/second",     "1"},
    {"Milligram/hour",      "2.7777777777777777777777777777778e-10"},
    {"Milligram/minute",    "1.66666666666666666666666666666667e-8"},
    {"Milligram/second",    "0.000001"},
    {"Pound/hour",          "1.25997881169231105742033399669538e-4"},
    {"Pound/minute",        "0.00755987267964827843555389977544154"},
    {"Pound/second",        "0.453592374495299104708443068668533"},
    {"Ton/hour [long]",     "0.282235252396635925132583537753975"},
    {"Ton/hour [metric]",   "0.277777777777777777777777777777778"},
    {"Ton/hour [short]",    "0.251995762338462211484066799339076"},
    {"Ton/minute [long]",   "16.9341150482100708130502147990889"},
    {"Ton/minute [metric]", "16.6666666666666666666666666666667"},
    {"Ton/minute [short]",  "15.1197455879032600575527067905302"},
    {"Ton/second [long]",   "1016.04690633377529002982737779641"},
    {"Ton/second [metric]", "1000"},
    {"Ton/second [short]",  "907.184748990598209416886137337066"},
};

// The brackets belong to the name, and findCategory compares it whole, so "Flow Rate" alone does
// not find this table. Kilogram/second is the reference with factor 1. Example: 1 Pound/second to
// Kilogram/minute is 0.453592374... / 0.0166666..., about 27.2155. The per-hour and per-minute
// factors already include the division by 3600 or 60, so no time step is added elsewhere.
constinit const Category kFlowRateMass{"Flow Rate [mass]", kFlowRateMassUnits,
                                       ConversionMethod::ReferencePerUnit, {}, {}};

// Density: a factor is the number of kilograms per cubic metre in one unit.
//  {unit name, factor text}
constexpr UnitEntry kDensityUnits[] = {
    {"Gram/cubic cm",          "1000"},
    {"kg/cubic meter",         "1"},
    {"Kilogram/cubic cm",      "1000000"},
    {"Kilogram/liter",         "1000"},
    {"lbm/cubic foot",         "16.02"},
    {"lbm/cubic inch",         "27679.9"},
    {"lbm/gallon (US liq)",    "119.8264"},
    {"Long ton/cubic yard",    "1328.939"},
    {"Metric ton/cubic meter", "1000"},
    {"Short ton/cubic foot",   "32040"},
    {"Slug/cubic foot",        "515.3788"},
};

// Kilograms per cubic metre is the reference, so 1 Gram/cubic cm to lbm/cubic foot is 1000 /
// 16.02, about 62.42. Gram/cubic cm, Kilogram/liter and Metric ton/cubic meter share the factor
// 1000 and convert one to one. Rows are independent texts: a change to lbm/cubic foot does not
// carry over to Short ton/cubic foot, although 32040 is 2000 * 16.02.
constinit const Category kDensity{"Density", kDensityUnits,
                                  ConversionMethod::ReferencePerUnit, {}, {}};

// Pressure: a factor is the number of pascals in one unit.
//  {unit name, factor text}
constexpr UnitEntry kPressureUnits[] = {
    {"Atmosphere",          "101325"},
    {"Bar",                 "100000"},
    {"cm H2O (4 C)",        "98.0638"},
    {"cm mercury (0 C)",    "1333.22"},
    {"Dyne/cm²",            ".1"},
    {"Foot H2O (39.2 F)",   "2988.98"},
    {"Foot seawater",       "3068.167"},
    {"Gram force/cm²",      "98.0665"},
    {"Inch H2O (39.2 F)",   "249.082"},
    {"Inch H2O (60 F)",     "248.84"},
    {"Inch mercury (32 F)", "3386.389"},
    {"Inch mercury (60 F)", "3376.85"},
    {"kgf/cm²",             "98066.5"},
    {"kgf/m²",              "9.80665"},
    {"kgf/mm²",             "9806650"},
    {"Kip/in² (KSI)",       "6894757"},
    {"lbf/ft²",             "47.88026"},
    {"lbf/in² (PSI)",       "6894.757"},
    {"Meter seawater",      "10066.345"},
    {"Pascal(newton/m²)",   "1"},
    {"Poundal/ft²",         "1.488164"},
    {"Torr (0 C)",          "133.322"},
};

// The pascal is the reference, so 2 Bar to lbf/in² (PSI) is 2 * 100000 / 6894.757, about 29.0075.
// A temperature in a unit name only tells rows apart and takes no part in the arithmetic: Inch H2O
// has 249.082 at 39.2 F and 248.84 at 60 F, each a fixed factor. The ² in some names takes two
// bytes in UTF-8, so the size of such a name is larger than its count of characters, which matters
// to code that pads or cuts names.
constinit const Category kPressure{"Pressure", kPressureUnits,
                                   ConversionMethod::ReferencePerUnit, {}, {}};

} // namespace orvex::data
