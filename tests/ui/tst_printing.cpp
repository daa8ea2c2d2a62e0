// Printing the conversion list into a PDF file: the selection only, or the
// whole list, read back with pdftotext; and "no printer" reported through the
// printing module. The same on a real CUPS printer is tst_printing_cups.
#include "tests/ui/modalcatcher.h"
#include "tests/ui/printing_test.h"
#include "ui/conversionlist.h"
#include "ui/printing/listprinter.h"
#include "ui/printing/listprinting.h"
#include "ui/printmodule.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace orvex::test;

namespace {

bool printToPdfFile(const QString& text, const QString& path)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return orvex::printPlainText(text, printer);
}

} // namespace

class TstPrinting : public QObject {
    Q_OBJECT
    orvex::ConversionList list_; // the window's list, txtScratchPad
    QWidget window_;

private slots:
    void init() { list_.setPlainText(kList); }

    void textToPrint_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("printed");
        QTest::newRow("no selection: the whole list") << ""
                                                      << "" << kList;
        QTest::newRow("one whole line selected") << "2 Feet"
                                                 << "24 Inches"
                                                 << "2 Feet  =  24 Inches";
        QTest::newRow("selection across a line break") << "1,000 Meters"
                                                       << "2 Feet"
                                                       << "1,000 Meters\r\n2 Feet";
        QTest::newRow("selection within one line") << "Miles"
                                                   << "4.828032"
                                                   << "Miles  =  4.828032";
    }
    void textToPrint()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, printed);
        if (!from.isEmpty())
            selectText(list_, from, to);
        QCOMPARE(list_.hasSelection(), !from.isEmpty());
        QCOMPARE(list_.textToPrint(), printed);
    }

    void printToPdfFile_data() { addPrintRows(); }
    void printToPdfFile()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, printed);
        if (!from.isEmpty())
            selectText(list_, from, to);
        QTemporaryDir dir;
        QVERIFY(::printToPdfFile(list_.textToPrint(), dir.filePath("list.pdf")));
        QCOMPARE(printedLines(dir.filePath("list.pdf")), printed);
    }

    void longListGoesOnToMorePages()
    {
        QString list;
        QStringList expected;
        for (int i = 1; i <= 150; ++i) {
            list += QString("%1 Feet  =  %2 Inches\r\n").arg(i).arg(12 * i);
            expected << QString("%1 Feet = %2 Inches").arg(i).arg(12 * i);
        }
        list_.setPlainText(list);
        QTemporaryDir dir;
        QVERIFY(::printToPdfFile(list_.textToPrint(), dir.filePath("long.pdf")));
        const int pages = pageCount(dir.filePath("long.pdf"));
        QVERIFY2(pages >= 2, qPrintable(QString("%1 page(s)").arg(pages)));
        QCOMPARE(printedLines(dir.filePath("long.pdf")), expected); // none lost, none twice
    }

    // CR LF, LF and a lone CR each end one printed line: the page is the same
    // as for one LF per line, no line lost, none blank between.
    void lineBreaksPrintOneLineEach_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF") << "1 Feet  =  12 Inches\r\n2 Feet  =  24 Inches\r\n";
        QTest::newRow("lone CR") << "1 Feet  =  12 Inches\r2 Feet  =  24 Inches\r";
        QTest::newRow("mixed, no break at the end")
            << "1 Feet  =  12 Inches\r\n2 Feet  =  24 Inches";
    }
    void lineBreaksPrintOneLineEach()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const auto page = [&dir](const QString& printed, const QString& name) {
            if (!::printToPdfFile(printed, dir.filePath(name)))
                return QByteArray("<not printed>");
            return run("pdftotext", {"-layout", dir.filePath(name), "-"});
        };
        const QByteArray expected = page("1 Feet  =  12 Inches\n2 Feet  =  24 Inches\n", "lf.pdf");
        QVERIFY2(expected.contains("12 Inches\n") && expected.contains("24 Inches"), expected);
        QCOMPARE(page(text, "row.pdf"), expected);
    }

    void moduleLoadsFromBesideTheProgram()
    {
        QString whyNot;
        orvex::ListPrinting* printing = orvex::printModule(&whyNot);
        QVERIFY2(printing, qPrintable(whyNot));
        QCOMPARE(orvex::printModule(nullptr), printing); // loaded once
    }

    void unwritableOutputFails()
    {
        QVERIFY(!::printToPdfFile(kList, "/nonexistent/folder/list.pdf"));
    }

    // Nothing but blanks to print: nothing is printed, and the box says whether the
    // list or the selection was blank. Rows: the list, what is selected (from, to; empty
    // for nothing) and the box's text.
    void nothingToPrintReported_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("box");
        const QString none, blanks = "  "; // the two before the first "="
        const QString emptyList = "There is nothing to print: the conversion list is empty.";
        QTest::newRow("empty list") << none << none << none << emptyList;
        QTest::newRow("list of blank lines") << QString(" \r\n\r\n") << none << none << emptyList;
        QTest::newRow("blanks selected")
            << kList << blanks << blanks
            << QString("There is nothing to print: the selection is blank.");
    }
    void nothingToPrintReported()
    {
        QFETCH(QString, list);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, box);
        list_.setPlainText(list);
        if (!from.isEmpty())
            selectText(list_, from, to);
        ModalCatcher catcher;
        orvex::printListText(list_.textToPrint(), list_.hasSelection(), list_.font(), &window_);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].title, "Dunmire Orvex");
        QCOMPARE(catcher.boxes[0].text, box);
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Information);
    }

    // Run as its own test, tst_printing_no_printer, with CUPS_SERVER
    // pointing at no server (so also while one runs).
    void noPrinterReported()
    {
        if (qEnvironmentVariable("CUPS_SERVER") != "/nonexistent/cups.sock")
            QSKIP("runs as tst_printing_no_printer, with CUPS_SERVER=/nonexistent/cups.sock");
        ModalCatcher catcher;
        orvex::printListText(list_.textToPrint(), list_.hasSelection(), list_.font(), &window_);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].title, "Dunmire Orvex");
        QCOMPARE(catcher.boxes[0].text, "No printer is available.");
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Warning);
    }
};

QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"
