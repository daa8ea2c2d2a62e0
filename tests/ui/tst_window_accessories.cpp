// The window's accessories in the real window: printing the list from it, the About box
// and the calculator button.
#include "tests/ui/session.h"
#include "tests/ui/standin_calculator.h"

#include <QDialog>
#include <QTemporaryDir>

using namespace orvex::test;

namespace {

// Rows: the control that has the focus when the key is pressed.
void addFocusRows()
{
    QTest::addColumn<QString>("focus");
    for (const char* focus :
         {"txtValue", "txtResult", "listCategory", "listFrom", "listTo", "txtScratchPad", "chkAA"})
        QTest::newRow(focus) << focus;
}

} // namespace

class TstWindowAccessories : public QObject {
    Q_OBJECT

private slots:
    void printWithNoPrinterTellsTheUser()
    {
        // libcups pointed at no server: no printer at all. The tests' own server, where
        // one is set, is set again afterwards.
        const QByteArray server = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        typeAndConvert(s, "Kilometers", "Meters", "1");
        ModalCatcher catcher;
        QTest::mouseClick(s.window.findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
        QTRY_COMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.value(0).text, QString("No printer is available."));
        // The window goes on working.
        typeAndConvert(s, "Miles", "Kilometers", "2");
        QCOMPARE(s.txtResult->text(), QString("3.218688"));
        if (server.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", server);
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

    // The access keys of the window, wherever the focus is: Alt+O is Convert's, Alt+A the
    // About command's.
    void altOConverts_data() { addFocusRows(); }
    void altOConverts()
    {
        QFETCH(QString, focus);
        Session s;
        QVERIFY(s.ready());
        prepare(s, "Length", "Kilometers", "Meters", "2");
        QWidget* target = s.find<QWidget>(qPrintable(focus));
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(s.txtResult->text(),
                     QString("2,000")); // the button shows itself pressed first
        QCOMPARE(s.txtScratchPad->toPlainText(), QString("2 Kilometers  =  2,000 Meters\n"));
        QCOMPARE(s.listFrom->selectedItems().first()->text(), QString("Kilometers"));
        QCOMPARE(s.listTo->selectedItems().first()->text(), QString("Meters"));
    }

    void altAOpensTheAboutBox_data() { addFocusRows(); }
    void altAOpensTheAboutBox()
    {
        QFETCH(QString, focus);
        Session s;
        QVERIFY(s.ready());
        clickItem(s.listCategory, "Length");
        QWidget* target = s.find<QWidget>(qPrintable(focus));
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_A, Qt::AltModifier);
        auto* box = s.window.findChild<QDialog*>("frmAbout");
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), box);
        QTest::mouseClick(box->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!box->isVisible());
        QCOMPARE(s.listCategory->selectedItems().first()->text(), QString("Length"));
    }

    // Windows starts its calculator by path, not from PATH: tst_calculator_windows.
#ifndef Q_OS_WIN
    void calculatorButtonStartsOneCalculatorAClick()
    {
        QTemporaryDir dir;
        addStandInCalculator(dir, "xcalc");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", dir.path().toUtf8());

        Session s;
        QVERIFY(s.ready());
        auto* cmdRunCalc = s.window.findChild<QPushButton*>("cmdRunCalc");
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(cmdRunCalc, Qt::LeftButton);
        QTRY_COMPARE(standInStarts(dir).size(), 3);
        qputenv("PATH", path);
    }
#endif
};

QTEST_MAIN(TstWindowAccessories)
#include "tst_window_accessories.moc"
