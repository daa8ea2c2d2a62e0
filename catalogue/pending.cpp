// Categories whose tables are not filled in yet: listed, with no units.
#include "categories.h"

namespace orvex::data {

// These categories are complete constants with an empty unit span, so code that walks their units
// gets zero steps while the name can still be listed and looked up. With no factors to apply, the
// ReferencePerUnit method has nothing to act on until a table exists. A filled table needs static
// storage, because the span only points at the entries, and its factors must then count reference
// units in one unit. constinit makes the compiler reject an initializer that would need code at
// start-up.
constinit const Category kAcceleration{"Acceleration", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kArea{"Area", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kAstronomical{"Astronomical", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kCooking{"Cooking", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kDensity{"Density", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kDynamicViscosity{"Dynamic Viscosity", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kEnergy{"Energy", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kFlowRateVolume{"Flow Rate [volume]", {}, ConversionMethod::ReferencePerUnit, {}, {}};
// The bracketed suffix is part of the key: a lookup compares the whole name, so plain "Flow Rate"
// matches neither this category nor the volume one.
constinit const Category kFlowRateMass{"Flow Rate [mass]", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kForce{"Force", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kFrequency{"Frequency", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kIlluminance{"Illuminance", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kKinematicViscosity{"Kinematic Viscosity", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kLuminance{"Luminance", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kPower{"Power", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kPressure{"Pressure", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kTorque{"Torque", {}, ConversionMethod::ReferencePerUnit, {}, {}};
constinit const Category kVolume{"Volume", {}, ConversionMethod::ReferencePerUnit, {}, {}};

} // namespace orvex::data
