#pragma once
// How well one colour reads on another: the relative luminance and contrast ratio of
// the Web Content Accessibility Guidelines. Body text wants a ratio of 4.5 or more.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace orvex {

inline double luminance(const QColor& c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace orvex
