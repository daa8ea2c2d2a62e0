/*
 * Builds the text of a colour scheme from four colours, one INI section per colour group, so that
 * a test can choose the window, view, button and text colours and leave the rest fixed.
 */
#pragma once
// A KDE colour scheme as kdeglobals holds it: each colour group with the colours Qt's KDE
// theme reads.

#include <QByteArray>
#include <QColor>

namespace orvex::test {

inline QByteArray kdeScheme(const QColor& window, const QColor& view, const QColor& button,
                            const QColor& text)
{
    const auto rgb = [](const QColor& c) {
        return QByteArray::number(c.red()) + ',' + QByteArray::number(c.green()) + ','
            + QByteArray::number(c.blue());
    };
    QByteArray ini;
    for (const char* group : {"Window", "View", "Button", "Selection", "Tooltip"}) {
        // Selection has its own fixed colour, and Tooltip falls through to the window colour. That
        // branch makes the whole expression a temporary, which the const reference keeps alive
        // until the end of the loop body.
        const QColor& background = qstrcmp(group, "View") == 0 ? view
            : qstrcmp(group, "Button") == 0                    ? button
            : qstrcmp(group, "Selection") == 0                 ? QColor(61, 174, 233)
                                                               : window;
        ini += QByteArray("[Colors:") + group + "]\n";
        ini += "BackgroundNormal=" + rgb(background) + '\n';
        ini += "BackgroundAlternate=" + rgb(background.lighter(110)) + '\n';
        ini += "ForegroundNormal=" + rgb(text) + '\n';
        ini += "ForegroundLink=" + rgb(QColor(29, 153, 243)) + '\n';
        ini += "ForegroundVisited=" + rgb(QColor(155, 89, 182)) + "\n\n";
    }
    return ini;
}

} // namespace orvex::test
