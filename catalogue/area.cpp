// Area.
#include "catalogue/categories.h"

namespace orvex::data {

// Area: a factor is the number of square metres in one unit. Regional and survey variants
// keep their own values; a few equal factors are written in two ways ("1e-24" and
// "1.e-24"); both are kept as written.
//  {unit name, factor text}
constexpr UnitEntry kAreaUnits[] = {
    {"Acre",                          "4046.8564"},
    {"Acre [Commercial]",             "3344.5094"},
    {"Acre [Ireland]",                "6555"},
    {"Acre [Survey]",                 "4046.8726"},
    {"Are",                           "100"},
    {"Base box [Tin Plated Steel]",   "20.2322177065935522876072871511518"},
    {"Bin [Taiwan]",                  "3.30599998664376005395920938200479"},
    {"Bu [Japan]",                    "3.30599998664376005395920938200479"},
    {"Cantero [Ecuador]",             "440.999999250300001274489997833367"},
    {"Cao [Vietnam]",                 "359.99999999712000000002304"},
    {"Centaire",                      "1"},
    {"Hectare",                       "10000"},
    {"Labor [Canada]",                "716.799992659968075161926910341868"},
    {"Labor [US, Survey]",            "716862.979896301833583396956368474"},
    {"Manzana [Costa Rica]",          "6988.96"},
    {"Manzana [Argentina]",           "10000"},
    {"Rai [Thailand]",                "1600"},
    {"Rood",                          "1011.71815470661858024235647692908"},
    {"Sao [Vietnam]",                 "359.99999999712000000002304"},
    {"Scruple [Ancient Rome]",        "8.7399996923520108292092188118355"},
    {"Section [US, Survey]",          "2589998.49805987097508082155063158"},
    {"Square",                        "9.29030435966112685817700073672114"},
    {"Square [Sri Lanka]",            "83.6099988194268166696933486239299"},
    {"Sq. Angstrom",                  "0.00000000000000000001"},
    {"Sq. Astronomical unit",         "22379522915568438203591.2196627384"},
    {"Sq. Cable length [US, Survey]", "48161.1286425646224820097716040348"},
    {"Sq. Caliber",                   "6.4516000000258064000001032256e-8"},
    {"Sq. Centimeter",                "0.0001"},
    {"Sq. Chain [Gunter/US, survey]", "404.687265976941971771525386497585"},
    {"Sq. Chain [Ramden/Engineer]",   "929.03414730040792960373813611781"},
    {"Sq. Cubit",                     "0.209031839353513016266314255708064"},
    {"Sq. Cubit [Ancient Egypt]",     "0.275000002750000027500000275000003"},
    {"Sq. Digit",                     "0.000362902495611510846193902214688689"},
    {"Sq. Fathom",                    "3.34452276870832390177912557585993"},
    {"Sq. Foot [International]",      "0.09290304"},
    {"Sq. Foot [US, Survey]",         "0.092903412"},
    {"Sq. Furlong [US, Survey]",      "40468.7265976941971771525386497585"},
    {"Sq. Gigameter",                 "1000000000000000000"},
    {"Sq. Hectometer",                "10000"},
    {"Sq. Inch [International]",      "0.00064516"},
    {"Sq. Inch [US, Survey]",         "0.000645162583333333333333333333333333"},
    {"Sq. Kilometer",                 "1000000"},  // 10^6 m², like every square SI unit
    {"Sq. League [Nautical]",         "30869135.6398154680114414599100838"},
    {"Sq. League [US, Statute]",      "23309986.3617931794420465720473916"},
    {"Sq. Light year",                "89505410109761379471701477259942.2"},
    {"Sq. Link [Gunter/US, Survey]",  "0.0404687265976941971771525386497585"},
    {"Sq. Link [Ramden/Engineer]",    "0.092903414730040792960373813611781"},
    {"Sq. Megameter",                 "1000000000000"},
    {"Sq. Meter",                     "1"},
    {"Sq. Microinch",                 "6.4516e-16"},  // (2.54e-8 m)²
    {"Sq. Micrometer",                "1e-12"},
    {"Sq. Micromicron",               "1e-24"},
    {"Sq. Micron",                    "1e-12"},
    {"Sq. Mil",                       "6.4516e-10"},
    {"Sq. Mile [International]",      "2589988.10055867079324290752478567"},
    {"Sq. Mile [Int. Nautical]",      "3429903.99527222033291677149310752"},
    {"Sq. Mile [US, Nautical]",       "3429903.99527222033291677149310752"},
    {"Sq. Mile [US, Statute]",        "2589998.49805987097508082155063158"},
    {"Sq. Mile [US, Survey]",         "2589998.49805987097508082155063158"},
    {"Sq. Millimeter",                "0.000001"},
    {"Sq. Millimicron",               "1e-18"},  // a millimicron is a nanometre
    {"Sq. Nanometer",                 "1e-18"},  // (1e-9 m)²
    {"Sq. Paris foot [Canada]",       "0.105499999841750000237374999643938"},
    {"Sq. Parsec",                    "952140831531248119521857725784964"},
    {"Sq. Perch [Ireland]",           "40.970000823087316535824189204708"},
    {"Sq. Perch [US, Survey]",        "25.2929537397187620829182443462724"},
    {"Sq. Petameter",                 "1000000000000000000000000000000"},
    {"Sq. Picometer",                 "1.e-24"},
    {"Sq. Rod [Netherlands]",         "100"},
    {"Sq. Tenthmeter",                ".00000000000000000001"},
    {"Sq. Yard [US, Survey]",         "0.836130678194790521254734485448943"},
    {"Sq. Yard [International]",      "0.836127392369501417235930066304902"},
    {"Sq. Yoctometer",                ".000000000000000000000000000000000000000000000001"},
    {"Sq. Yottameter",                "1000000000000000000000000000000000000000000000000"},
    {"Sq. Zeptometer",                ".000000000000000000000000000000000000000001"},
    {"Sq. Zettameter",                "1e42"},  // (1e21 m)²
    {"Township [US, Survey]",         "93239945.4471727177681862881895665"},
};

// ReferencePerUnit suits this table because each factor counts square metres, so a value is
// multiplied by the source factor and divided by the target factor: 2 Hectare to Acre is 2 * 10000
// / 4046.8564, about 4.9421. Units with equal factors, such as Are and Sq. Rod [Netherlands] at
// 100, convert one to one. Factors reach 1e42 and beyond, more than a float can hold, so the
// arithmetic needs double. The extern declaration in categories.h gives this const object external
// linkage; without that include it would be local to this source and the category list could not
// link to it.
constinit const Category kArea{"Area", kAreaUnits, ConversionMethod::ReferencePerUnit, {}, {}};

} // namespace orvex::data
