#include "ui/keyboard/eventrule.h"
#include "ui/keyboard/keyboard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QShortcutEvent>

namespace orvex {

namespace {

// The control that the window's caption or button with this access key gives the focus to.
QWidget* controlFor(const QWidget* window, const QKeySequence& key)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && label->isVisible() && QKeySequence::mnemonic(label->text()) == key)
            return label->buddy();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && QKeySequence::mnemonic(button->text()) == key)
            return button;
    return nullptr;
}

bool takeMenuBarsTurn(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        const auto* bar = static_cast<QWidget*>(watched);
        if (shortcut->isAmbiguous()) {
            if (QWidget* control = controlFor(bar->window(), shortcut->key())) {
                // A disabled control takes nothing, as on the caption's own turn.
                if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
                    control->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
    }
    return false;
}

} // namespace

void controlAccessKeysFirst(QMenuBar* bar)
{
    addEventRule(bar, bar, takeMenuBarsTurn);
}

} // namespace orvex
