/*
 * Shrinks a label's font step by step until the text fits or the size floor is reached, measuring
 * each size before the label itself is changed.
 */
#include "ui/notefont.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStringList>

namespace orvex {

namespace {

// Font sizes are tried down to this, in steps of a quarter point.
constexpr double kSmallest = 5.0;
constexpr double kStep = 0.25;

bool fits(const QFont& font, const QStringList& lines, const QSize& room)
{
    const QFontMetricsF metrics(font);
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
    // A blank line costs a full line spacing too, since split() keeps empty parts.
    return metrics.lineSpacing() * double(lines.size()) <= room.height();
}

} // namespace

void setNoteText(QLabel* label, const QString& text, double pointSize)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QRect contents = label->contentsRect();
    const QSize room =
        contents.adjusted(label->margin(), label->margin(), -label->margin(), -label->margin())
            .size();
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    // The floor is checked before the step: 5.25 may still go down to 5.0, but 5.0 stays, even if
    // the text overflows.
    while (font.pointSizeF() - kStep >= kSmallest && !fits(font, lines, room))
        font.setPointSizeF(font.pointSizeF() - kStep);
    label->setFont(font);
    label->setText(text);
}

} // namespace orvex
