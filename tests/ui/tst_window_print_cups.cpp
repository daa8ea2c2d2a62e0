// File > Print List in the real window, on the CUPS test printer: the list's selection, or
// the whole list when nothing is selected. A process of its own: the print system is
// asked for its server once per process, and other tests point it at none.
#include "session.h"
#include "printing_test.h"

#include <QMenuBar>

using namespace orvex::test;
using namespace printing_test;

class TstWindowPrintCups : public QObject {
    Q_OBJECT
    CaptureQueue m_queue;

private slots:
    void initTestCase()
    {
        if (!m_queue.ready())
            QSKIP("needs the CUPS test printer: run bash scripts/test, or start "
                  "scripts/cups-test-printer.sh and set ORVEX_PRINT_CAPTURE_DIR");
    }

    // Rows: what is selected (from, to; empty for nothing) and the lines printed.
    void printListFromTheFileMenu_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("no selection: the whole list")
            << "" << ""
            << QStringList{"1 Kilometers = 1,000 Meters", "2 Miles = 3.218688 Kilometers",
                           "3 Miles = 15,840 Feet"};
        QTest::newRow("selection across a line break")
            << "2 Miles" << "3 Miles" << QStringList{"2 Miles = 3.218688 Kilometers", "3 Miles"};
        QTest::newRow("selection within one line")
            << "3.218688" << "3.218688 Kilometers" << QStringList{"3.218688 Kilometers"};
    }
    void printListFromTheFileMenu()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, printed);
        Session s;
        QVERIFY(s.ready());
        // Three conversions, added by hand in this order.
        clickItem(s.listCategory, "Length");
        QTest::mouseClick(s.chkAA, Qt::LeftButton);
        const struct {
            const char *from, *to, *value;
        } steps[] = {{"Kilometers", "Meters", "1"}, {"Miles", "Kilometers", "2"}, {"Miles", "Feet", "3"}};
        for (const auto& step : steps) {
            typeAndConvert(s, step.from, step.to, step.value);
            QTest::mouseClick(s.cmdAddToList, Qt::LeftButton);
        }
        QCOMPARE(s.txtScratchPad->document()->blockCount(), 4); // three entries and the empty last line
        if (!from.isEmpty())
            selectText(*s.txtScratchPad, from, to);

        const QStringList before = m_queue.jobs();
        ModalCatcher catcher;
        QMenuBar* bar = s.window.menuBar();
        auto* mnuFile = s.find<QMenu>("mnuFile");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(mnuFile->menuAction()).center());
        QTRY_VERIFY(mnuFile->isVisible());
        auto* mnuPrintList = s.find<QAction>("mnuPrintList");
        QTest::mouseClick(mnuFile, Qt::LeftButton, {}, mnuFile->actionGeometry(mnuPrintList).center());
        QTRY_VERIFY(!mnuFile->isVisible());

        const QStringList fresh = m_queue.newJobs(before, 1);
        QCOMPARE(catcher.boxes.size(), 0);
        QCOMPARE(fresh.size(), 1);
        QCOMPARE(printedLines(m_queue.path(fresh[0])), printed);
    }
};

QTEST_MAIN(TstWindowPrintCups)
#include "tst_window_print_cups.moc"
