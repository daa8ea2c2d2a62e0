#include "ui/keyboard/keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QWidget>

namespace orvex {

bool isAltAlone(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::AltModifier & ~Qt::KeypadModifier;
    return key.key() == Qt::Key_Alt && others == Qt::NoModifier;
}

// The press sent again goes to whichever widget has the focus, and the shortcut map is the
// application's.
AltChordsStayChords::AltChordsStayChords(QWidget* window) : QObject(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool AltChordsStayChords::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (isAltAlone(*static_cast<QKeyEvent*>(event))) {
            if (altDown_ && inChord_)
                return true; // the chord's own Alt press, sent again after its letter
            altDown_ = true;
        }
        break;
    case QEvent::Shortcut: {
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        inChord_ =
            altDown_ && !key.isEmpty() && key[0].keyboardModifiers().testFlag(Qt::AltModifier);
        break;
    }
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
            altDown_ = inChord_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvex
