// The keys the text boxes (value, result, conversion list) leave to the window: its menu
// shortcuts and its access keys.
#include "ui/keyboard/eventrule.h"
#include "ui/keyboard/keyboard.h"

#include <QKeyEvent>
#include <QWidget>

namespace orvex {

namespace {

bool leaveCopyAndPaste(QObject*, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
            event->ignore(); // the box does not take the keys: the shortcut map gets them
            return true;
        }
    }
    return false;
}

bool typeNoAccessKey(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier;
        if (mods == Qt::AltModifier && !key->text().isEmpty() && key->text().front().isPrint())
            return true;
    }
    return false;
}

} // namespace

void menuShortcutsFirst(QWidget* box)
{
    addEventRule(box, box, leaveCopyAndPaste);
}

void accessKeysTypeNothing(QWidget* box)
{
    addEventRule(box, box, typeNoAccessKey);
}

} // namespace orvex
