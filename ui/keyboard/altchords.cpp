#include "ui/keyboard/eventrule.h"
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

namespace {

class AltChords {
public:
    bool operator()(QObject* watched, QEvent* event);

private:
    bool altDown_ = false; // Alt pressed, and not yet released
    bool inChord_ = false; // a shortcut with Alt ran while it was down
};

bool AltChords::operator()(QObject*, QEvent* event)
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
    return false;
}

} // namespace

// The press sent again goes to whichever widget has the focus, and the shortcut map is the
// application's.
void altChordsStayChords(QWidget* window)
{
    addEventRule(QCoreApplication::instance(), window, AltChords());
}

} // namespace orvex
