#pragma once
// Reading value texts and writing results in the user's number conventions.
// The caller (the window) hands in the locale's symbols; nothing here consults
// the C or C++ locale, so results never depend on the process locale.

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

struct NumberSymbols {
    std::string decimal = "."; // UTF-8
    std::string group = ","; // UTF-8, may be a multi-byte character such as U+00A0
    // Digits in the group before the decimal symbol, and in each group before that: 3 and
    // 3 in most locales, 3 and 2 where numbers are grouped as in India ("12,34,567").
    int primaryGroup = 3;
    int secondaryGroup = 3;
};

enum class ViewMode { Normal, WithoutSeparator, Scientific };

// Reads a value text as a user types or pastes it. Accepted, in this order:
//   - blanks around the number (space, tab, CR, LF, U+00A0, U+202F);
//   - an optional sign, "+" or "-";
//   - digits, optionally grouped: with grouping symbols, the last group has exactly three
//     digits, every group before it three, the first one to three ("1,234,567"; not
//     "12,34"); where the locale groups otherwise, its own grouping reads too
//     ("12,34,567" with the secondary group 2). A group symbol never follows a first
//     group that is or begins with "0" ("0,500", "00.500"): no convention writes that,
//     and it is a decimal fraction of the other convention. Where the group symbol is a
//     no-break space, a plain space groups too;
//   - optionally the decimal symbol and more digits (".5", "3." and "3.25" all read);
//   - optionally "e" or "E", an optional sign and at least one digit.
// At least one digit must stand before the exponent. Everything else fails: the empty
// text, words (also "inf", "nan"), hexadecimal forms, several lines, stray symbols.
// A value beyond the double range fails; one too small for a double reads as zero.
std::optional<double> parseValue(std::string_view text, const NumberSymbols& symbols);

// Reads a factor text: "." decimal point, optional lower-case exponent, no sign.
// Nearest double; fails on anything else or on a value outside the double range.
std::optional<double> parseFactor(std::string_view text);

// The result text of the result box: grouped digits, plain digits, or scientific
// notation ("1.23E+03"). Shows every digit of a whole number below 2^53, otherwise 15
// significant digits, the fraction rounded to 20 places; halfway cases round away from
// zero. Every text it returns holds a digit and reads back through parseValue, in the
// same symbols, as the number it shows.
std::string formatResult(double result, ViewMode mode, const NumberSymbols& symbols);

} // namespace orvex
