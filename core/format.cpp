#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace orvex {

namespace {

// A decimal magnitude 0.d1d2d3... x 10^point, digits without leading or trailing zeros;
// no digits at all for zero.
struct Decimal {
    std::string digits;
    int point = 0;
};

void stripTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.point = 0;
}

// The digits of the largest double, 1.797...e308.
constexpr std::string_view kLargestDouble = "17976931348623157081452742373170435679807056752584499659891747680315726078";

// Keeps the first `keep` digits, rounding half away from zero (on the magnitude: up),
// or by cutting off when `cut` is set.
void roundTo(Decimal& d, int keep, bool cut = false)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = !cut && d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    stripTrailingZeros(d);
}

// Rounds like roundTo, but never beyond the largest double: a shown text must read back.
void roundShowable(Decimal& d, int keep)
{
    Decimal rounded = d;
    roundTo(rounded, keep);
    if (rounded.point >= 309 && std::string_view(rounded.digits) > kLargestDouble)
        roundTo(d, keep, true);
    else
        d = std::move(rounded);
}

// The digits a result shows: every digit of a whole number that a double holds exactly,
// otherwise 15 significant digits, all that a decimal input keeps through a double.
Decimal significantDigits(double magnitude)
{
    Decimal d;
    if (magnitude < 0x1p53 && std::floor(magnitude) == magnitude) {
        char buf[24];
        const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(magnitude)).ptr;
        if (magnitude != 0)
            d.digits.assign(buf, end);
        d.point = static_cast<int>(d.digits.size());
        stripTrailingZeros(d);
        return d;
    }

    // 17 correctly rounded digits decide the rounding to 15, except where they read
    // "...50": then the exact expansion tells a true halfway case from one just below.
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 16).ptr;
    const std::string_view text(buf, end);
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), end, exponent);
    d.digits.reserve(17);
    d.digits += text[0];
    d.digits.append(text.substr(2, 16));
    d.point = exponent + 1;

    if (d.digits[15] == '5' && d.digits[16] == '0') {
        char exact[800];
        std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 766);
        d.digits[15] = exact[1 + 15]; // the 16th digit; "d." leads
        d.digits[16] = '0';
    }
    roundShowable(d, 15);
    return d;
}

std::string integerPart(const Decimal& d)
{
    if (d.point <= 0)
        return {};
    const std::size_t shown = std::min<std::size_t>(d.point, d.digits.size());
    std::string s = d.digits.substr(0, shown);
    s.append(d.point - shown, '0');
    return s;
}

std::string fractionPart(const Decimal& d)
{
    if (d.point >= 0)
        return d.point < static_cast<int>(d.digits.size()) ? d.digits.substr(d.point) : std::string();
    return std::string(-d.point, '0') + d.digits;
}

std::string grouped(const std::string& digits, const std::string& group)
{
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * group.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += group;
        out += digits[i];
    }
    return out;
}

// The numeric pictures: optional digits, the fraction rounded to 20 places, the decimal
// symbol always written under the fractional picture.
std::string pictured(double result, bool withGroups, const NumberSymbols& symbols)
{
    const bool fractional = std::floor(result) < result;
    Decimal d = significantDigits(std::fabs(result));
    roundTo(d, d.point + 20);

    std::string integer = integerPart(d);
    std::string text = result < 0 ? "-" : "";
    text += withGroups ? grouped(integer, symbols.group) : integer;
    if (fractional) {
        text += symbols.decimal;
        text += fractionPart(d);
    }
    return text;
}

std::string scientific(double result, const NumberSymbols& symbols)
{
    Decimal d = significantDigits(std::fabs(result));
    roundShowable(d, 3);
    const int exponent = d.digits.empty() ? 0 : d.point - 1;
    d.digits.resize(3, '0');

    std::string text = result < 0 ? "-" : "";
    text += d.digits[0];
    text += symbols.decimal;
    text.append(d.digits, 1, 2);
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

bool hasDigit(const std::string& text)
{
    return text.find_first_of("0123456789") != std::string::npos;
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
    case ViewMode::Normal: text = pictured(result, true, symbols); break;
    case ViewMode::WithoutSeparator: text = pictured(result, false, symbols); break;
    case ViewMode::Scientific: text = scientific(result, symbols); break;
    }
    return hasDigit(text) ? text : "0";
}

} // namespace orvex
