#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace orvex {

namespace {

// A decimal magnitude 0.d1d2d3... x 10^point, without leading or trailing zeros;
// no digits at all for zero. Never more than 17 digits.
struct Decimal {
    char digits[20];
    int count = 0;
    int point = 0;

    std::string_view view() const { return {digits, static_cast<std::size_t>(count)}; }
};

void stripTrailingZeros(Decimal& d)
{
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
        d.point = 0;
}

// The digits of the largest double, 1.797...e308.
constexpr std::string_view kLargestDouble = "17976931348623157";

// Keeps the first `keep` digits, rounding half away from zero (on the magnitude: up),
// or by cutting off when `cut` is set.
void roundTo(Decimal& d, int keep, bool cut = false)
{
    if (keep >= d.count)
        return;
    if (keep < 0) {
        d.count = 0;
        d.point = 0;
        return;
    }
    const bool up = !cut && d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else { // 9.99 became 10.0: one more digit in front
            d.digits[0] = '1';
            d.count = 1;
            ++d.point;
        }
    }
    stripTrailingZeros(d);
}

// Rounds like roundTo, but never beyond the largest double: a shown text must read back.
void roundShowable(Decimal& d, int keep)
{
    if (d.point < 309) {
        roundTo(d, keep);
        return;
    }
    Decimal rounded = d;
    roundTo(rounded, keep);
    if (rounded.point >= 309 && rounded.view() > kLargestDouble)
        roundTo(d, keep, true);
    else
        d = rounded;
}

// Reads to_chars' scientific form ("d.ddde+xx", or "de+xx"), keeping at most `keep` digits.
Decimal fromScientific(const char* text, const char* end, int keep)
{
    Decimal d;
    const char* e = std::find(text, end, 'e');
    d.digits[0] = text[0];
    d.count = 1;
    if (text[1] == '.') {
        const int more = std::min(static_cast<int>(e - (text + 2)), keep - 1);
        std::memcpy(d.digits + 1, text + 2, static_cast<std::size_t>(more));
        d.count += more;
    }
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
    d.point = exponent + 1;
    return d;
}

// The digits a result shows: every digit of a whole number that a double holds exactly,
// otherwise 15 significant digits, all that a decimal input keeps through a double.
Decimal significantDigits(double magnitude)
{
    if (magnitude < 0x1p53 && std::floor(magnitude) == magnitude) {
        Decimal d;
        if (magnitude != 0) {
            const auto end = std::to_chars(d.digits, d.digits + sizeof d.digits,
                                           static_cast<long long>(magnitude))
                                 .ptr;
            d.count = static_cast<int>(end - d.digits);
            d.point = d.count;
        }
        stripTrailingZeros(d);
        return d;
    }

    // The shortest digits that identify a normal double are, up to 15 of them, exactly
    // its 15-digit rounding; of 16 or 17 they are the nearest decimal of that length,
    // whose 16th digit decides the rounding, unless it is the last digit and a 5: then
    // only the exact expansion tells a true halfway case from one just below. Subnormal
    // doubles hold fewer digits, so their exact expansion decides too.
    char buf[32]; // d.dddddddddddddddde+ddd
    const auto end =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific).ptr;
    Decimal d = fromScientific(buf, end, 17);

    const bool subnormal = magnitude < std::numeric_limits<double>::min();
    if (subnormal || (d.count == 16 && d.digits[15] == '5')) {
        char exact[800];
        const auto exactEnd = std::to_chars(exact, exact + sizeof exact, magnitude,
                                            std::chars_format::scientific, 766)
                                  .ptr;
        d = fromScientific(exact, exactEnd, 16);
    }
    roundShowable(d, 15);
    return d;
}

void appendZeros(std::string& out, int n)
{
    if (n > 0)
        out.append(static_cast<std::size_t>(n), '0');
}

// The integer digits of `d`, grouped from the right where a group symbol is given.
void appendInteger(std::string& out, const Decimal& d, std::string_view group)
{
    if (d.point <= 0)
        return;
    if (group.empty()) {
        out.append(d.digits, static_cast<std::size_t>(std::min(d.point, d.count)));
        appendZeros(out, d.point - d.count);
        return;
    }
    for (int i = 0; i < d.point; ++i) {
        if (i > 0 && (d.point - i) % 3 == 0)
            out += group;
        out += i < d.count ? d.digits[i] : '0';
    }
}

void appendFraction(std::string& out, const Decimal& d)
{
    if (d.count == 0)
        return;
    appendZeros(out, -d.point);
    const int first = std::max(d.point, 0);
    if (first < d.count)
        out.append(d.digits + first, static_cast<std::size_t>(d.count - first));
}

// The numeric pictures: optional digits, the fraction rounded to 20 places, the decimal
// symbol always written under the fractional picture.
void appendPictured(std::string& out, double result, std::string_view group,
                    const NumberSymbols& symbols)
{
    const bool fractional = std::floor(result) < result;
    Decimal d = significantDigits(std::fabs(result));
    roundTo(d, d.point + 20);

    const std::size_t longest =
        std::max(d.point, 0) * (1 + group.size()) + 24 + symbols.decimal.size();
    if (longest > out.capacity())
        out.reserve(longest); // only huge numbers: most texts fit the string's own buffer
    if (result < 0)
        out += '-';
    appendInteger(out, d, group);
    if (fractional) {
        out += symbols.decimal;
        appendFraction(out, d);
    }
}

void appendScientific(std::string& out, double result, const NumberSymbols& symbols)
{
    Decimal d = significantDigits(std::fabs(result));
    roundShowable(d, 3);
    const int exponent = d.count == 0 ? 0 : d.point - 1;
    std::fill(d.digits + d.count, d.digits + 3, '0');

    if (result < 0)
        out += '-';
    out += d.digits[0];
    out += symbols.decimal;
    out.append(d.digits + 1, 2);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    char buf[8];
    const auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
    if (magnitude < 10)
        out += '0';
    out.append(buf, end);
}

} // namespace

std::string formatResult(double result, ViewMode mode, const NumberSymbols& symbols)
{
    // Conversions never yield these; should one slip through, the box shows the nearest
    // finite text rather than a word that would not read back as a value.
    if (std::isnan(result))
        result = 0.0;
    else if (std::isinf(result))
        result = std::copysign(std::numeric_limits<double>::max(), result);

    std::string text;
    switch (mode) {
    case ViewMode::Normal:
        appendPictured(text, result, symbols.group, symbols);
        break;
    case ViewMode::WithoutSeparator:
        appendPictured(text, result, {}, symbols);
        break;
    case ViewMode::Scientific:
        appendScientific(text, result, symbols);
        break;
    }
    // Only a rounded-away fraction leaves no digit: "", "." or "-." show as "0".
    if (text.find_first_of("0123456789") == std::string::npos)
        return "0";
    return text;
}

} // namespace orvex
