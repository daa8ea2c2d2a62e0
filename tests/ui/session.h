#pragma once
// A user's session with the real window: the window shown and active, its controls found
// by their names, and the few gestures every test needs (click a list item, type).

#include "tests/ui/modalcatcher.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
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

inline QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
inline QLocale german()
{
    return QLocale(QLocale::German, QLocale::Germany);
}
inline QLocale french() // groups with a narrow no-break space
{
    return QLocale(QLocale::French, QLocale::France);
}
inline QLocale indian() // groups in threes, then twos: "12,34,567"
{
    return QLocale(QLocale::English, QLocale::India);
}

struct Session {
    explicit Session(const QLocale& locale = english()) : pin(locale) { window.show(); }

    template <typename T>
    T* find(const char* name) const
    {
        return window.findChild<T*>(QLatin1String(name));
    }

    // Shown, active (window shortcuts need it), and every control found.
    bool ready()
    {
        return QTest::qWaitForWindowActive(&window) && listCategory && listFrom && listTo
            && txtValue && txtResult && cmdConvert && cmdCopy && cmdPaste && cmdAddToList && chkAA
            && Label5 && txtScratchPad;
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

// Both units chosen, the value typed anew, and Convert clicked.
inline void typeAndConvert(Session& s, const QString& from, const QString& to, const QString& value)
{
    clickItem(s.listFrom, from);
    clickItem(s.listTo, to);
    s.txtValue->clear();
    QTest::keyClicks(s.txtValue, value);
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
}

// Chooses `item` of `menu`, a menu of the window's menu bar, with the mouse as a user does:
// a click on the menu's title, the pointer moved down from the top of the open menu to the
// item in steps until the menu shows the item as the active one, then a click there. Empty
// when the menu opened and closed again, else what went wrong. (Qt 6.8's menus follow the
// pointer, and take a click, only once they have seen it move: a few motion events, or
// further than a drag from where they opened. A click with no move before it, as no hand
// makes, does nothing there; Qt 6.4 took it.)
inline QString chooseFromMenuBar(Session& s, QMenu* menu, QAction* item)
{
    QMenuBar* bar = s.window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 2000))
        return QStringLiteral("menu %1 did not open").arg(menu->objectName());
    const QPoint at = menu->actionGeometry(item).center();
    const int steps = 8;
    for (int step = 0; step <= steps; ++step)
        QTest::mouseMove(menu, QPoint(at.x(), 1 + (at.y() - 1) * step / steps));
    if (!QTest::qWaitFor([&] { return menu->activeAction() == item; }, 2000))
        return QStringLiteral("%1 is not active under the pointer").arg(item->objectName());
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    if (!QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000))
        return QStringLiteral("menu %1 stayed open").arg(menu->objectName());
    return {};
}

// Does `open`, a gesture that opens a pop-up menu (and may wait in its exec()), hands the
// open menu to `inspect`, then closes it unless `inspect` chose an item there. Empty when
// the menu opened and closed again, else what went wrong: a test checks it, the model test
// reports it as a divergence.
[[nodiscard]] inline QString withPopup(const std::function<void()>& open,
                                       const std::function<void(QMenu*)>& inspect)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        opened = true;
        inspect(menu);
        if (menu->isVisible())
            menu->close();
    });
    poll.start();
    open();
    const bool closed =
        QTest::qWaitFor([&] { return opened && !QApplication::activePopupWidget(); }, 2000);
    poll.stop();
    if (!opened)
        return QStringLiteral("the pop-up menu did not open");
    if (!closed)
        return QStringLiteral("the pop-up menu stayed open");
    return {};
}

// The pop-up as the user opens it: the right button released over the list at `at`.
[[nodiscard]] inline QString withListPopup(Session& s, const std::function<void(QMenu*)>& inspect,
                                           QPoint at = QPoint(20, 10))
{
    return withPopup(
        [&] { QTest::mouseClick(s.txtScratchPad->viewport(), Qt::RightButton, {}, at); }, inspect);
}

} // namespace orvex::test
