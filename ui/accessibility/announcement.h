#pragma once

class QString;
class QWidget;

namespace orvex {

// Has a screen reader say `text` now, showing nothing on the screen: what the user asked for
// happened somewhere other than where the focus is (a result, what a category change did).
// `source` is the control the text is about.
void announce(QWidget* source, const QString& text);

} // namespace orvex
