#pragma once

#include <QObject>

namespace orvex {

// Lets the window's Copy and Paste menu shortcuts win over a focused text box.
// QLineEdit and QTextEdit claim Ctrl+C and Ctrl+V for themselves (they accept the
// ShortcutOverride event), so without this the menu commands would never fire while
// the focus is in one of them. Install it on each such box.
class MenuShortcutsFirst : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace orvex
