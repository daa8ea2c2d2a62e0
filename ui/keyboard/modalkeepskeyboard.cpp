#include "ui/keyboard/eventrule.h"
#include "ui/keyboard/keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orvex {

namespace {

bool handActivationToModal(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != watched && modal->isVisible()) {
            // After the activation has been handled: the box asks the window manager in turn.
            QTimer::singleShot(0, modal, [box = QPointer<QWidget>(modal)] {
                if (box && box->isVisible()) {
                    box->raise();
                    box->activateWindow();
                }
            });
        }
    }
    return false;
}

} // namespace

void modalKeepsKeyboard(QWidget* window)
{
    addEventRule(window, window, handActivationToModal);
}

} // namespace orvex
