#include "ui/keyboard/keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace orvex {

MenuBarByKeyboard::MenuBarByKeyboard(QMenuBar* bar) : QObject(bar), bar_(bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &MenuBarByKeyboard::enterKeyboardMode);
    // After the menu bar's own filter, so that this one sees Alt first.
    bar->window()->installEventFilter(this);
}

// The menu bar highlights the title it last had current when it enters keyboard mode; a
// title left current by a click or under the mouse is no choice of the keyboard's.
void MenuBarByKeyboard::forgetCurrentTitle()
{
    if (bar_->activeAction() && !bar_->hasFocus())
        bar_->setActiveAction(nullptr);
}

bool MenuBarByKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && isAltAlone(*static_cast<QKeyEvent*>(event)))
        forgetCurrentTitle();
    return QObject::eventFilter(watched, event);
}

// The menu bar has no call of its own for keyboard mode; it enters it on Alt tapped and
// released in its window, which is what it is given here.
void MenuBarByKeyboard::enterKeyboardMode()
{
    if (!bar_->isVisible() || bar_->hasFocus())
        return;
    forgetCurrentTitle();
    QWidget* window = bar_->window();
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altUp);
}

} // namespace orvex
