#pragma once

#include <QObject>

class QWidget;

namespace orvex {

// While a modal box (the About box, a message box) is open over the window, the keyboard
// stays with the box. A window manager makes the window active when it is clicked, although
// the box refuses the click; Escape, Enter and Space would then go nowhere. Installed on the
// window, this hands the activation back to the box.
class ModalKeepsKeyboard : public QObject {
    Q_OBJECT

public:
    explicit ModalKeepsKeyboard(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace orvex
