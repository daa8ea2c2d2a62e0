#pragma once

#include <QObject>

class QMenuBar;

namespace orvex {

// Where a control's access key and a menu title share a letter ("&From" and "&File",
// "&Erase" and "&Edit", "&Value" and "&View"), the control wins every time. Qt takes such
// a key as ambiguous and hands it to the control and the menu bar by turns, so that no
// user could tell what the next press does. Installed on the menu bar, this takes the
// menu bar's turn and does what the control does: a caption moves the focus to its
// control, a button takes the focus (as an ambiguous key does, without a click). The
// menus stay one key away: F10, or Alt tapped and released (MenuBarByKeyboard).
class ControlAccessKeysFirst : public QObject {
    Q_OBJECT

public:
    explicit ControlAccessKeysFirst(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace orvex
