// The keys the text boxes (value, result, conversion list) leave to the window: its menu
// shortcuts and its access keys; and the value box's keypad decimal key.
#include "ui/keyboard/eventrule.h"
#include "ui/keyboard/keyboard.h"

#include <QKeyEvent>
#include <QLineEdit>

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

bool isKeypadDecimal(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma)
        && key.modifiers() == Qt::KeypadModifier;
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

void keypadTypesDecimal(QLineEdit* box, const QString& decimal)
{
    addEventRule(box, box, [box, decimal](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isKeypadDecimal(*key) || key->text() == decimal || box->isReadOnly())
            return false;
        box->insert(decimal);
        return true;
    });
}

} // namespace orvex
