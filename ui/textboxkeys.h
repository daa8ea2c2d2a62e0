#pragma once
// The keys the text boxes (value, result, conversion list) leave to the window: its menu
// shortcuts and its access keys. Each filter is installed on each box.

#include <QObject>

namespace orvex {

// Lets the window's Copy and Paste menu shortcuts win over a focused text box.
// QLineEdit and QTextEdit claim Ctrl+C and Ctrl+V for themselves (they accept the
// ShortcutOverride event), so without this the menu commands would never fire while
// the focus is in one of them.
class MenuShortcutsFirst : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Alt with a letter is an access key. Where no control takes it (Convert is disabled until
// both units are chosen), a text box would otherwise type the letter into the value or the
// list. AltGr, which does type characters, arrives without the Alt modifier here, or with
// Ctrl where the platform reports it as Ctrl+Alt.
class AccessKeysTypeNothing : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace orvex
