// The conversion list in the real window: automatic and manual entries, the pop-up copy,
// printing from the window, the About box and the calculator button.
#include "session.h"

#include "ui/conversionlist.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace orvex::test;

namespace {

void convert(Session& s, const QString& from, const QString& to, const QString& value)
{
    clickItem(s.listFrom, from);
    clickItem(s.listTo, to);
    s.txtValue->clear();
    QTest::keyClicks(s.txtValue, value);
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
}

const QString kA = "1 Kilometers  =  1,000 Meters\r\n";
const QString kB = "2 Miles  =  3.218688 Kilometers\r\n";
const QString kC = "3 Miles  =  15,840 Feet\r\n";

void convertABC(Session& s, bool addByHand)
{
    const struct {
        const char* from;
        const char* to;
        const char* value;
    } steps[] = {{"Kilometers", "Meters", "1"}, {"Miles", "Kilometers", "2"}, {"Miles", "Feet", "3"}};
    for (const auto& step : steps) {
        convert(s, step.from, step.to, step.value);
        if (addByHand)
            QTest::mouseClick(s.cmdAddToList, Qt::LeftButton);
    }
}

orvex::ConversionList* list(Session& s)
{
    return qobject_cast<orvex::ConversionList*>(s.txtScratchPad);
}

// Opens the pop-up as the user does, by releasing the right button over the list, and
// hands the open menu to `inspect` before closing it (or choosing an item there).
void withPopup(Session& s, const std::function<void(QMenu*)>& inspect)
{
    bool opened = false;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        opened = true;
        inspect(menu);
        if (menu->isVisible())
            menu->close();
    });
    QTest::mouseClick(s.txtScratchPad->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    QTRY_VERIFY(opened);
}

} // namespace

