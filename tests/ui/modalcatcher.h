#pragma once
// Answers every modal window that opens while it lives, as a user would: a message box by
// its OK button (or its first, where it has no OK), any other modal window by closing it.
// It keeps what each one showed. It polls, so it works inside the exec() of the box that
// the gesture under test opens.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace orvex::test {

// What the user saw of a modal window; text, icon and buttons are a message box's.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
};

class ModalCatcher : public QObject {
    Q_OBJECT

public:
    // A test that opens and closes other modal windows itself (the About box) has
    // message boxes alone answered.
    enum Answers { EveryModalWindow, MessageBoxesOnly };

    explicit ModalCatcher(Answers answers = EveryModalWindow) : answers_(answers)
    {
        connect(&timer_, &QTimer::timeout, this, &ModalCatcher::answer);
        timer_.start(10);
    }
    QList<BoxSeen> boxes;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            if (answers_ == MessageBoxesOnly)
                return;
            boxes.append({modal->windowTitle(), {}, QMessageBox::NoIcon, {}, modal->isModal()});
            modal->close();
            return;
        }
        if (box->buttons().isEmpty())
            return;
        boxes.append(
            {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->isModal()});
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QTest::mouseClick(ok ? ok : box->buttons().first(), Qt::LeftButton);
    }
    Answers answers_;
    QTimer timer_;
};

} // namespace orvex::test
