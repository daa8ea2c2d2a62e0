#pragma once
// The window and the About box are laid out in twips, the unit their places are
// measured in; at 96 dpi a device-independent pixel is 15 twips.

#include <QRect>

namespace orvex {

constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace orvex
