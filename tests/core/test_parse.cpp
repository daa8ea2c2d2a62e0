/*
 * Fixes the grammar of parseValue: which texts read as a number under a given set of symbols, and
 * which give an empty optional. Two tables state accepted values and rejected texts. Two further
 * tests compare readings with each other, once across the two decimal conventions and once across
 * the two minus signs, so they need no expected values. The last test covers parseFactor, which
 * takes no symbols and has a narrower grammar. Each test stands alone and works on constant data.
 */
#include "core/numbers.h"
#include "tests/core/mirror.h"
#include "tests/core/symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace orvex {
namespace {

using test::kEnglish;
using test::kFrench;
using test::kGerman;
using test::kIndian;

// A text, the symbols to read it with and the exact double it must give. The symbols are held by
// pointer, so a row refers to the shared set and does not copy it.
struct ReadCase {
    const char* name;
    const char* text;
    const NumberSymbols* symbols;
    double expected;
};

TEST(ParseValue, ReadsWhatAUserTypesOrPastes)
{
    // The same characters change meaning with the symbols. With kGerman, "1.500" is a first group
    // of 1 and a group of three digits, so 1500, while "0,500" has a decimal comma and gives 0.5.
    // Leading zeros are fine as long as no group symbol follows: "0500" is 500. A value too small
    // for a double reads as zero and is not a failure, unlike one too large. kIndian takes
    // "12,34,567", twos before a last group of three, and also plain threes.
    const ReadCase cases[] = {
        {"plain integer", "42", &kEnglish, 42.0},
        {"negative with fraction", "-2.5", &kEnglish, -2.5},
        {"explicit plus", "+7", &kEnglish, 7.0},
        {"fraction without integer digits", ".0254", &kEnglish, 0.0254},
        {"negative fraction without integer digits", "-.5", &kEnglish, -0.5},
        {"trailing decimal symbol", "3.", &kEnglish, 3.0},
        {"exponent", "1e300", &kEnglish, 1e300},
        {"upper-case exponent with sign", "1.00E+300", &kEnglish, 1e300},
        {"negative exponent", "2.54E-02", &kEnglish, 0.0254},
        {"grouped integer", "1,234,567", &kEnglish, 1234567.0},
        {"grouped with fraction", "1,234.5678", &kEnglish, 1234.5678},
        {"surrounding blanks and line break", "  12.5\r\n", &kEnglish, 12.5},
        {"decimal comma", "1234,5678", &kGerman, 1234.5678},
        {"dot groups where comma is decimal", "1.234,5678", &kGerman, 1234.5678},
        {"no-break space groups",
         "1\xE2\x80\xAF"
         "234,5",
         &kFrench, 1234.5},
        {"plain space groups where no-break space does", "1 234,5", &kFrench, 1234.5},
        {"digits beyond double precision", "0.1000000000000000055511151231257827", &kEnglish, 0.1},
        {"underflow reads as zero", "1e-400", &kEnglish, 0.0},
        {"underflow with a capital exponent", "-1E-400", &kEnglish, -0.0},
        {"underflow in grouped digits", "1,000.1e-400", &kEnglish, 0.0},
        {"largest double", "1.7976931348623157e308", &kEnglish, std::numeric_limits<double>::max()},
        {"dot groups a thousand where comma is decimal", "1.500", &kGerman, 1500.0},
        {"leading zeros without groups", "0500", &kGerman, 500.0},
        {"zero before the decimal symbol", "0,500", &kGerman, 0.5},
        {"first group beginning with another digit", "10.500", &kGerman, 10500.0},
        {"indian grouping", "12,34,567", &kIndian, 1234567.0},
        {"indian grouping with fraction and sign", "-1,23,45,67,890.5", &kIndian, -1234567890.5},
        {"indian grouping of a thousand", "1,234", &kIndian, 1234.0},
        {"indian grouping with exponent", "1,00,000e-3", &kIndian, 100.0},
        {"threes where the locale groups as in india", "1,234,567", &kIndian, 1234567.0},
        // The minus sign of typeset text (U+2212) reads as "-" wherever a sign may stand.
        {"typeset minus",
         "\xE2\x88\x92"
         "5",
         &kEnglish, -5.0},
        {"typeset minus, decimal comma and groups",
         "\xE2\x88\x92"
         "1.234,5",
         &kGerman, -1234.5},
        {"typeset minus, no-break space groups",
         "\xE2\x88\x92"
         "1 234,5",
         &kFrench, -1234.5},
        {"typeset minus in the exponent",
         "2.5e\xE2\x88\x92"
         "3",
         &kEnglish, 0.0025},
        {"typeset minus in both places",
         "\xE2\x88\x92"
         "2,5E\xE2\x88\x92"
         "3",
         &kGerman, -0.0025},
        {"typeset minus with blanks around",
         " \xE2\x88\x92"
         "7\r\n",
         &kEnglish, -7.0},
        {"typeset minus, underflow",
         "\xE2\x88\x92"
         "1e-400",
         &kEnglish, -0.0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = parseValue(c.text, *c.symbols);
        // ASSERT leaves the test here when the text was not read, because the next line
        // dereferences the optional. Rows after the failing one are then not run.
        ASSERT_TRUE(value.has_value());
        // The comparison is exact, so a reading must be the nearest double and not merely close.
        // Zeros of either sign compare equal here; the signs in the underflow rows do not affect
        // the result.
        EXPECT_EQ(*value, c.expected);
    }
}

// The text is a string_view and not a char pointer, because one row holds a NUL byte in the middle
// and a pointer would end the text there.
struct RejectCase {
    const char* name;
    std::string_view text;
    const NumberSymbols* symbols;
};

TEST(ParseValue, RejectsWhatIsNotANumber)
{
    // A group symbol must stand where the locale's pattern puts it, or the whole text is refused;
    // it is never skipped or taken for a decimal symbol. "12.5" with kGerman has one digit after
    // the group symbol, so it gives neither 125 nor 12.5. "1,23,456,789" with kIndian mixes twos
    // and threes and fits neither pattern. The NUL row passes a length of 4 for '1', '2', NUL and
    // '3', so the reader has to see the NUL and the digit behind it. Overflow gives no value,
    // where underflow gives zero.
    const RejectCase cases[] = {
        {"empty", "", &kEnglish},
        {"blanks only", "   ", &kEnglish},
        {"letters", "abc", &kEnglish},
        {"infinity word", "inf", &kEnglish},
        {"long infinity word", "Infinity", &kEnglish},
        {"not a number word", "nan", &kEnglish},
        {"hexadecimal", "0x1A", &kEnglish},
        {"hexadecimal float", "0x1p3", &kEnglish},
        {"sign alone", "-", &kEnglish},
        {"decimal symbol alone", ".", &kEnglish},
        {"exponent without digits", "1e", &kEnglish},
        {"exponent without mantissa", "e5", &kEnglish},
        {"two signs", "--5", &kEnglish},
        {"two decimal symbols", "1.2.3", &kEnglish},
        {"trailing letters", "12abc", &kEnglish},
        {"overflow", "1e400", &kEnglish},
        {"negative overflow", "-1e400", &kEnglish},
        {"short group", "12,34", &kEnglish},
        {"indian grouping where the locale groups in threes", "12,34,567", &kEnglish},
        {"indian short last group", "1,23,45", &kIndian},
        {"indian long first group", "123,45,678", &kIndian},
        {"indian group of one", "1,2,345", &kIndian},
        {"indian and threes mixed", "1,23,456,789", &kIndian},
        {"empty group", "1,,234", &kEnglish},
        // A group symbol after a first group that is or begins with "0": a decimal fraction
        // written in the other convention, never a grouped number.
        {"zero group where dot groups", "0.500", &kGerman},
        {"zero group, three decimals", "0.011", &kGerman},
        {"zero group, two groups", "0.000.001", &kGerman},
        {"two zeros then a group", "00.500", &kGerman},
        {"first group beginning with zero", "01.234", &kGerman},
        {"zero group after a minus", "-0.250", &kGerman},
        {"zero group after the typeset minus",
         "\xE2\x88\x92"
         "0.250",
         &kGerman},
        {"zero group after a plus", "+0.250", &kGerman},
        {"zero group with the decimal symbol", "0.500,25", &kGerman},
        {"zero group with an exponent", "0.500e3", &kGerman},
        {"zero group where comma groups", "0,500", &kEnglish},
        {"zero group, three decimals, comma groups", "0,011", &kEnglish},
        {"zero group with a fraction and an exponent", "0,000.1e-400", &kEnglish},
        {"zero group in blanks", " 0,500\r\n", &kEnglish},
        {"zero group where a space groups", "0 500,5", &kFrench},
        {"zero group in indian grouping", "0,00,500", &kIndian},
        {"long first group", "1234,567", &kEnglish},
        {"group at the start", ",123", &kEnglish},
        {"group in the fraction", "1.234,5", &kEnglish},
        {"group before the decimal symbol", "1,.5", &kEnglish},
        {"dot as decimal where comma is", "12.5", &kGerman},
        {"two lines", "12\n34", &kEnglish},
        {"embedded NUL",
         std::string_view("12\0"
                          "3",
                          4),
         &kEnglish},
        {"blank inside the number", "1 2", &kEnglish},
        {"typeset minus alone", "\xE2\x88\x92", &kEnglish},
        {"typeset minus twice",
         "\xE2\x88\x92\xE2\x88\x92"
         "5",
         &kEnglish},
        {"typeset minus after the digits", "5\xE2\x88\x92", &kGerman},
        {"typeset minus and hyphen", "\xE2\x88\x92-5", &kEnglish},
        {"plus after typeset minus", "\xE2\x88\x92+5", &kEnglish},
        {"typeset minus in the exponent without digits", "1e\xE2\x88\x92", &kEnglish},
        {"typeset minus cut short",
         "\xE2\x88"
         "5",
         &kEnglish},
        {"en dash as a sign",
         "\xE2\x80\x93"
         "5",
         &kEnglish},
    };
    // EXPECT is enough here, since no value is dereferenced: a text wrongly accepted is reported
    // by name and the remaining rows still run.
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(parseValue(c.text, *c.symbols).has_value());
    }
}

// Texts on both sides of the plain form: each reads the same with "." as the decimal
// symbol and, mirrored, with ",".
TEST(ParseValue, PlainAndGeneralReadingsAgree)
{
    // The rows carry no expected value; only agreement counts, and failing in both conventions is
    // agreement too. Many sit at an edge where two readers could part: 1.7976931348623159e308 lies
    // more than half a step above the largest double and so rounds out of range, "0e999999999999"
    // is zero despite an exponent no double can hold, and forty digits exceed what a 64-bit
    // integer takes.
    const std::pair<const char*, std::string_view> cases[] = {
        {"integer", "42"},
        {"negative fraction", "-2.5"},
        {"fraction without integer digits", ".0254"},
        {"trailing decimal symbol", "3."},
        {"exponent", "1e300"},
        {"upper-case exponent with sign", "1.00E+300"},
        {"negative exponent", "2.54e-02"},
        {"leading zeros", "007.50"},
        {"negative zero", "-0"},
        {"underflow", "1e-400"},
        {"negative underflow", "-1E-400"},
        {"zero with a huge exponent", "0e999999999999"},
        {"overflow", "1e400"},
        {"largest double", "1.7976931348623157e308"},
        {"just beyond the largest double", "1.7976931348623159e308"},
        {"smallest subnormal", "4.9406564584124654e-324"},
        {"forty digits", "1234567890123456789012345678901234567890"},
        {"explicit plus", "+7"},
        {"plus in the exponent only", "1e+5"},
        {"surrounding blanks", " 12.5\r\n"},
        {"grouped", "1,234.5"},
        {"zero group", "0,500"},
        {"zero group with sign and exponent", "-0,250e3"},
        {"sign alone", "-"},
        {"decimal symbol alone", "."},
        {"exponent without digits", "1e"},
        {"exponent sign without digits", "1e-"},
        {"exponent without mantissa", "e5"},
        {"point before the exponent only", ".e5"},
        {"two signs", "--5"},
        {"sign after the digits", "5-"},
        {"plus after minus", "-+5"},
        {"two decimal symbols", "1.2.3"},
        {"two exponents", "1e5e5"},
        {"decimal symbol in the exponent", "1e5.5"},
        {"hexadecimal", "0x1A"},
        {"infinity word", "inf"},
        {"not a number word", "nan"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Plain texts are read by from_chars directly only when "." is the decimal symbol. The
        // mirrored text goes through the general grammar, so comparing the two holds the shortcut
        // to the same rules.
        const std::optional<double> point = parseValue(text, test::kPointDecimal);
        const std::optional<double> comma = parseValue(test::mirrored(text), test::kCommaDecimal);
        // Both optionals are printed on failure, which shows whether the two sides gave different
        // numbers or only one of them read the text.
        EXPECT_TRUE(test::sameReading(point, comma))
            << "with \".\": " << testing::PrintToString(point)
            << ", with \",\": " << testing::PrintToString(comma);
    }
}

// Every text of the agreement table above reads the same with each "-" written as the minus
// sign of typeset text (U+2212), in both conventions.
TEST(ParseValue, TypesetMinusReadsAsHyphenMinus)
{
    // The list puts the minus before the digits, in the exponent, in both places, doubled, alone
    // and after the digits. Texts that fail with "-" belong here as well, since the typeset sign
    // must not make them readable.
    for (const char* text : {"-2.5", "-.5", "-0", "2.54e-02", "-1E-400", "-1e400", "-", "--5", "5-",
                             "-+5", "1e-", "-1,234.5e-3", "-7"}) {
        SCOPED_TRACE(text);
        for (const NumberSymbols* symbols : {&test::kPointDecimal, &test::kCommaDecimal}) {
            // The address tells which convention is in use, which works because the loop runs over
            // pointers to these two objects. The text is mirrored before the minus is replaced, so
            // "-1,234.5e-3" becomes "-1.234,5e-3" for the comma side and both readings below start
            // from the same string.
            const std::string written =
                symbols == &test::kPointDecimal ? std::string(text) : test::mirrored(text);
            const std::optional<double> hyphen = parseValue(written, *symbols);
            const std::optional<double> typeset =
                parseValue(test::withTypesetMinus(written), *symbols);
            EXPECT_TRUE(test::sameReading(hyphen, typeset))
                << "with \"-\": " << testing::PrintToString(hyphen)
                << ", with U+2212: " << testing::PrintToString(typeset);
        }
    }
}

TEST(ParseFactor, ReadsEveryWrittenForm)
{
    // Comparing an optional with a double also fails when the optional is empty, so no separate
    // has_value check is needed. The forms show that digits may be missing on either side of the
    // point, and that the exponent may have a plus sign and leading zeros.
    EXPECT_EQ(parseFactor("1000"), 1000.0);
    EXPECT_EQ(parseFactor(".001"), 0.001);
    EXPECT_EQ(parseFactor("1.e-24"), 1e-24);
    EXPECT_EQ(parseFactor("1.0e+09"), 1e9);
    // The text has more digits than a double can hold. It must round to the same double as the
    // compiler gives for the identical literal, so a factor can be written at full length without
    // drifting.
    EXPECT_EQ(parseFactor("7.37562148369550646530384112409782e-8"),
              7.37562148369550646530384112409782e-8);
    EXPECT_FALSE(parseFactor("").has_value());
    EXPECT_FALSE(parseFactor("inf").has_value());
    // Unlike parseValue, parseFactor takes no leading minus, and a comma is refused whether meant
    // as a decimal or a group symbol.
    EXPECT_FALSE(parseFactor("-1").has_value());
    EXPECT_FALSE(parseFactor("1,5").has_value());
}

} // namespace
} // namespace orvex
