/*
 * Fixes the order in which the category tables are listed and gives the program one shared,
 * read-only view of them. The view holds pointers to the tables, so walking it copies no table.
 */
#include "catalogue/catalogue.h"
#include "catalogue/categories.h"

namespace orvex {

namespace {
// The order of the category list: alphabetical, but volume flow before mass flow.
constinit const Category* const kOrder[] = {
    &data::kAcceleration,     &data::kArea,           &data::kAstronomical,
    &data::kComputerMemory,   &data::kCooking,        &data::kDensity,
    &data::kDynamicViscosity, &data::kEnergy,         &data::kFlowRateVolume,
    &data::kFlowRateMass,     &data::kForce,          &data::kFrequency,
    &data::kIlluminance,      &data::kKinematicViscosity, &data::kLength,
    &data::kLuminance,        &data::kPower,          &data::kPressure,
    &data::kSpeed,            &data::kTemperature,    &data::kTorque,
    &data::kVolume,           &data::kWeight,
};
// Constant initialisation makes the list usable even from the constructors of static objects in
// other sources.
constinit const Catalogue kCatalogue{kOrder};
} // namespace

const Catalogue& catalogue() { return kCatalogue; }

} // namespace orvex
