// Catalogue-wide checks that catch transcription faults in the tables.
#include "catalogue/catalogue.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace orvex {
namespace {

// Walks the whole catalogue and checks the structure of its tables: category order, methods, unit
// counts, unique names, readable factors, complete speed pairs and notes. The expected structure
// stands in kExpected, and hasFactorTexts decides whether a category's units must carry a factor
// text or must leave it empty. Method names are compared as text, so a mismatch prints a readable
// word. The tests only read the catalogue and can run in any order, but adding a unit or category
// means updating the counts here.
std::string_view methodName(ConversionMethod method)
{
    // There is no default label, so a compiler that checks enum switches can point out a method
    // added later.
    switch (method) {
    case ConversionMethod::ReferencePerUnit:
        return "ReferencePerUnit";
    case ConversionMethod::UnitsPerReference:
        return "UnitsPerReference";
    case ConversionMethod::PairFactor:
        return "PairFactor";
    case ConversionMethod::TemperatureFormula:
        return "TemperatureFormula";
    }
    // Matches no method text in kExpected, so a value outside the four cases fails the comparison.
    return "?";
}

// True for the two methods that compute from one factor per unit. The other two take their numbers
// from pairs or formulas, and their units keep an empty text that must not be parsed.
bool hasFactorTexts(const Category& category)
{
    return category.method == ConversionMethod::ReferencePerUnit
        || category.method == ConversionMethod::UnitsPerReference;
}

// One row of the expected list. The unit count reveals a table line that was dropped or entered
// twice.
struct ExpectedCategory {
    std::string_view name;
    std::string_view method;
    std::size_t units;
};

// The category list, in its order.
constexpr ExpectedCategory kExpected[] = {
    {"Acceleration", "ReferencePerUnit", 23},
    {"Area", "ReferencePerUnit", 77},
    {"Astronomical", "ReferencePerUnit", 6},
    {"Computer Memory", "ReferencePerUnit", 6},
    {"Cooking", "ReferencePerUnit", 25},
    {"Density", "ReferencePerUnit", 11},
    {"Dynamic Viscosity", "ReferencePerUnit", 23},
    {"Energy", "ReferencePerUnit", 86},
    {"Flow Rate [volume]", "ReferencePerUnit", 157},
    {"Flow Rate [mass]", "ReferencePerUnit", 21},
    {"Force", "ReferencePerUnit", 7},
    {"Frequency", "ReferencePerUnit", 17},
    {"Illuminance", "ReferencePerUnit", 8},
    {"Kinematic Viscosity", "ReferencePerUnit", 28},
    {"Length", "ReferencePerUnit", 26},
    {"Luminance", "ReferencePerUnit", 8},
    {"Power", "ReferencePerUnit", 11},
    {"Pressure", "ReferencePerUnit", 22},
    {"Speed", "PairFactor", 10},
    {"Temperature", "TemperatureFormula", 5},
    {"Torque", "ReferencePerUnit", 5},
    {"Volume", "ReferencePerUnit", 68},
    {"Weight", "UnitsPerReference", 26},
};

TEST(CatalogueShape, CategoriesInListOrderWithMethodAndUnitCount)
{
    // Must stop the test on a mismatch: the loop indexes kExpected with i and would read past its
    // end if the catalogue were longer.
    ASSERT_EQ(catalogue().size(), std::size(kExpected));
    std::size_t i = 0;
    for (const Category& category : catalogue()) {
        SCOPED_TRACE(kExpected[i].name);
        EXPECT_EQ(category.name, kExpected[i].name);
        EXPECT_EQ(methodName(category.method), kExpected[i].method);
        EXPECT_EQ(category.units.size(), kExpected[i].units);
        // Compares addresses, so the lookup has to lead to the catalogue's own entry and not to an
        // equal copy.
        EXPECT_EQ(findCategory(kExpected[i].name), &category);
        ++i;
    }
}

TEST(CatalogueShape, SixHundredSeventySixUnitsInAll)
{
    std::size_t total = 0;
    for (const Category& category : catalogue())
        total += category.units.size();
    // The sum of the unit counts in kExpected; change both together.
    EXPECT_EQ(total, 676u);
}

TEST(CatalogueShape, NamesAreUniqueWithinEachCategory)
{
    for (const Category& category : catalogue()) {
        // Starts empty for each category, because a name such as "Cubic inch" may stand in two of
        // them. Within one category a repeat would be unreachable, as the lookup takes the first
        // match.
        std::set<std::string_view> seen;
        for (const UnitEntry& unit : category.units)
            EXPECT_TRUE(seen.insert(unit.name).second) << category.name << ": " << unit.name;
    }
}

TEST(CatalogueShape, EveryFactorTextIsAPositiveFiniteNumber)
{
    for (const Category& category : catalogue()) {
        if (!hasFactorTexts(category))
            continue;
        for (const UnitEntry& unit : category.units) {
            SCOPED_TRACE(std::string(category.name) + ": " + std::string(unit.name));
            const std::optional<double> factor = parseFactor(unit.factorText);
            // Ends the whole test at the first unreadable text, since the next lines dereference
            // the optional.
            ASSERT_TRUE(factor.has_value()) << '"' << unit.factorText << '"';
            EXPECT_TRUE(std::isfinite(*factor));
            // A zero factor would turn results into 0 or divide by zero.
            EXPECT_GT(*factor, 0.0);
        }
    }
}

TEST(CatalogueShape, PairAndFormulaUnitsCarryNoFactorText)
{
    for (const Category& category : catalogue()) {
        if (hasFactorTexts(category))
            continue;
        for (const UnitEntry& unit : category.units)
            EXPECT_EQ(unit.factorText, "") << category.name << ": " << unit.name;
    }
}

TEST(CatalogueShape, OnlySpeedHasPairFactors)
{
    for (const Category& category : catalogue()) {
        if (category.name != "Speed") {
            EXPECT_TRUE(category.pairFactors.empty()) << category.name;
        }
    }
}

TEST(CatalogueShape, SpeedHasEveryOrderedPairExactlyOnce)
{
    const Category* speed = findCategory("Speed");
    ASSERT_NE(speed, nullptr);
    std::map<std::pair<std::string_view, std::string_view>, int> seen;
    // A missing key starts at 0, so this counts how often each pair is listed.
    for (const PairEntry& pair : speed->pairFactors)
        ++seen[{pair.from, pair.to}];
    EXPECT_EQ(seen.size(), speed->pairFactors.size()); // no pair twice, no stray name
    // Has to follow the size check: indexing the map inserts absent pairs with a count of 0 and
    // would change its size. Ten units give 10 * 10 = 100 ordered pairs.
    for (const UnitEntry& from : speed->units)
        for (const UnitEntry& to : speed->units)
            EXPECT_EQ((seen[{from.name, to.name}]), 1) << from.name << " -> " << to.name;
    EXPECT_EQ(speed->pairFactors.size(), 100u);
}

TEST(CatalogueShape, SpeedPairFactorsArePositiveAndOneToItself)
{
    const Category* speed = findCategory("Speed");
    ASSERT_NE(speed, nullptr);
    for (const PairEntry& pair : speed->pairFactors) {
        SCOPED_TRACE(std::string(pair.from) + " -> " + std::string(pair.to));
        const std::optional<double> factor = parseFactor(pair.factorText);
        ASSERT_TRUE(factor.has_value()) << '"' << pair.factorText << '"';
        EXPECT_GT(*factor, 0.0);
        if (pair.from == pair.to) {
            // Compares the text, not the number, so "1.0" would fail as well.
            EXPECT_EQ(pair.factorText, "1");
        }
    }
}

TEST(CatalogueNotes, WeightExplainsItsBrackets)
{
    // The lines are separated by a carriage return alone, and the note is compared byte for byte,
    // spelling included.
    EXPECT_EQ(findCategory("Weight")->note,
              "[Ap] Apothecaries - weight system for druggists.\r"
              "[Av] Avoirdupoisis - weight system for commerce. (Most common)\r"
              "[Met] Metric System.\r"
              "[Tr] Troy - weight system for precious metals.");
}

TEST(CatalogueNotes, ComputerMemoryWarnsOfBaseTwoWithTheBlankKept)
{
    // The blank between "disk" and the carriage return belongs to the expected text.
    EXPECT_EQ(findCategory("Computer Memory")->note,
              "This conversion uses a base 2 conversion (binary) and does not follow\r"
              "the SI standards. Use this only for computer memory and hard disk \r"
              "sizes.");
}

TEST(CatalogueNotes, NoOtherCategoryHasANote)
{
    for (const Category& category : catalogue()) {
        if (category.name != "Weight" && category.name != "Computer Memory") {
            EXPECT_EQ(category.note, "") << category.name;
        }
    }
}

} // namespace
} // namespace orvex
