// Frequency and viscosity.
#include "catalogue/categories.h"

namespace orvex::data {

// Frequency: a factor is the number of hertz in one unit; a rotation counts one
// revolution (360 degrees, 2 pi radians) as one cycle.
//  {unit name, factor text}
constexpr UnitEntry kFrequencyUnits[] = {
    {"Cycle/second",      "1"},
    {"Degree/hour",       "7.71604938271604938271604938271605e-7"},
    {"Degree/minute",     "4.62962962962962962962962962962963e-5"},
    {"Degree/second",     "0.00277777777777777777777777777777778"},
    {"Fresnel",           "1e12"},  // 10^12 hertz
    {"Gigahertz",         "1000000000"},
    {"Hertz",             "1"},
    {"Kilohertz",         "1000"},
    {"Megahertz",         "1000000"},
    {"Millihertz",        "0.001"},
    {"Radian/hour",       "4.4209706621292181641592173679424e-5"},
    {"Radian/minute",     "0.00265258237382355319138551592408861"},
    {"Radian/second",     "0.15915494327375638595283828411045"},
    {"Revolution/hour",   "2.77777777777777777777777777777778e-4"},
    {"Revolution/minute", "0.0166666666666666666666666666666667"},
    {"Revolution/second", "1"},
    {"Terrahertz",        "1000000000000"},
};

constinit const Category kFrequency{"Frequency", kFrequencyUnits,
                                    ConversionMethod::ReferencePerUnit, {}, {}};

// Kinematic Viscosity: a factor is the number of square metres per second in one unit.
//  {unit name, factor text}
constexpr UnitEntry kKinematicViscosityUnits[] = {
    {"Centistokes",     "0.000001"},
    {"Lentor",          "0.0001"},
    {"Liter/cm day",    "1.15740740740740740740740740740741e-6"},
    {"Liter/cm hour",   "2.77777777777777777777777777777778e-5"},
    {"Liter/cm minute", "0.00166666666666666666666666666666667"},
    {"Liter/cm second", "0.1"},
    {"Poise cm³/gram",  "0.0001"},
    {"cm²/day",         "1.15740740740740740740740740740741e-9"},
    {"cm²/hour",        "2.77777777777777777777777777777778e-8"},
    {"cm²/minute",      "1.66666666666666666666666666666667e-6"},
    {"cm²/second",      "0.0001"},
    {"ft²/day",         "0.0000010752667"},
    {"ft²/hour",        "0.00002580640"},
    {"ft²/minute",      "0.001548384"},  // a sixtieth of ft²/second
    {"ft²/second",      "0.09290304"},
    {"in²/day",         "7.4671296e-9"},
    {"in²/hour",        "0.00000017921111"},
    {"in²/minute",      "0.000010752667"},
    {"in²/second",      "0.00064516"},
    {"m²/day",          "1.15740740740740740740740740740741e-5"},
    {"m²/hour",         "2.77777777777777777777777777777778e-4"},
    {"m²/minute",       "0.0166666666666666666666666666666667"},
    {"m²/second",       "1"},
    {"mm²/day",         "1.1574074074074074074074074074074e-11"},
    {"mm²/hour",        "2.7777777777777777777777777777778e-10"},
    {"mm²/minute",      "1.66666666666666666666666666666667e-8"},
    {"mm²/second",      "0.000001"},
    {"Stokes",          "0.0001"},
};

constinit const Category kKinematicViscosity{"Kinematic Viscosity", kKinematicViscosityUnits,
                                             ConversionMethod::ReferencePerUnit, {}, {}};

// Dynamic Viscosity: a factor is the number of pascal seconds in one unit.
//  {unit name, factor text}
constexpr UnitEntry kDynamicViscosityUnits[] = {
    {"Centipoise",               "0.001"},
    {"Decipoise",                "0.01"},
    {"Dyne second/cm²",          "0.1"},
    {"Gram-force second/cm²",    "98.0665"},
    {"Gram/centimeter second",   "0.1"},
    {"Hyl/meter second",         "9.80665"},
    {"Kilogram-force second/m²", "9.80665"},
    {"Kilogram/meter hour",      "2.77777777777777777777777777777778e-4"},
    {"Kilogram/meter second",    "1"},
    {"Millipascal second",       "0.001"},
    {"Millipoise",               "0.0001"},
    {"Newton second/m²",         "1"},
    {"Pascal second",            "1"},
    {"Poise",                    "0.1"},
    {"Poiseuille [France]",      "1"},
    {"Pound-force second/ft²",   "47.880259"},
    {"Pound-force second/in²",   "6894.75729"},
    {"Pound/foot hour",          "0.00041337887"},
    {"Pound/foot second",        "1.4881639"},
    {"Poundal hour/ft²",         "5357.39004"},  // 3600 poundal seconds per square foot
    {"Poundal second/ft²",       "1.4881639"},
    {"Reyn",                     "6894.75729"},  // one pound-force second per square inch
    {"Slug/foot second",         "47.880259"},
};

constinit const Category kDynamicViscosity{"Dynamic Viscosity", kDynamicViscosityUnits,
                                           ConversionMethod::ReferencePerUnit, {}, {}};

} // namespace orvex::data