class TstConversionList : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::clipboard()->clear(); }

    void automaticEntriesGoToTheTop()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        convertABC(s, false);
        QCOMPARE(list(s)->listText(), kC + kB + kA);
        // One entry a line on the screen, no blank lines between.
        QCOMPARE(s.txtScratchPad->document()->blockCount(), 4); // three entries and the empty last line
        QCOMPARE(s.txtScratchPad->document()->findBlockByNumber(0).text(), QString(kC).chopped(2));
    }

    void manualEntriesGoToTheBottom()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        QVERIFY(s.cmdAddToList->isEnabled());
        convertABC(s, true);
        QCOMPARE(list(s)->listText(), kA + kB + kC);
    }

    void autoAndManualEntriesMix()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        convert(s, "Kilometers", "Meters", "1"); // automatic
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        convert(s, "Miles", "Kilometers", "2");
        QTest::mouseClick(s.cmdAddToList, Qt::LeftButton); // manual
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        convert(s, "Miles", "Feet", "3"); // automatic
        QCOMPARE(list(s)->listText(), kC + kA + kB);
    }

    void manualEntryTakesTheTextsOfTheMoment()
    {
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        convert(s, "Kilometers", "Meters", "1");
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
    void addWithAnEmptyBoxAddsNothing()
    {
        QFETCH(QString, how);
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        convert(s, "Kilometers", "Meters", "1");
        if (how == "category") {
            clickItem(s.listCategory, "Weight");
        } else if (how == "failure") {
            ModalCloser closer([](QWidget*) {});
            convert(s, "Kilometers", "Meters", "abc");
            QCOMPARE(closer.seen, 1);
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
        convert(s, "Kilometers", "Meters", "1");
        ModalCloser closer([](QWidget*) {});
        convert(s, "Kilometers", "Meters", "1e400");
        QCOMPARE(closer.seen, 1);
        QCOMPARE(list(s)->listText(), kA);
    }

    void userNotesStayBesideTheEntries()
    {
        Session s;
        QVERIFY(s.ready());
        s.txtScratchPad->setFocus();
        QTest::keyClicks(s.txtScratchPad, "my note");
        QTest::keyClick(s.txtScratchPad, Qt::Key_Return);
        clickItem(s.listCategory, "Length");
        convert(s, "Kilometers", "Meters", "1");
        QCOMPARE(list(s)->listText(), kA + "my note\r\n");
    }

    void popupCopyIsDisabledWithoutSelection()
    {
        Session s;
        QVERIFY(s.ready());
        s.txtScratchPad->setPlainText("1 Kilometers  =  1,000 Meters\n");
        withPopup(s, [](QMenu* menu) {
            QCOMPARE(menu->objectName(), QString("mnuMCopy"));
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().first()->text(), QString("&Copy"));
            QVERIFY(!menu->actions().first()->isEnabled());
        });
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
        QTest::keyClick(s.txtScratchPad, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(s.txtScratchPad, Qt::Key_Down, Qt::ShiftModifier);
        withPopup(s, [](QMenu* menu) {
            QAction* copy = menu->actions().first();
            QVERIFY(copy->isEnabled());
            copy->trigger();
        });
        QCOMPARE(QApplication::clipboard()->text(), kC + kB);
    }

    void popupOpensFromTheKeyboard()
    {
        Session s;
        QVERIFY(s.ready());
        s.txtScratchPad->setPlainText("1 Kilometers  =  1,000 Meters\n");
        s.txtScratchPad->selectAll();
        bool opened = false;
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            opened = true;
            QVERIFY(menu->actions().first()->isEnabled());
            menu->close();
        });
        // What the Menu key or Shift+F10 sends to the focused list.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), s.txtScratchPad->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(s.txtScratchPad, &menuKey);
        QTRY_VERIFY(opened);
    }

    void popupOpensOnlyForTheRightButton()
    {
        Session s;
        QVERIFY(s.ready());
        QTest::mouseClick(s.txtScratchPad->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseClick(s.txtScratchPad->viewport(), Qt::MiddleButton, {}, QPoint(20, 10));
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void printWithNoPrinterTellsTheUser()
    {
        // libcups pointed at no server: no printer at all.
        qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        convert(s, "Kilometers", "Meters", "1");
        BoxSeen seen;
        ModalCloser closer(record(seen));
        QTest::mouseClick(s.window.findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
        QTRY_COMPARE(closer.seen, 1);
        QCOMPARE(seen.text, QString("No printer is available."));
        // The window goes on working.
        convert(s, "Miles", "Kilometers", "2");
        QCOMPARE(s.txtResult->text(), QString("3.218688"));
        qunsetenv("CUPS_SERVER");
    }

    void aboutIsTheSameModalBoxEachTime()
    {
        Session s;
        QVERIFY(s.ready());
        QAction* about = s.window.findChild<QAction*>("mnuAbout");
        QDialog* first = nullptr;
        for (int opening = 0; opening < 2; ++opening) {
            about->trigger();
            auto* box = s.window.findChild<QDialog*>("frmAbout");
            QVERIFY(box);
            QTRY_VERIFY(box->isVisible());
            QVERIFY(box->isModal());
            QCOMPARE(QApplication::activeModalWidget(), box);
            if (!first)
                first = box;
            QCOMPARE(box, first);
            QTest::mouseClick(box->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            QVERIFY(!box->isVisible());
        }
    }

    void calculatorButtonStartsOneCalculatorAClick()
    {
        QTemporaryDir dir;
        QFile script(dir.filePath("xcalc"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho started >> \"" + dir.filePath("starts.log").toUtf8() + "\"\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", dir.path().toUtf8());

        Session s;
        QVERIFY(s.ready());
        auto* cmdRunCalc = s.window.findChild<QPushButton*>("cmdRunCalc");
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(cmdRunCalc, Qt::LeftButton);
        const auto starts = [&dir] {
            QFile log(dir.filePath("starts.log"));
            return log.open(QIODevice::ReadOnly) ? log.readAll().count("started") : 0;
        };
        QTRY_COMPARE(starts(), 3);
        qputenv("PATH", path);
    }
};

QTEST_MAIN(TstConversionList)
#include "tst_conversion_list.moc"
