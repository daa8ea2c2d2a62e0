#pragma once
// The 23 category tables, one object each, defined in the group sources beside this file.
//
// Every table is constant data: one row per unit in display order, with the unit's name
// and its factor as a decimal text with ".". The text is the value: the core reads it to the
// nearest double and derives nothing from other rows, so a factor converts as written,
// last digits included. The 14 rows with a comment beside them hold values worked out from the definition that the
// comment states. The core reads all the factors of a table on the first conversion in
// its category and keeps the numbers (see convertValue).

#include "core/category.h"

namespace orvex::data {

extern const Category kAcceleration;
extern const Category kArea;
extern const Category kAstronomical;
extern const Category kComputerMemory;
extern const Category kCooking;
extern const Category kDensity;
extern const Category kDynamicViscosity;
extern const Category kEnergy;
extern const Category kFlowRateVolume;
extern const Category kFlowRateMass;
extern const Category kForce;
extern const Category kFrequency;
extern const Category kIlluminance;
extern const Category kKinematicViscosity;
extern const Category kLength;
extern const Category kLuminance;
extern const Category kPower;
extern const Category kPressure;
extern const Category kSpeed;
extern const Category kTemperature;
extern const Category kTorque;
extern const Category kVolume;
extern const Category kWeight;

} // namespace orvex::data
