// Force, torque and acceleration.
#include "catalogue/categories.h"

namespace orvex::data {

// Force: a factor is the number of newtons in one unit.
//  {unit name, factor text}
constexpr UnitEntry kForceUnits[] = {
    {"Dyne",                "1e-5"},
    {"Gram-force",          ".00980665"},
    {"Kilopond(kgm-force)", "9.80665"},
    {"Kip",                 "4448.222"},
    {"Newtons",             "1"},
    {"Poundals",            ".138255"},
    {"Pounds",              "4.448222"},
};

constinit const Category kForce{"Force", kForceUnits, ConversionMethod::ReferencePerUnit, {}, {}};

// Torque: a factor is the number of foot-pounds in one unit. The metric texts are not
// derived from one another.
//  {unit name, factor text}
constexpr UnitEntry kTorqueUnits[] = {
    {"Dyne Centimeters", "7.37562148369550646530384112409782e-8"},
    {"Foot-Pounds",      "1"},
    {"Inch-Pounds",      "0.0833333333333333333333333333333333"},
    {"Kilogram-Meter",   "7.23301355698197012244623990343638"},
    {"Meter-Newtons",    "0.736919675755342667649226234340457"},
};

constinit const Category kTorque{"Torque", kTorqueUnits,
                                 ConversionMethod::ReferencePerUnit, {}, {}};

// Acceleration: a factor is the number of metres per second squared in one unit.
//  {unit name, factor text}
constexpr UnitEntry kAccelerationUnits[] = {
    {"Celo",                     "0.3048"},
    {"Centigal",                 "0.0001"},
    {"Centimeter/square second", "0.01"},
    {"Decigal",                  "0.001"},
    {"Decimeter/square second",  "0.1"},
    {"Dekameter/square second",  "10"},
    {"Foot/square second",       "0.3048"},
    {"G-unit (G)",               "9.80665"},
    {"Gal",                      "0.01"},
    {"Galileo",                  "0.01"},
    {"Gn",                       "9.80665"},
    {"Grav",                     "9.80665"},
    {"Hectometer/square second", "100"},
    {"Inch/square second",       "0.0254"},
    {"Kilometer/hour second",    "0.277777777777778"},
    {"Kilometer/square second",  "1000"},
    {"Leo",                      "10"},
    {"Meter/square second",      "1"},
    {"Mile/hour minute",         "0.0074506666666666667"},
    {"Mile/hour second",         "0.44704"},
    {"Mile/square second",       "1609.344"},
    {"Milligal",                 "0.00001"},
    {"Millimeter/square second", "0.001"},
};

constinit const Category kAcceleration{"Acceleration", kAccelerationUnits,
                                       ConversionMethod::ReferencePerUnit, {}, {}};

} // namespace orvex::data
