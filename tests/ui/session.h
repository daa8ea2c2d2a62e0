#pragma once
// A user's session with the real window: the window shown and active, its controls found
// by their names, and the few gestures every test needs (click a list item, type).

#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace orvex::test {

// Sets the user's locale before the window reads it.
struct LocalePin {
    explicit LocalePin(const QLocale& locale) { QLocale::setDefault(locale); }
};

inline QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }
inline QLocale german() { return QLocale(QLocale::German, QLocale::Germany); }

struct Session {
    explicit Session(const QLocale& locale = english()) : pin(locale)
    {
        window.show();
    }

    template <typename T>
    T* find(const char* name) const
    {
        return window.findChild<T*>(QLatin1String(name));
    }

    // Shown, active (window shortcuts need it), and every control found.
    bool ready()
    {
        return QTest::qWaitForWindowActive(&window) && listCategory && listFrom && listTo &&
               txtValue && txtResult && cmdConvert && cmdCopy && cmdPaste && cmdAddToList &&
               chkAA && Label5 && txtScratchPad;
    }

    LocalePin pin;
    orvex::MainWindow window;
    QListWidget* listCategory = find<QListWidget>("listCategory");
    QListWidget* listFrom = find<QListWidget>("listFrom");
    QListWidget* listTo = find<QListWidget>("listTo");
    QLineEdit* txtValue = find<QLineEdit>("txtValue");
    QLineEdit* txtResult = find<QLineEdit>("txtResult");
    QPushButton* cmdConvert = find<QPushButton>("cmdConvert");
    QPushButton* cmdCopy = find<QPushButton>("cmdCopy");
    QPushButton* cmdPaste = find<QPushButton>("cmdPaste");
    QPushButton* cmdAddToList = find<QPushButton>("cmdAddToList");
    QCheckBox* chkAA = find<QCheckBox>("chkAA");
    QLabel* Label5 = find<QLabel>("Label5");
    QTextEdit* txtScratchPad = find<QTextEdit>("txtScratchPad");
};

// Clicks the item with this text, scrolled into view first, as a user would.
inline void clickItem(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(list->objectName() + ": no item " + text));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

inline QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Category, both units and the value, ready for Convert.
inline void prepare(Session& s, const QString& category, const QString& from, const QString& to,
                    const QString& value)
{
    clickItem(s.listCategory, category);
    clickItem(s.listFrom, from);
    clickItem(s.listTo, to);
    QTest::keyClicks(s.txtValue, value);
}

// Closes the next modal window that appears after handing it to `inspect`; it polls,
// so it works inside the exec() of the box that the click under test opens.
class ModalCloser : public QObject {
public:
    explicit ModalCloser(std::function<void(QWidget*)> inspect) : inspect_(std::move(inspect))
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            timer_.stop();
            ++seen;
            inspect_(modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            else
                modal->close();
        });
        timer_.start();
    }

    int seen = 0;

private:
    QTimer timer_;
    std::function<void(QWidget*)> inspect_;
};

// What the user saw of a message box.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
};

inline std::function<void(QWidget*)> record(BoxSeen& seen)
{
    return [&seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->isModal()};
    };
}

} // namespace orvex::test
