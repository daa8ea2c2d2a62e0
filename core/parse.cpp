#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace orvex {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0"; // U+00A0
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF"; // U+202F
constexpr std::string_view kMinusSign = "\xE2\x88\x92"; // U+2212, typeset text's minus

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The characters of the plain form that from_chars reads.
bool isPlain(char c)
{
    return isDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr std::string_view kWideBlanks[] = {kNoBreakSpace, kNarrowNoBreakSpace};

// Length of the blank at the front of `s`, or 0.
std::size_t blankAt(std::string_view s)
{
    if (!s.empty() && isAsciiBlank(s.front()))
        return 1;
    for (std::string_view b : kWideBlanks)
        if (s.starts_with(b))
            return b.size();
    return 0;
}

// Length of the blank at the end of `s`, or 0.
std::size_t blankBefore(std::string_view s)
{
    if (!s.empty() && isAsciiBlank(s.back()))
        return 1;
    for (std::string_view b : kWideBlanks)
        if (s.ends_with(b))
            return b.size();
    return 0;
}

// Length of a minus at the front of `s`, or 0: "-" or the minus sign of typeset text.
std::size_t minusAt(std::string_view s)
{
    if (s.starts_with('-'))
        return 1;
    return s.starts_with(kMinusSign) ? kMinusSign.size() : 0;
}

// Copies a sign at s[i] to `o`, "+" dropped where `keepPlus` is false; moves past it.
void copySign(std::string_view s, std::size_t& i, char*& o, bool keepPlus)
{
    if (std::size_t n = minusAt(s.substr(i))) {
        *o++ = '-';
        i += n;
    } else if (i < s.size() && s[i] == '+') {
        if (keepPlus)
            *o++ = '+';
        ++i;
    }
}

std::string_view trimmed(std::string_view s)
{
    while (std::size_t n = blankAt(s))
        s.remove_prefix(n);
    while (std::size_t n = blankBefore(s))
        s.remove_suffix(n);
    return s;
}

// Length of a grouping symbol at the front of `s`, or 0. Where the locale groups with a
// no-break space, users type a plain space; both group.
std::size_t groupAt(std::string_view s, std::string_view group)
{
    if (group.empty())
        return 0;
    if (s.starts_with(group))
        return group.size();
    if ((group == kNoBreakSpace || group == kNarrowNoBreakSpace) && s.starts_with(' '))
        return 1;
    return 0;
}

// The lengths of the digit groups of an integer part, as far as grouping needs them.
struct Groups {
    int first = -1; // digits before the first group symbol; -1 while there is none
    int middle = -1; // digits of the first group between two symbols; -1 while there is none
    bool middlesAlike = true; // every group between two symbols has `middle` digits
    int last = 0; // digits since the last group symbol
    bool leadingZero = false; // the first group begins with "0"

    // Grouped as a locale writes numbers whose last group has `primary` digits and every
    // group before it `secondary`, the first one to `secondary`.
    bool fit(int primary, int secondary) const
    {
        return primary > 0 && first <= secondary && last == primary
            && (middle < 0 || (middlesAlike && middle == secondary));
    }
};

// Rewrites the text into the plain form std::from_chars reads ("-1234.5e-3") at `out`,
// which has room for s.size() characters: the plain form is never longer. Returns its
// length, or nothing.
std::optional<std::size_t> normalise(std::string_view s, const NumberSymbols& symbols,
                                     char* const out)
{
    char* o = out;
    std::size_t i = 0;
    copySign(s, i, o, false);

    // Integer digits, with grouping symbols only between groups of the right sizes: the
    // window's own (threes), or the locale's where it groups otherwise.
    int digits = 0;
    Groups groups;
    while (i < s.size()) {
        if (isDigit(s[i])) {
            if (digits == 0)
                groups.leadingZero = s[i] == '0';
            *o++ = s[i++];
            ++digits;
            ++groups.last;
        } else if (std::size_t n = groupAt(s.substr(i), symbols.group); n && digits > 0) {
            if (groups.first < 0) {
                groups.first = groups.last;
            } else if (groups.middle < 0) {
                groups.middle = groups.last;
            } else {
                groups.middlesAlike = groups.middlesAlike && groups.last == groups.middle;
            }
            groups.last = 0;
            i += n;
        } else {
            break;
        }
    }
    if (groups.first >= 0
        && (groups.leadingZero
            || !(groups.fit(3, 3) || groups.fit(symbols.primaryGroup, symbols.secondaryGroup))))
        return std::nullopt;

    const std::string_view decimal =
        symbols.decimal.empty() ? std::string_view(".") : std::string_view(symbols.decimal);
    if (s.substr(i).starts_with(decimal)) {
        i += decimal.size();
        *o++ = '.';
        while (i < s.size() && isDigit(s[i])) {
            *o++ = s[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;

    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        *o++ = 'e';
        ++i;
        copySign(s, i, o, true);
        const std::size_t start = i;
        while (i < s.size() && isDigit(s[i]))
            *o++ = s[i++];
        if (i == start)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    return static_cast<std::size_t>(o - out);
}

// from_chars reports both overflow and underflow as out of range; only overflow fails.
// Underflow is told apart by the decimal exponent of the first significant digit.
bool isUnderflow(std::string_view plain)
{
    long long exponent = 0;
    bool negativeExponent = false;
    const std::size_t e = plain.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        if (plain[i] == '+' || plain[i] == '-')
            negativeExponent = plain[i++] == '-';
        for (; i < plain.size(); ++i) {
            exponent = exponent * 10 + (plain[i] - '0');
            if (exponent > 1'000'000'000)
                break; // far beyond any double either way
        }
        plain = plain.substr(0, e);
    }
    if (negativeExponent)
        exponent = -exponent;

    // Position of the first non-zero digit relative to the decimal point.
    const std::size_t point = std::min(plain.find('.'), plain.size());
    long long position = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] >= '1' && plain[i] <= '9') {
            position = i < point ? static_cast<long long>(point - i)
                                 : -static_cast<long long>(i - point - 1);
            break;
        }
    }
    return position + exponent < 0;
}

std::optional<double> readPlain(std::string_view plain)
{
    double x = 0.0;
    const char* end = plain.data() + plain.size();
    const auto [ptr, ec] = std::from_chars(plain.data(), end, x);
    if (ptr != end)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        if (!isUnderflow(plain))
            return std::nullopt;
        return plain.starts_with('-') ? -0.0 : 0.0;
    }
    if (ec != std::errc())
        return std::nullopt;
    return x;
}

} // namespace

