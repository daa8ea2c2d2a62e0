// Printing the conversion list for real, on the default printer of the
// tests' own CUPS server (CUPS_SERVER): a queue whose backend keeps each
// job's PDF in ORVEX_PRINT_CAPTURE_DIR (scripts/cups-test-printer.sh sets it
// up; scripts/test starts it). The printed words are read back with
// pdftotext. The list prints through the printing module, loaded as the
// window loads it.
#include "tests/ui/modalcatcher.h"
#include "tests/ui/printing_test.h"
#include "tests/ui/session.h"
#include "ui/conversionlist.h"
#include "ui/printing/listprinter.h"
#include "ui/printing/printqueue.h"
#include "ui/printmodule.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextEdit>
#include <QtTest>

using namespace orvex::test;

class TstPrintingCups : public QObject {
    Q_OBJECT
    CaptureQueue queue_; // where the queue keeps each job
    orvex::ConversionList list_; // the window's list, txtScratchPad
    QWidget window_;

    // Prints the list as the window does: through the printing module.
    void print()
    {
        orvex::printListText(list_.textToPrint(), list_.hasSelection(), list_.font(), &window_);
    }

    // Runs a CUPS command (cupsdisable, cupsaccept, ...) on the default
    // queue; empty when it succeeded, else what went wrong.
    static QString onQueue(const QString& command)
    {
        const QByteArray out = run(command, {QPrinterInfo::defaultPrinter().printerName()});
        return out.startsWith('<') ? QString::fromUtf8(out) : QString();
    }

private slots:
    void initTestCase()
    {
        if (!queue_.ready())
            QSKIP("needs the CUPS test printer: run bash scripts/test, or start "
                  "scripts/cups-test-printer.sh and set CUPS_SERVER and ORVEX_PRINT_CAPTURE_DIR");
    }
    void init() { list_.setPlainText(kList); }

    void printListOnDefaultPrinter_data() { addPrintRows(); }
    void printListOnDefaultPrinter()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, printed);
        if (!from.isEmpty())
            selectText(list_, from, to);
        const QStringList before = queue_.jobs();
        ModalCatcher catcher;
        print();
        QCOMPARE(catcher.boxes.size(), 0);
        const QStringList fresh = queue_.newJobs(before, 1);
        QCOMPARE(fresh.size(), 1);
        QCOMPARE(printedLines(queue_.path(fresh[0])), printed);
    }

    // The window's Print button: the module is loaded on this first print.
    void windowPrintButton_data() { addPrintRows(); }
    void windowPrintButton()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, printed);
        orvex::test::Session s;
        QVERIFY(s.ready());
        s.txtScratchPad->setPlainText(kList);
        if (!from.isEmpty())
            selectText(*s.txtScratchPad, from, to);
        const QStringList before = queue_.jobs();
        ModalCatcher catcher;
        QTest::mouseClick(s.window.findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), 0);
        const QStringList fresh = queue_.newJobs(before, 1);
        QCOMPARE(fresh.size(), 1);
        QCOMPARE(printedLines(queue_.path(fresh[0])), printed);
    }

    // File > Print List in the real window, clicked through the menu bar, after three
    // conversions added by hand. Rows: what is selected (from, to; empty for nothing) and
    // the lines printed.
    void printListFromTheFileMenu_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("no selection: the whole list")
            << ""
            << ""
            << QStringList {"1 Kilometers = 1,000 Meters", "2 Miles = 3.218688 Kilometers",
                            "3 Miles = 15,840 Feet"};
        QTest::newRow("selection across a line break")
            << "2 Miles"
            << "3 Miles" << QStringList {"2 Miles = 3.218688 Kilometers", "3 Miles"};
        QTest::newRow("selection within one line")
            << "3.218688"
            << "3.218688 Kilometers" << QStringList {"3.218688 Kilometers"};
    }
    void printListFromTheFileMenu()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, printed);
        orvex::test::Session s;
        QVERIFY(s.ready());
        // Three conversions, added by hand in this order.
        orvex::test::clickItem(s.listCategory, "Length");
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        const struct {
            const char *from, *to, *value;
        } steps[] = {
            {"Kilometers", "Meters", "1"}, {"Miles", "Kilometers", "2"}, {"Miles", "Feet", "3"}};
        for (const auto& step : steps) {
            orvex::test::typeAndConvert(s, step.from, step.to, step.value);
            QTest::mouseClick(s.cmdAddToList, Qt::LeftButton);
        }
        QCOMPARE(s.txtScratchPad->document()->blockCount(),
                 4); // three entries and the empty last line
        if (!from.isEmpty())
            selectText(*s.txtScratchPad, from, to);

        const QStringList before = queue_.jobs();
        ModalCatcher catcher;
        QCOMPARE(orvex::test::chooseFromMenuBar(s, s.find<QMenu>("mnuFile"),
                                                s.find<QAction>("mnuPrintList")),
                 QString());

        const QStringList fresh = queue_.newJobs(before, 1);
        QCOMPARE(catcher.boxes.size(), 0);
        QCOMPARE(fresh.size(), 1);
        QCOMPARE(printedLines(queue_.path(fresh[0])), printed);
    }

    void emptyListPrintsNothing()
    {
        list_.clear();
        const QStringList before = queue_.jobs();
        ModalCatcher catcher;
        print();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].text, "There is nothing to print: the conversion list is empty.");
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Information);
        // The queue runs its jobs in order: once a later job is there, an
        // earlier one would be too.
        list_.setPlainText("4 Yards  =  3.6576 Meters\r\n");
        print();
        const QStringList fresh = queue_.newJobs(before, 1);
        QCOMPARE(fresh.size(), 1);
        QCOMPARE(printedLines(queue_.path(fresh[0])), QStringList {"4 Yards = 3.6576 Meters"});
    }

    void queueThatCannotPrintIsReported_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("restart");
        QTest::addColumn<QString>("message");
        QTest::newRow("queue stopped") << "cupsdisable"
                                       << "cupsenable"
                                       << "The printer %1 is stopped.";
        QTest::newRow("queue refusing jobs") << "cupsreject"
                                             << "cupsaccept"
                                             << "The printer %1 does not accept print jobs.";
    }
    void queueThatCannotPrintIsReported()
    {
        QFETCH(QString, stop);
        QFETCH(QString, restart);
        QFETCH(QString, message);
        QCOMPARE(onQueue(stop), QString());
        auto restore = qScopeGuard([&] { onQueue(restart); });
        ModalCatcher catcher;
        print();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].text, message.arg(QPrinterInfo::defaultPrinter().printerName()));
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Warning);
    }

    // A job handed to a queue that refuses it (its state changed after it
    // was asked): Qt itself says nothing, the print system does.
    void refusedJobIsReported()
    {
        QPrinter printer(QPrinterInfo::defaultPrinter());
        QCOMPARE(orvex::queueRefusal(printer.printerName()), QString());
        QCOMPARE(onQueue("cupsreject"), QString());
        auto restore = qScopeGuard([&] { onQueue("cupsaccept"); });
        QVERIFY(orvex::printPlainText(kList, printer));
        // The rest is the print system's own words, in the user's language.
        const QString refusal = orvex::lastJobRefusal();
        const QString prefix = "The print system refused the job. It said: ";
        QVERIFY2(refusal.startsWith(prefix) && refusal.contains(printer.printerName()),
                 qPrintable(refusal));
    }
};

QTEST_MAIN(TstPrintingCups)
#include "tst_printing_cups.moc"
