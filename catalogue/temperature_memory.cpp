// Temperature and computer memory.
#include "catalogue/categories.h"
#include "core/temperature.h"

namespace orvex::data {

// Temperature: the units carry no factor: each name selects a formula through Kelvin in
// the core, which knows the units by these same constants.
//  {unit name, no factor of its own}
constexpr UnitEntry kTemperatureUnits[] = {
    {temperature::kCelsius,    ""},
    {temperature::kFahrenheit, ""},
    {temperature::kRankine,    ""},
    {temperature::kReaumur,    ""},
    {temperature::kKelvin,     ""},
};

constinit const Category kTemperature{"Temperature", kTemperatureUnits,
                                      ConversionMethod::TemperatureFormula, {}, {}};

// Computer Memory: a factor is the number of megabytes in one unit; every factor is a
// power of two, so these conversions are exact.
//  {unit name, factor text}
constexpr UnitEntry kComputerMemoryUnits[] = {
    {"Byte",          "0.00000095367431640625"},
    {"Kilobyte (KB)", "0.0009765625"},
    {"Megabyte (MB)", "1"},
    {"Gigabyte (GB)", "1024"},
    {"Terabyte",      "1048576"},
    {"Petabyte",      "1073741824"},
};

// One line of the note label per text, joined by a single carriage return.
constexpr std::string_view kComputerMemoryNote =
    "This conversion uses a base 2 conversion (binary) and does not follow\r"
    "the SI standards. Use this only for computer memory and hard disk \r"
    "sizes.";

constinit const Category kComputerMemory{"Computer Memory", kComputerMemoryUnits,
                                         ConversionMethod::ReferencePerUnit, kComputerMemoryNote, {}};

} // namespace orvex::data
