#include "ui/altchords.h"

#include <QKeyEvent>
#include <QShortcutEvent>

namespace orvex {

namespace {

bool isAltAlone(const QKeyEvent* key)
{
    // Alt's own press carries its modifier on some platforms.
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::AltModifier & ~Qt::KeypadModifier;
    return key->key() == Qt::Key_Alt && others == Qt::NoModifier;
}

} // namespace

bool AltChordsStayChords::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        inChord_ = !key.isEmpty() && key[0].keyboardModifiers().testFlag(Qt::AltModifier);
    } else if (event->type() == QEvent::ShortcutOverride
               && isAltAlone(static_cast<QKeyEvent*>(event))) {
        if (event->spontaneous())
            inChord_ = false; // Alt pressed anew
        else if (inChord_)
            return true; // the chord's Alt press, sent again: the letter came after it
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvex
