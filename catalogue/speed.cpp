// Speed.
#include "catalogue/categories.h"

namespace orvex::data {

// Speed: one factor text per ordered pair: the number of target units in one source unit.
// Some short rounded texts stand opposite their reciprocals written out at length, so the
// two directions agree with each other, not always with the exact unit definitions.
//  {unit name, no factor of its own}
constexpr UnitEntry kSpeedUnits[] = {
    {"Centimeters/second",         ""},
    {"Feet/minute",                ""},
    {"Feet/second",                ""},
    {"Furlongs/minute",            ""},
    {"Kilometers/hour",            ""},
    {"Knots",                      ""},
    {"Leagues/day",                ""},
    {"Mach [dry air, 273 Kelvin]", ""},
    {"Meters/second",              ""},
    {"Miles/hour",                 ""},
};

//  {source unit, target unit, target units in one source unit}
constexpr PairEntry kSpeedPairs[] = {
    {"Centimeters/second",         "Centimeters/second",         "1"},
    {"Centimeters/second",         "Feet/minute",                "1.96850393700787401574803149606299"},
    {"Centimeters/second",         "Feet/second",                "0.0328083989501312335958005249343832"},
    {"Centimeters/second",         "Furlongs/minute",            "0.00298258172273920305416368408494393"},
    {"Centimeters/second",         "Kilometers/hour",            "0.036"},
    {"Centimeters/second",         "Knots",                      "0.0194384617178934927805553179743568"},
    {"Centimeters/second",         "Leagues/day",                "0.178954903364352183249821045096636"},
    {"Centimeters/second",         "Mach [dry air, 273 Kelvin]", "0.0000301548148192821947880418066352655"},
    {"Centimeters/second",         "Meters/second",              "0.01"},
    {"Centimeters/second",         "Miles/hour",                 "0.0223693629205440229062276306370795"},

    {"Feet/minute",                "Centimeters/second",         "0.508"},
    {"Feet/minute",                "Feet/minute",                "1"},
    {"Feet/minute",                "Feet/second",                "0.0166666666666666666666666666666667"},
    {"Feet/minute",                "Furlongs/minute",            "0.00151515151515151515151515151515152"},
    {"Feet/minute",                "Kilometers/hour",            "0.0182879982999476780368638496931365"},
    {"Feet/minute",                "Knots",                      "0.00987473893658936391869139959612318"},
    {"Feet/minute",                "Leagues/day",                "0.0909090909090909090909090909090909"},
    {"Feet/minute",                "Mach [dry air, 273 Kelvin]", "0.0000153186459281584004778255763478229"},
    {"Feet/minute",                "Meters/second",              "0.00508"},
    {"Feet/minute",                "Miles/hour",                 "0.0113636363636363636363636363636364"},

    {"Feet/second",                "Centimeters/second",         "30.48"},
    {"Feet/second",                "Feet/minute",                "60"},
    {"Feet/second",                "Feet/second",                "1"},
    {"Feet/second",                "Furlongs/minute",            "0.0909090909090909090909090909090909"},
    {"Feet/second",                "Kilometers/hour",            "1.09728531612789957644786797463076"},
    {"Feet/second",                "Knots",                      "0.59248375113312517404210189535552"},
    {"Feet/second",                "Leagues/day",                "5.45464462990236186112474772268587"},
    {"Feet/second",                "Mach [dry air, 273 Kelvin]", "0.000919118753718352363089701881902082"},
    {"Feet/second",                "Meters/second",              "0.3048"},
    {"Feet/second",                "Miles/hour",                 "0.681818181818181818181818181818182"},

    {"Furlongs/minute",            "Centimeters/second",         "335.28"},
    {"Furlongs/minute",            "Feet/minute",                "660"},
    {"Furlongs/minute",            "Feet/second",                "11"},
    {"Furlongs/minute",            "Furlongs/minute",            "1"},
    {"Furlongs/minute",            "Kilometers/hour",            "12.07008"},
    {"Furlongs/minute",            "Knots",                      "6.51720542231491136600625651720542"},
    {"Furlongs/minute",            "Leagues/day",                "60"},
    {"Furlongs/minute",            "Mach [dry air, 273 Kelvin]", "0.0101103064767533217664687034957497"},
    {"Furlongs/minute",            "Meters/second",              "3.3528"},
    {"Furlongs/minute",            "Miles/hour",                 "7.5"},

    {"Kilometers/hour",            "Centimeters/second",         "27.7777777777777777777777777777778"},
    {"Kilometers/hour",            "Feet/minute",                "54.68067"},
    {"Kilometers/hour",            "Feet/second",                "0.91134"},
    {"Kilometers/hour",            "Furlongs/minute",            "0.0828494922983111959489912245817758"},
    {"Kilometers/hour",            "Kilometers/hour",            "1"},
    {"Kilometers/hour",            "Knots",                      "0.539956803455723542116630669546436"},
    {"Kilometers/hour",            "Leagues/day",                "4.97092011731371476860366853904658"},
    {"Kilometers/hour",            "Mach [dry air, 273 Kelvin]", "0.000837633751996363932398634023733129"},
    {"Kilometers/hour",            "Meters/second",              "0.277777777777777777777777777777778"},
    {"Kilometers/hour",            "Miles/hour",                 "0.62137"},

    {"Knots",                      "Centimeters/second",         "51.4444"},
    {"Knots",                      "Feet/minute",                "101.2685"},
    {"Knots",                      "Feet/second",                "1.68781"},
    {"Knots",                      "Furlongs/minute",            "0.15344"},
    {"Knots",                      "Kilometers/hour",            "1.852"},
    {"Knots",                      "Knots",                      "1"},
    {"Knots",                      "Leagues/day",                "9.20640765973117289633584975142699"},
    {"Knots",                      "Mach [dry air, 273 Kelvin]", "0.00155129634389236634371986219027903"},
    {"Knots",                      "Meters/second",              "0.514444"},
    {"Knots",                      "Miles/hour",                 "1.15078"},

    {"Leagues/day",                "Centimeters/second",         "5.588"},
    {"Leagues/day",                "Feet/minute",                "11"},
    {"Leagues/day",                "Feet/second",                "0.18333"},
    {"Leagues/day",                "Furlongs/minute",            "0.0166666666666666666666666666666667"},
    {"Leagues/day",                "Kilometers/hour",            "0.20117"},
    {"Leagues/day",                "Knots",                      "0.10862"},
    {"Leagues/day",                "Leagues/day",                "1"},
    {"Leagues/day",                "Mach [dry air, 273 Kelvin]", "0.00016850510510649160356754290388521"},
    {"Leagues/day",                "Meters/second",              "0.05588"},
    {"Leagues/day",                "Miles/hour",                 "0.125"},

    {"Mach [dry air, 273 Kelvin]", "Centimeters/second",         "33162.2"},
    {"Mach [dry air, 273 Kelvin]", "Feet/minute",                "65279.92126"},
    {"Mach [dry air, 273 Kelvin]", "Feet/second",                "1087.99869"},
    {"Mach [dry air, 273 Kelvin]", "Furlongs/minute",            "98.90897"},
    {"Mach [dry air, 273 Kelvin]", "Kilometers/hour",            "1193.83919"},
    {"Mach [dry air, 273 Kelvin]", "Knots",                      "644.62216"},
    {"Mach [dry air, 273 Kelvin]", "Leagues/day",                "5934.5383"},
    {"Mach [dry air, 273 Kelvin]", "Mach [dry air, 273 Kelvin]", "1"},
    {"Mach [dry air, 273 Kelvin]", "Meters/second",              "331.622"},
    {"Mach [dry air, 273 Kelvin]", "Miles/hour",                 "741.81729"},

    {"Meters/second",              "Centimeters/second",         "100"},
    {"Meters/second",              "Feet/minute",                "196.850393700787401574803149606299"},
    {"Meters/second",              "Feet/second",                "3.28083989501312335958005249343832"},
    {"Meters/second",              "Furlongs/minute",            "0.298258172273920305416368408494393"},
    {"Meters/second",              "Kilometers/hour",            "3.6"},
    {"Meters/second",              "Knots",                      "1.94384617178934927805553179743568"},
    {"Meters/second",              "Leagues/day",                "17.8954903364352183249821045096636"},
    {"Meters/second",              "Mach [dry air, 273 Kelvin]", "0.00301548148192821947880418066352655"},
    {"Meters/second",              "Meters/second",              "1"},
    {"Meters/second",              "Miles/hour",                 "2.23693629205440229062276306370795"},

    {"Miles/hour",                 "Centimeters/second",         "44.704"},
    {"Miles/hour",                 "Feet/minute",                "88"},
    {"Miles/hour",                 "Feet/second",                "1.46666666666666666666666666666667"},
    {"Miles/hour",                 "Furlongs/minute",            "0.133333333333333333333333333333333"},
    {"Miles/hour",                 "Kilometers/hour",            "1.60934708788644446947873247823358"},
    {"Miles/hour",                 "Knots",                      "0.868975825092545925372356141052156"},
    {"Miles/hour",                 "Leagues/day",                "8"},
    {"Miles/hour",                 "Mach [dry air, 273 Kelvin]", "0.00134804083630889757233887066719623"},
    {"Miles/hour",                 "Meters/second",              "0.44704"},
    {"Miles/hour",                 "Miles/hour",                 "1"},
};

// PairFactor takes the factor from the row whose two names match source and target, so 10 m/s
// becomes 10 * 3.6 = 36 km/h, and the way back has its own row. The unit table supplies only names
// and display order; its spellings must match those in the pairs. Ten units need 10 * 10 rows,
// identities included, so an eleventh adds 21. Don't replace a row by a chain through a third
// unit: knots to km/h to miles/hour gives 1.852 * 0.62137 = 1.15077724, while the direct row says
// 1.15078.
constinit const Category kSpeed{"Speed", kSpeedUnits,
                                ConversionMethod::PairFactor, {}, kSpeedPairs};

} // namespace orvex::data
