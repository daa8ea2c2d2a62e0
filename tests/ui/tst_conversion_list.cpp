// The conversion list in the real window: automatic and manual entries and the pop-up copy.
#include "tests/ui/session.h"

#include "ui/conversionlist.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>

using namespace orvex::test;

namespace {

// The exact text listText() gives for one entry, ending in CR LF. Expected lists are sums of
// these, top line first: kC + kB + kA means the newest entry stands at the top.
const QString kA = "1 Kilometers  =  1,000 Meters\r\n";
const QString kB = "2 Miles  =  3.218688 Kilometers\r\n";
const QString kC = "3 Miles  =  15,840 Feet\r\n";

// Makes the three conversions in the order A, B, C, so C is the newest. Every unit here is a
// length, so the caller selects the Length category first.
void convertABC(Session& s, bool addByHand)
{
    const struct {
        const char* from;
        const char* to;
        const char* value;
    } steps[] = {
        {"Kilometers", "Meters", "1"}, {"Miles", "Kilometers", "2"}, {"Miles", "Feet", "3"}};
    for (const auto& step : steps) {
        // The click on the button must follow its own conversion: an entry is made from what the
        // boxes hold at that moment, and the next step overwrites them.
        typeAndConvert(s, step.from, step.to, step.value);
        if (addByHand)
            QTest::mouseClick(s.cmdAddToList, Qt::LeftButton);
    }
}

// listText() belongs to ConversionList, hence the cast. It gives null for a widget of another
// class, and the callers use the result unchecked.
orvex::ConversionList* list(Session& s)
{
    return qobject_cast<orvex::ConversionList*>(s.txtScratchPad);
}

} // namespace

