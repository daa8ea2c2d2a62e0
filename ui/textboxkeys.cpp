/*
 * Two event filters that swallow certain key events before a text box sees them and leave other
 * events to QObject's filter.
 */
#include "ui/textboxkeys.h"

#include <QKeyEvent>

namespace orvex {

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
            event->ignore(); // the box does not take the keys: the shortcut map gets them
            // Returning true keeps the event from the box, which would accept it again.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool AccessKeysTypeNothing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With Shift masked out, Alt+Shift+A is swallowed like Alt+A; Ctrl+Alt stays unequal to
        // Alt and passes.
        const Qt::KeyboardModifiers mods =
            key->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier;
        // Alt+Left carries no printable text, so it still reaches the box.
        if (mods == Qt::AltModifier && !key->text().isEmpty() && key->text().front().isPrint())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvex
