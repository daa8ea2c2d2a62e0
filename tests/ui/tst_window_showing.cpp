// What the window shows of its lists and its result, and the room it keeps for its
// controls: unit lists at their top after every refill, the result from its first
// character, and a window never smaller than the controls' client area.
#include "tests/ui/session.h"

#include <QMenuBar>
#include <QScrollBar>

using namespace orvex::test;

namespace {

// Both scroll bars of `list` at their end, as a user leaves them after looking far down
// and to the right.
void scrollToTheEnd(QListWidget* list)
{
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
}

QString where(const QListWidget* list)
{
    return QString("%1: vertical %2 of %3..%4, horizontal %5 of %6..%7, first item at %8,%9")
        .arg(list->objectName())
        .arg(list->verticalScrollBar()->value())
        .arg(list->verticalScrollBar()->minimum())
        .arg(list->verticalScrollBar()->maximum())
        .arg(list->horizontalScrollBar()->value())
        .arg(list->horizontalScrollBar()->minimum())
        .arg(list->horizontalScrollBar()->maximum())
        .arg(list->visualItemRect(list->item(0)).x())
        .arg(list->visualItemRect(list->item(0)).y());
}

} // namespace

class TstWindowShowing : public QObject {
    Q_OBJECT

private slots:
    void unitListsStartAtTheTop_data();
    void unitListsStartAtTheTop();
    void resultShowsItsStart_data();
    void resultShowsItsStart();
    void windowNeverSmallerThanItsControls();
};

void TstWindowShowing::unitListsStartAtTheTop_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("chosen"); // clicked in the target list, far down
    QTest::addColumn<QString>("after");
    QTest::newRow("Length, Yards chosen, then Luminance") << "Length"
                                                          << "Yards"
                                                          << "Luminance";
    QTest::newRow("Volume, its last unit chosen, then Area") << "Volume"
                                                             << ""
                                                             << "Area";
    QTest::newRow("Speed scrolled to its end, then Speed again") << "Speed"
                                                                 << ""
                                                                 << "Speed";
    QTest::newRow("Energy scrolled to its end, then Weight") << "Energy"
                                                             << ""
                                                             << "Weight";
}

// Both lists hold the same units in the same order, and show them alike: from the first.
void TstWindowShowing::unitListsStartAtTheTop()
{
    QFETCH(QString, before);
    QFETCH(QString, chosen);
    QFETCH(QString, after);
    Session s;
    QVERIFY(s.ready());
    clickItem(s.listCategory, before);
    clickItem(s.listTo, chosen.isEmpty() ? s.listTo->item(s.listTo->count() - 1)->text() : chosen);
    for (QListWidget* list : {s.listFrom, s.listTo})
        scrollToTheEnd(list);
    QVERIFY(s.listTo->verticalScrollBar()->value() > 0); // the list really was scrolled
    if (after == before) // the same category again: the list item itself, by keyboard
        s.listCategory->setCurrentRow(s.listCategory->currentRow() == 0 ? 1 : 0);
    clickItem(s.listCategory, after);
    QCoreApplication::processEvents(); // the lists lay their items out
    for (QListWidget* list : {s.listFrom, s.listTo}) {
        QVERIFY2(list->verticalScrollBar()->value() == list->verticalScrollBar()->minimum()
                     && list->horizontalScrollBar()->value()
                         == list->horizontalScrollBar()->minimum(),
                 qPrintable(where(list)));
        QCOMPARE(list->visualItemRect(list->item(0)).topLeft(), QPoint(0, 0));
    }
}

void TstWindowShowing::resultShowsItsStart_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("cursorAtEndBefore"); // the user looked at the end of a result first
    const QString inches = "1,481,481,469,481,480,000,000,000,000";
    QTest::newRow("27 digits of feet in inches") << "123456789123456789123456789"
                                                 << "Feet"
                                                 << "Inches" << inches << false;
    QTest::newRow("the same after looking at the end of the last result")
        << "123456789123456789123456789"
        << "Feet"
        << "Inches" << inches << true;
    QTest::newRow("27 digits below zero, the sign in view") << "-123456789123456789123456789"
                                                            << "Feet"
                                                            << "Inches"
                                                            << "-" + inches << false;
    QTest::newRow("a short result") << "1"
                                    << "Kilometers"
                                    << "Meters"
                                    << "1,000" << true;
}

void TstWindowShowing::resultShowsItsStart()
{
    QFETCH(QString, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    QFETCH(bool, cursorAtEndBefore);
    Session s;
    QVERIFY(s.ready());
    clickItem(s.listCategory, "Length");
    if (cursorAtEndBefore) {
        typeAndConvert(s, from, to, value);
        QTest::mouseClick(s.txtResult, Qt::LeftButton);
        QTest::keyClick(s.txtResult, Qt::Key_End);
    }
    typeAndConvert(s, from, to, value);
    QCOMPARE(s.txtResult->text(), expected);
    QCOMPARE(s.txtResult->cursorPosition(), 0);
    // The first character stands at the box's left edge, inside it, as the box is drawn.
    s.txtResult->grab();
    const QRect start = s.txtResult->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(s.txtResult->rect().contains(start.center()) && start.x() < s.txtResult->width() / 4,
             qPrintable(QString("the start of the text is drawn at x = %1 in a box %2 wide")
                            .arg(start.x())
                            .arg(s.txtResult->width())));
}

// Made smaller than its controls, by the frame or the program, the window keeps the whole
// client area below its menu bar.
void TstWindowShowing::windowNeverSmallerThanItsControls()
{
    Session s;
    QVERIFY(s.ready());
    const QSize client(655, 425);
    for (const QSize asked : {QSize(100, 100), QSize(0, 0), QSize(700, 200), QSize(300, 600)}) {
        s.window.resize(asked);
        QCoreApplication::processEvents();
        const QString what = QString("asked %1x%2, got %3x%4, the client area %5x%6")
                                 .arg(asked.width())
                                 .arg(asked.height())
                                 .arg(s.window.width())
                                 .arg(s.window.height())
                                 .arg(s.window.centralWidget()->width())
                                 .arg(s.window.centralWidget()->height());
        QVERIFY2(s.window.centralWidget()->width() >= client.width()
                     && s.window.centralWidget()->height() >= client.height(),
                 qPrintable(what));
        QVERIFY2(s.window.minimumSize().width() >= client.width()
                     && s.window.minimumSize().height()
                         >= client.height() + s.window.menuBar()->height(),
                 qPrintable(what));
    }
}

QTEST_MAIN(TstWindowShowing)
#include "tst_window_showing.moc"