// Each test opens its own Session, so entries, caret and the state of chkAA start afresh and the
// tests can run in any order.
class TstConversionList : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The clipboard outlives a
    // Session, so text left by an earlier test could otherwise pass for a fresh copy.
    void init() { QApplication::clipboard()->clear(); }

    void automaticEntriesGoToTheTop()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        convertABC(s, false);
        QCOMPARE(list(s)->listText(), kC + kB + kA);
        // One entry a line on the screen, no blank lines between.
        QCOMPARE(s.txtScratchPad->document()->blockCount(),
                 4); // three entries and the empty last line
        // A block's text has no line break, so the two characters CR LF are cut from the constant
        // before comparing.
        QCOMPARE(s.txtScratchPad->document()->findBlockByNumber(0).text(), QString(kC).chopped(2));
    }

    // The caret, never placed by the user, stands at the newest entry: the list, taking the
    // focus, shows it there and a screen reader reads it (not the empty line after the last).
    void caretStandsAtTheNewestEntry_data()
    {
        QTest::addColumn<bool>("addByHand");
        QTest::newRow("automatic entries, the newest at the top") << false;
        QTest::newRow("entries added by hand, the newest at the bottom") << true;
    }
    void caretStandsAtTheNewestEntry()
    {
        QFETCH(bool, addByHand);
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        convertABC(s, addByHand);
        const QTextCursor caret = s.txtScratchPad->textCursor();
        QCOMPARE(caret.block().text(), QString(kC).chopped(2));
        // Being in the right line is not enough: the caret must stand before its first character,
        // with nothing selected.
        QCOMPARE(caret.positionInBlock(), 0);
        QVERIFY(!caret.hasSelection());
    }

    // A caret the user placed stays with its text when an entry comes before it.
    void caretPlacedByTheUserStaysWithItsText()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        convertABC(s, false); // C, B, A from the top
        s.txtScratchPad->setFocus();
        // Ctrl+Home goes to the start of C, Down to the start of B, and three steps right to
        // column 3, between "2 M" and "iles".
        QTest::keyClick(s.txtScratchPad, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(s.txtScratchPad, Qt::Key_Down);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(s.txtScratchPad, Qt::Key_Right);
        // The new entry goes in above C, so B moves from the second line to the third. A caret
        // kept by line number would now be in C.
        typeAndConvert(s, "Kilometers", "Meters", "4");
        const QTextCursor caret = s.txtScratchPad->textCursor();
        QCOMPARE(caret.block().text(), QString(kB).chopped(2));
        QCOMPARE(caret.positionInBlock(), 3);
    }

    void manualEntriesGoToTheBottom()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        // chkAA starts ticked, which adds entries automatically. This click unticks it, so that
        // conversions add nothing themselves and the button becomes usable.
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        QVERIFY(s.cmdAddToList->isEnabled());
        convertABC(s, true);
        QCOMPARE(list(s)->listText(), kA + kB + kC);
    }

    // The list grows as A, then A B, then C A B: the manual entry goes below what is there and the
    // next automatic one above it all.
    void autoAndManualEntriesMix()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        typeAndConvert(s, "Kilometers", "Meters", "1"); // automatic
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        typeAndConvert(s, "Miles", "Kilometers", "2");
        QTest::mouseClick(s.cmdAddToList, Qt::LeftButton); // manual
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        typeAndConvert(s, "Miles", "Feet", "3"); // automatic
        QCOMPARE(list(s)->listText(), kC + kA + kB);
    }

    void manualEntryTakesTheTextsOfTheMoment()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        typeAndConvert(s, "Kilometers", "Meters", "1");
        // The result box still shows 1,000 from converting 1. The entry pairs it with the new 15,
        // which shows that the texts are read at the click and nothing is converted again.
        QTest::keyClicks(s.txtValue, "5"); // changed after the conversion: "15"
        QTest::mouseClick(s.cmdAddToList, Qt::LeftButton);
        QCOMPARE(list(s)->listText(), QString("15 Kilometers  =  1,000 Meters\r\n"));
    }

    void addWithAnEmptyBoxAddsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("result emptied by a category change") << "category";
        QTest::newRow("result emptied by a failed conversion") << "failure";
        QTest::newRow("value box emptied by the user") << "value";
    }
    // Automatic entries are off from the start, so the list is still empty before the last click
    // and any text in it would come from that click.
    void addWithAnEmptyBoxAddsNothing()
    {
        QFETCH(QString, how);
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        typeAndConvert(s, "Kilometers", "Meters", "1");
        if (how == "category") {
            clickItem(s.listCategory, "Weight");
        } else if (how == "failure") {
            // The catcher has to exist before the conversion, because the failure opens a message
            // box that would otherwise wait for a user.
            ModalCatcher catcher;
            typeAndConvert(s, "Kilometers", "Meters", "abc");
            QCOMPARE(catcher.boxes.size(), 1);
        } else {
            s.txtValue->clear();
        }
        QTest::mouseClick(s.cmdAddToList, Qt::LeftButton);
        QCOMPARE(list(s)->listText(), QString());
    }

    void failedConversionAddsNoEntry()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        typeAndConvert(s, "Kilometers", "Meters", "1");
        ModalCatcher catcher;
        // Well formed as a number, but beyond the range of a double, which ends near 1.8e308.
        // Automatic adding is still on, so only the failure keeps the entry out.
        typeAndConvert(s, "Kilometers", "Meters", "1e400");
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(list(s)->listText(), kA);
    }

    void userNotesStayBesideTheEntries()
    {
        Session s;
        QVERIFY(s.ready());
        s.txtScratchPad->setFocus();
        QTest::keyClicks(s.txtScratchPad, "my note");
        // Return ends the note's line, so the note reads back with its own CR LF below the entry
        // added at the top.
        QTest::keyClick(s.txtScratchPad, Qt::Key_Return);
        clickItem(s.listCategory, "Length");
        typeAndConvert(s, "Kilometers", "Meters", "1");
        QCOMPARE(list(s)->listText(), kA + "my note\r\n");
    }

    void popupCopyIsDisabledWithoutSelection()
    {
        Session s;
        QVERIFY(s.ready());
        s.txtScratchPad->setPlainText("1 Kilometers  =  1,000 Meters\n");
        // A failed check inside the lambda leaves only the lambda. The returned text is compared
        // as well, and is empty when the pop-up was handled without trouble.
        const QString trouble = withListPopup(s, [](QMenu* menu) {
            QCOMPARE(menu->objectName(), QString("mnuMCopy"));
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().first()->text(), QString("&Copy"));
            QVERIFY(!menu->actions().first()->isEnabled());
        });
        QCOMPARE(trouble, QString());
    }

    void popupCopyPutsTheSelectionWithCrLf()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        convertABC(s, false);
        // Select the first two lines as a user would: from the start, two lines down.
        s.txtScratchPad->setFocus();
        QTest::keyClick(s.txtScratchPad, Qt::Key_Home, Qt::ControlModifier);
        // Two lines down from the start of C is the start of A, so the selection takes in the line
        // ends of both C and B.
        QTest::keyClick(s.txtScratchPad, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(s.txtScratchPad, Qt::Key_Down, Qt::ShiftModifier);
        const QString trouble = withListPopup(s, [](QMenu* menu) {
            QAction* copy = menu->actions().first();
            QVERIFY(copy->isEnabled());
            copy->trigger();
        });
        QCOMPARE(trouble, QString());
        QCOMPARE(QApplication::clipboard()->text(), kC + kB);
    }

    void popupOpensFromTheKeyboard()
    {
        Session s;
        QVERIFY(s.ready());
        s.txtScratchPad->setPlainText("1 Kilometers  =  1,000 Meters\n");
        s.txtScratchPad->selectAll();
        // What the Menu key or Shift+F10 sends to the focused list.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  s.txtScratchPad->mapToGlobal(QPoint(5, 5)));
        // withPopup takes two functions, one that opens the menu and one that looks at it. With
        // all the text selected, Copy must be enabled, as it is for a mouse selection.
        QCOMPARE(withPopup([&] { QApplication::sendEvent(s.txtScratchPad, &menuKey); },
                           [](QMenu* menu) { QVERIFY(menu->actions().first()->isEnabled()); }),
                 QString());
    }

    // The pop-up's top left corner stands where the right button was released, wherever
    // over the list that is (the place given as a share of the list's width and height).
    void popupOpensAtTheMousePosition_data()
    {
        QTest::addColumn<QPointF>("share");
        QTest::newRow("near the top left corner") << QPointF(0.01, 0.02);
        QTest::newRow("middle") << QPointF(0.5, 0.5);
        QTest::newRow("near the bottom right corner") << QPointF(0.97, 0.96);
        QTest::newRow("right edge, half way down") << QPointF(0.99, 0.5);
    }
    void popupOpensAtTheMousePosition()
    {
        QFETCH(QPointF, share);
        Session s;
        QVERIFY(s.ready());
        s.txtScratchPad->setPlainText("1 Kilometers  =  1,000 Meters\n");
        QWidget* viewport = s.txtScratchPad->viewport();
        // Scaling by width - 1 and height - 1 keeps the point inside the viewport: with a width of
        // 301, a share of 0.97 gives x = 291.
        const QPoint at(qRound(share.x() * (viewport->width() - 1)),
                        qRound(share.y() * (viewport->height() - 1)));
        QPoint shownAt;
        const auto whereShown = [&](QMenu* menu) { shownAt = menu->pos(); };
        QCOMPARE(withListPopup(s, whereShown, at), QString());
        // The point is in viewport coordinates while a pop-up's pos() is in screen coordinates, so
        // it is mapped before comparing.
        QCOMPARE(shownAt, viewport->mapToGlobal(at));
    }

    void popupOpensOnlyForTheRightButton()
    {
        Session s;
        QVERIFY(s.ready());
        QTest::mouseClick(s.txtScratchPad->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseClick(s.txtScratchPad->viewport(), Qt::MiddleButton, {}, QPoint(20, 10));
        // Gives the event loop time to open a pop-up that was only queued; checked at once, its
        // absence would prove little.
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
    }
};

QTEST_MAIN(TstConversionList)
#include "tst_conversion_list.moc"
