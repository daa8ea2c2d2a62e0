#pragma once

#include <QObject>

class QMenuBar;

namespace orvex {

// The menus by keyboard, now that the access keys the menu titles share with captions go
// to the captions' controls (ControlAccessKeysFirst): F10, like Alt tapped and released,
// puts the menu bar in keyboard mode with its first title highlighted, and a title's
// letter then opens its menu. The first title, also where an earlier click (on About, a
// command with no menu) left another one current.
class MenuBarByKeyboard : public QObject {
    Q_OBJECT

public:
    explicit MenuBarByKeyboard(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterKeyboardMode();
    void forgetCurrentTitle();

    QMenuBar* bar_;
};

} // namespace orvex
