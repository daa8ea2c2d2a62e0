#include "ui/keyboard/eventrule.h"
#include "ui/keyboard/keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace orvex {

namespace {

// The menu bar highlights the title it last had current when it enters keyboard mode; a
// title left current by a click or under the mouse is no choice of the keyboard's.
void forgetCurrentTitle(QMenuBar* bar)
{
    if (bar->activeAction() && !bar->hasFocus())
        bar->setActiveAction(nullptr);
}

// The menu bar has no call of its own for keyboard mode; it enters it on Alt tapped and
// released in its window, which is what it is given here.
void enterKeyboardMode(QMenuBar* bar)
{
    if (!bar->isVisible() || bar->hasFocus())
        return;
    forgetCurrentTitle(bar);
    QWidget* window = bar->window();
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altUp);
}

class ForgetTitleOnAlt {
public:
    explicit ForgetTitleOnAlt(QMenuBar* bar) : bar_(bar) { }

    bool operator()(QObject*, QEvent* event) const
    {
        if (event->type() == QEvent::ShortcutOverride
            && isAltAlone(*static_cast<QKeyEvent*>(event)))
            forgetCurrentTitle(bar_);
        return false;
    }

private:
    QMenuBar* bar_;
};

} // namespace

void menuBarByKeyboard(QMenuBar* bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] { enterKeyboardMode(bar); });
    // After the menu bar's own filter, so that this one sees Alt first.
    addEventRule(bar->window(), bar, ForgetTitleOnAlt(bar));
}

} // namespace orvex
