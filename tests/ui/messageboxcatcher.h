#pragma once
// Answers every modal message box that opens while it lives, as a user
// would, by clicking its first button, and keeps what the box said.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

struct CaughtBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

class MessageBoxCatcher : public QObject {
public:
    MessageBoxCatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxCatcher::answer);
        m_timer.start(10);
    }
    QList<CaughtBox> boxes;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty())
            return;
        boxes.append({box->windowTitle(), box->text(), box->icon()});
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    }
    QTimer m_timer;
};
