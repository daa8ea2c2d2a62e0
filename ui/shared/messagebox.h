#pragma once
// The program's message boxes: its title, the text, one OK button.

#include <QLabel>
#include <QMessageBox>
#include <QString>

#include "ui/shared/messagetitle.h"

namespace orvex {

inline void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QString::fromLatin1(kMessageTitle), text, QMessageBox::Ok, parent);
    // The text stays selectable with the mouse but takes no focus: a screen reader says an
    // alert's text from its labels, and Orca 51 passes over a label that can take the focus.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == text)
            label->setFocusPolicy(Qt::NoFocus);
    }
    box.exec();
}

} // namespace orvex
