#pragma once
// The 23 category tables, one object each, defined in the group sources beside this file.

#include "core/catalogue.h"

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
