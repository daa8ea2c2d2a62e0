#pragma once
// The window and the About box are laid out in twips, the unit their places are
// measured in; at 96 dpi a device-independent pixel is 15 twips. Both place their
// controls through place() below.

#include <QLatin1String>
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

// Names a control as the design does and puts it in its place, given in twips.
template <typename W>
W* place(W* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

} // namespace orvex
