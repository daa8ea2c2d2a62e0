// Conversions that show a rule of the tables: shared factors, stored texts that decide
// over exact ratios, the extremes, names shared by two categories, factors worked out
// from a definition.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <span>
#include <string>

namespace orvex {
namespace {

// Runs tables of single conversions through the catalogue and compares each result with a stored
// double. A test builds a constexpr array of rows and hands it to expectAll, which passes the
// category, the two unit names and the value text to convertValue. The rows share no state, so
// their order does not matter. The expected numbers are what the factor texts give in double
// arithmetic, so a change to a text or to the order of operations can break a row even where the
// physical relation still holds.
struct Example {
    // Label for failure messages; it plays no part in the conversion.
    const char* row;
    // Category and unit names must match the catalogue character for character, as in "Terrahertz"
    // or "Barrel/hour [US federal" without its bracket. An unknown name counts as a zero factor,
    // which gives 0 or no result, so a misspelt row fails.
    std::string_view category;
    std::string_view from;
    std::string_view to;
    std::string_view value;
    double expected; // the exact double the stored texts give
};

// Takes a span so that arrays of different lengths share one loop. Failures are recorded without
// stopping it, so one run shows each row that is wrong.
void expectAll(std::span<const Example> examples)
{
    for (const Example& e : examples) {
        // Every row fails at the same source line, so the label is what tells the rows apart in
        // the output.
        SCOPED_TRACE(e.row);
        // Default symbols are enough here: the values are "1" or "3", with no decimal or group
        // symbol to interpret.
        const std::optional<double> result =
            convertValue(e.category, e.from, e.to, e.value, NumberSymbols {});
        // An empty optional must not be dereferenced below, so the row is reported and skipped.
        if (!result) {
            ADD_FAILURE() << "no result";
            continue;
        }
        // Compared without tolerance on purpose. EXPECT_DOUBLE_EQ accepts a few units in the last
        // place and would let 3 pass for 3.0000000000000004. Seventeen significant digits in the
        // message are enough to tell two neighbouring doubles apart.
        EXPECT_EQ(*result, e.expected)
            << std::setprecision(17) << *result << " is not " << e.expected;
    }
}

TEST(CatalogueExamples, UnitsSharingAFactorConvertAsOne)
{
    // With value 1 and equal factors f, the method computes (f * 1) / f, which is exactly 1 for a
    // finite f other than zero. A result of 1 therefore shows that both texts read as the same
    // double, even when written differently. The value has to be 1: other values may round in the
    // product, as the decijoule row in the next test shows.
    constexpr Example kExamples[] = {
        {"Taiwanese bin and Japanese bu", "Area", "Bin [Taiwan]", "Bu [Japan]", "1", 1},
        {"micromicron and picometre, written 1e-24 and 1.e-24", "Area", "Sq. Micromicron",
         "Sq. Picometer", "1", 1},
        {"angstrom and tenthmetre, with and without the leading zero", "Area", "Sq. Angstrom",
         "Sq. Tenthmeter", "1", 1},
        {"number 10 can is the US gallon", "Cooking", "#10 can", "Gallon (US)", "1", 1},
        {"number 2.5 can is the US quart", "Cooking", "#2.5 can", "Quart (US)", "1", 1},
        {"cusec is a cubic foot per second", "Flow Rate [volume]", "Cusec", "Cubic foot/second",
         "1", 1},
        {"cubem and cubic mile, written two ways", "Flow Rate [volume]", "Cubem/second",
         "Cubic mile/second", "1", 1},
        {"stere and kilolitre per second", "Flow Rate [volume]", "Stere/second", "Kiloliter/second",
         "1", 1},
        {"kilogram per litre is a tonne per cubic metre", "Density", "Kilogram/liter",
         "Metric ton/cubic meter", "1", 1},
        {"kilowatt hour is the Board of Trade unit", "Energy", "Kilowatt hour",
         "Board of Trade unit", "1", 1},
        {"kerosene and kerosene jet fuel", "Energy", "Gallon of kerosene",
         "Gallon of kerosene type jet fuel", "1", 1},
        {"gal and galileo", "Acceleration", "Gal", "Galileo", "1", 1},
        {"lumen per square foot is the footcandle", "Illuminance", "Lumen/ft²", "Footcandle", "1",
         1},
    };
    expectAll(kExamples);
}

TEST(CatalogueExamples, StoredTextsDecideNotTheExactRatios)
{
    // Do not tidy these numbers into the textbook ratios. A factor text is already rounded, and
    // dividing two of them carries that rounding into the result: pounds per minute to pounds per
    // hour gives 59.99999848802547, not 60. Rows that do come out round, such as 2000 pounds to
    // the short ton, are equally bound to their texts. If a text changes, work out the row again
    // from the new text.
    constexpr Example kExamples[] = {
        {"hectare in acres", "Area", "Hectare", "Acre", "1", 2.471053828349333},
        {"acre is short of a whole number of square feet", "Area", "Acre",
         "Sq. Foot [International]", "1", 43559.99975888841},
        {"cooking gallon in litres", "Cooking", "Gallon (US)", "Liter", "1", 3.784296607113191},
        {"volume gallon in litres", "Volume", "Gallon [US, liquid]", "Liter", "1", 3.785411784},
        {"cubic centimetre per day in per hour", "Flow Rate [volume]", "Cubic centimeter",
         "Cubic centimeter/hour", "1", 0.0416666664},
        {"US gallons per hour in per day", "Flow Rate [volume]", "Gallon/hour [US]",
         "Gallon/day [US]", "1", 24.000000821680757},
        {"federal barrel per hour, no closing bracket", "Flow Rate [volume]",
         "Barrel/hour [US federal", "Barrel/day [US federal]", "1", 24.000000883527708},
        {"litre per second before 1964", "Flow Rate [volume]", "Liter/second [before 1964]",
         "Liter/second", "1", 1.000028},
        {"pounds per minute in per hour", "Flow Rate [mass]", "Pound/minute", "Pound/hour", "1",
         59.99999848802547},
        {"long ton is a little short of 2240 pounds", "Flow Rate [mass]", "Ton/second [long]",
         "Pound/second", "1", 2239.999972363524},
        {"short ton is exactly 2000 pounds", "Flow Rate [mass]", "Ton/second [short]",
         "Pound/second", "1", 2000},
        {"short ton per cubic foot is 2000 lbm", "Density", "Short ton/cubic foot",
         "lbm/cubic foot", "1", 2000},
        {"atmosphere in PSI", "Pressure", "Atmosphere", "lbf/in² (PSI)", "1", 14.695949400392212},
        {"dyne per square centimetre, text .1", "Pressure", "Dyne/cm²", "Pascal(newton/m²)", "1",
         0.1},
        {"foot of water short of 12 inches", "Pressure", "Foot H2O (39.2 F)", "Inch H2O (39.2 F)",
         "1", 11.999983941031468},
        {"kilocalorie in calories", "Energy", "Kilocalorie [I.T.]", "Calorie", "1",
         1000.0000000000001},
        {"two different calories", "Energy", "Calorie", "Gram calorie", "1", 1.0002389029576184},
        {"dekatherm is not ten European therms", "Energy", "Dekatherm", "Therm [Europe]", "1",
         10.000010425987854},
        {"decijoule to itself, product first", "Energy", "Decijoule", "Decijoule", "3",
         3.0000000000000004},
        {"horsepower is 746 watts", "Power", "Horsepower", "Kilowatts", "1", 0.746},
        {"kilocalorie rates are separate texts", "Power", "KiloCalories/second",
         "KiloCalories/minute", "1", 59.99999999999999},
        {"kip in pounds", "Force", "Kip", "Pounds", "1", 999.9999999999999},
        {"pound-force in poundals", "Force", "Pounds", "Poundals", "1", 32.174040721854546},
        {"kilogram-metre in metre-newtons", "Torque", "Kilogram-Meter", "Meter-Newtons", "1",
         9.815199396824534},
        {"metre-newton a little short of 1e7 dyne centimetres", "Torque", "Meter-Newtons",
         "Dyne Centimeters", "1", 9991289.240972733},
        {"standard gravity in feet", "Acceleration", "Gn", "Foot/square second", "1",
         32.17404855643044},
        {"mile per hour second in per minute", "Acceleration", "Mile/hour second",
         "Mile/hour minute", "1", 59.99999999999999},
        {"15-digit text used as written", "Acceleration", "Kilometer/hour second",
         "Meter/square second", "1", 0.277777777777778},
        {"radian in degrees", "Frequency", "Radian/second", "Degree/second", "1", 57.2957795785523},
        {"stokes in centistokes", "Kinematic Viscosity", "Stokes", "Centistokes", "1",
         100.00000000000001},
        {"square feet per hour in per day", "Kinematic Viscosity", "ft²/hour", "ft²/day", "1",
         23.999999255998535},
        {"square inches per second in per minute", "Kinematic Viscosity", "in²/second",
         "in²/minute", "1", 59.99999813999634},
        {"pound-force seconds, inch to foot", "Dynamic Viscosity", "Pound-force second/in²",
         "Pound-force second/ft²", "1", 143.99999987468738},
        {"lux in footcandles", "Illuminance", "Lux", "Footcandle", "1", 0.0929030401442212},
        {"parsec in light-years", "Astronomical", "Parsec", "Light-year", "1", 3.2615564219664868},
    };
    expectAll(kExamples);
}

TEST(CatalogueExamples, ExtremesStayInRange)
{
    // The largest ratio is a yottametre squared over a yoctometre squared: 1e48 / 1e-48 = 1e96,
    // far below the double limit of about 1.8e308. The energy row is 1e24 * 3600 / 1e-24 = 3.6e51.
    // Equality is exact here too, so the quotient must land on the very double that the literal
    // names.
    constexpr Example kExamples[] = {
        {"square yottametre in square yoctometres", "Area", "Sq. Yottameter", "Sq. Yoctometer", "1",
         1e96},
        {"square yoctometre in square yottametres", "Area", "Sq. Yoctometer", "Sq. Yottameter", "1",
         1e-96},
        {"yottawatthour in yoctojoules", "Energy", "Yottawatthour", "Yoctojoule", "1", 3.6e51},
        {"light-year in metres", "Astronomical", "Light-year", "Meters", "1", 9.460753090819e15},
    };
    expectAll(kExamples);
}

TEST(CatalogueExamples, SameNameInTwoCategoriesKeepsItsOwnFactor)
{
    // A unit name is looked up inside its category, and the factors may differ in length: Cooking
    // gives 0.01638706 litres for a cubic inch, Volume 0.016387064. Those two rows tell the tables
    // apart, while the miles rows pin the same 1.609344 in both.
    constexpr Example kExamples[] = {
        {"cubic inch in cooking", "Cooking", "Cubic inch", "Liter", "1", 0.01638706},
        {"cubic inch in volume", "Volume", "Cubic inch", "Liter", "1", 0.016387064},
        {"miles in astronomical", "Astronomical", "Miles", "Kilometers", "1", 1.609344},
        {"miles in length", "Length", "Miles", "Kilometers", "1", 1.609344},
    };
    expectAll(kExamples);
}

// The rows whose factor is worked out from the definition stated beside it convert as
// that definition says.
TEST(CatalogueExamples, FactorsWorkedOutFromADefinitionFollowIt)
{
    // The area rows square the prefix ratio: zetta over peta is 1e21 / 1e15 = 1e6, so the squares
    // differ by 1e12, and a microinch squared is 1e-12 square inches. A definition does not always
    // survive division unrounded: a square foot holds 144 square inches, yet the luminance row
    // expects 144.00000000000028, the double that the two factors produce.
    constexpr Example kExamples[] = {
        {"square kilometre is a million square metres", "Area", "Sq. Kilometer", "Sq. Meter", "1",
         1e6},
        {"square millimicron is the square nanometre", "Area", "Sq. Millimicron", "Sq. Nanometer",
         "1", 1},
        {"square nanometre in square metres", "Area", "Sq. Nanometer", "Sq. Meter", "1", 1e-18},
        {"square microinch in square inches", "Area", "Sq. Microinch", "Sq. Inch [International]",
         "1", 1e-12},
        {"square zettametre in square petametres", "Area", "Sq. Zettameter", "Sq. Petameter", "1",
         1e12},
        {"square feet per second in per minute", "Kinematic Viscosity", "ft²/second", "ft²/minute",
         "1", 60},
        {"square feet per minute in per hour", "Kinematic Viscosity", "ft²/minute", "ft²/hour", "1",
         60},
        {"fresnel is a terahertz", "Frequency", "Fresnel", "Terrahertz", "1", 1},
        {"reyn is a pound-force second per square inch", "Dynamic Viscosity", "Reyn",
         "Pound-force second/in²", "1", 1},
        {"poundal hour is 3600 poundal seconds", "Dynamic Viscosity", "Poundal hour/ft²",
         "Poundal second/ft²", "1", 3600},
        {"phot is a lumen per square centimetre", "Illuminance", "Phot", "Lumen/cm²", "1", 1},
        {"nox is a thousandth of a lux", "Illuminance", "Nox", "Lux", "1", 0.001},
        {"candela per square centimetre is a stilb", "Luminance", "Candela/cm²", "Stilb", "1", 1},
        {"candela per square foot in per square metre", "Luminance", "Candela/ft²", "Candela/m²",
         "1", 10.7639104167097},
        {"candela per square inch is 144 per square foot", "Luminance", "Candela/in²",
         "Candela/ft²", "1", 144.00000000000028},
    };
    expectAll(kExamples);
}

} // namespace
} // namespace orvex
