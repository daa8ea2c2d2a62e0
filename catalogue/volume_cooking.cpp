// Volume and cooking.
// Data only: each factor stays the decimal text it was given in, digit for digit,
// and the core reads it when a conversion needs it.
#include "categories.h"

namespace orvex::data {

// Volume: a factor is the number of cubic metres in one unit.
//  {unit name, factor text}
constexpr UnitEntry kVolumeUnits[] = {
    {"Acre foot",                   "1233.4818"},
    {"Acre foot [US survey]",       "1233.489"},
    {"Acre inch",                   "102.79015"},
    {"Barrel [UK, wine]",           "0.14320184"},
    {"Barrel [UK]",                 "0.16365924"},
    {"Barrel [US, dry]",            "0.11562712"},
    {"Barrel [US, federal]",        "0.117347778"},
    {"Barrel [US, liquid]",         "0.11924047"},
    {"Barrel [US, petroleum]",      "0.15898729"},
    {"Barrel [US, spirits]",        "0.15141647"},
    {"Board foot",                  "0.002359737"},
    {"Bucket [UK]",                 "0.01818384"},
    {"Bushel [UK]",                 "0.03636872"},
    {"Bushel [US, dry]",            "0.03523907"},
    {"Centiliter",                  "0.00001"},
    {"Cord [firewood]",             "3.6245564"},
    {"Cord foot [timber]",          "0.45306955"},
    {"Cubic centimeter (cc)",       "0.000001"},
    {"Cubic cubit [ancient egypt]", "0.144"},
    {"Cubic decimeter",             "0.001"},
    {"Cubic dekameter",             "1000"},
    {"Cubic foot",                  "0.028316846592"},
    {"Cubic inch",                  "0.000016387064"},
    {"Cubic kilometer",             "1000000000"},
    {"Cubic meter",                 "1"},
    {"Cubic mile",                  "4168181800"},
    {"Cubic millimeter",            "0.000000001"},
    {"Cubic yard",                  "0.764554857984"},
    {"Cup [Canada]",                "0.0002273045"},
    {"Cup [metric]",                "0.0002"},
    {"Cup [US]",                    "0.00023658824"},
    {"Deciliter",                   "0.0001"},
    {"Dekaliter",                   "0.01"},
    {"Fifth",                       "0.00075708236"},
    {"Gallon [UK]",                 "0.00454609"},
    {"Gallon [US, dry]",            "0.0044048838"},
    {"Gallon [US, liquid]",         "0.003785411784"},
    {"Gill [UK]",                   "0.00014206531"},
    {"Gill [US]",                   "0.00011829412"},
    {"Hectare meter",               "10000"},
    {"Hectoliter",                  "0.1"},
    {"Hogshead [UK]",               "0.28640367"},
    {"Hogshead [US]",               "0.238480942392"},
    {"Jigger",                      "0.000044360294"},
    {"Kiloliter",                   "1"},
    {"Liter",                       "0.001"},
    {"Measure [ancient hebrew]",    "0.0077"},
    {"Megaliter",                   "1000"},
    {"Microliter",                  "0.000000001"},
    {"Milliliter",                  "0.000001"},
    {"Ounce [UK, liquid]",          "0.000028413063"},
    {"Ounce [US, liquid]",          "0.00002957353"},
    {"Peck [UK]",                   "0.00909218"},
    {"Peck [US]",                   "0.0088097675"},
    {"Pint [UK]",                   "0.00056826125"},
    {"Pint [US, dry]",              "0.00055061047"},
    {"Pint [US, liquid]",           "0.00047317647"},
    {"Pipe [UK]",                   "0.49097772"},
    {"Pipe [US]",                   "0.47696188"},
    {"Pony",                        "0.00002957353"},
    {"Quart [Germany]",             "0.00114504"},
    {"Quart [ancient hebrew]",      "0.00108"},
    {"Quart [UK]",                  "0.0011365225"},
    {"Quart [US, dry]",             "0.0011012209"},
    {"Quart [US, liquid]",          "0.00094635295"},
    {"Quarter [UK, liquid]",        "0.29094976"},
    {"Scruple [UK, liquid]",        "0.0000011838776"},
    {"Stere",                       "1"},
};

// The source factor times the value is divided by the target factor, so no factor here may be
// zero: 2 US liquid gallons in litres are 0.003785411784 * 2 / 0.001 = 7.570823568. Factors are
// rounded one by one, so related units need not divide evenly: one US liquid gallon comes out as
// about 3.99999998 US liquid quarts, because the quart text has fewer digits. The bracketed
// qualifiers belong to the names and keep apart units that differ in size, such as the dry and
// liquid US pints. The pair span stays empty because each unit carries its own factor.
constinit const Category kVolume{"Volume", kVolumeUnits,
                                 ConversionMethod::ReferencePerUnit, {}, {}};

// Cooking: a factor is the number of litres in one unit. The US kitchen measures are
// fractions of this table's own US gallon of 3.784296607113191 litres, not of the volume
// table's gallon.
//  {unit name, factor text}
constexpr UnitEntry kCookingUnits[] = {
    {"#10 can",          "3.784296607113191"},
    {"#2.5 can",         ".9460741517782978"},
    {"Coffee spoon",     ".0012322305"},
    {"Cubic inch",       ".01638706"},
    {"Cup (US)",         ".23651853794457445"},
    {"Dash",             ".0003080576"},
    {"Deciliter",        ".1"},
    {"Drop",             ".00006485423519737"},
    {"Fluid dram",       ".0036966914"},
    {"Fluid ounce (UK)", ".028413075"},
    {"Fluid ounce (US)", ".029564817243071806"},
    {"Gallon (UK)",      "4.546092"},
    {"Gallon (US)",      "3.784296607113191"},
    {"Gill (UK)",        ".1420654"},
    {"Gill (US)",        ".11825926897228722"},
    {"Liter",            "1"},
    {"Milliliter/cc",    ".001"},
    {"Pinch",            ".0006161152"},
    {"Pint (UK)",        ".5682615"},
    {"Pint (US)",        ".4730370758891489"},
    {"Quart (US)",       ".9460741517782978"},
    {"Tablespoon (UK)",  ".018482937"},
    {"Tablespoon (US)",  ".014782408621535903"},
    {"Teaspoon (UK)",    ".0046207343"},
    {"Teaspoon (US)",    ".004927469540511968"},
};

// The reference here is the litre, so a factor has meaning only inside its own category: "Liter"
// is 1 in this table and 0.001 in the volume table, and mixing the two would be off by a thousand.
// Many texts start with the decimal point and no leading zero, a form that whatever reads them has
// to accept. Deriving the US measures from one gallon keeps their ratios whole to the digits
// given: one US cup in US tablespoons is .23651853794457445 / .014782408621535903, or 16. Changing
// that gallon alone would break these ratios, so its fractions and the two can sizes must change
// with it.
constinit const Category kCooking{"Cooking", kCookingUnits,
                                  ConversionMethod::ReferencePerUnit, {}, {}};

} // namespace orvex::data