std::optional<double> parseFactor(std::string_view text)
{
    // A digit or "." first keeps out what from_chars would take besides plain decimals:
    // signs, "inf", "nan". It stops at an "x", so hexadecimal forms fail on the end check.
    if (text.empty() || !(isDigit(text[0]) || text[0] == '.'))
        return std::nullopt;
    double x = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, x, std::chars_format::general);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return x;
}

std::optional<double> parseValue(std::string_view text, const NumberSymbols& symbols)
{
    const std::string_view s = trimmed(text);
    // Most values are plain ("1234.5", "-2e-3"): with "." as the decimal symbol they are
    // already the form from_chars reads, whose grammar on these characters is ours but
    // for a leading "+". The parse tests read texts both ways and expect the same double.
    if (symbols.decimal == "." && !s.empty() && s.front() != '+'
        && std::all_of(s.begin(), s.end(), isPlain))
        return readPlain(s);

    char local[64];
    std::string large; // only for texts longer than any sensible number
    char* out = local;
    if (s.size() > sizeof local) {
        large.resize(s.size());
        out = large.data();
    }
    const std::optional<std::size_t> length = normalise(s, symbols, out);
    if (!length)
        return std::nullopt;
    return readPlain(std::string_view(out, *length));
}

} // namespace orvex
