// Whatever a user types, pastes or clicks, the window reports a failed value the one way
// it should, keeps everything else as it was, and goes on working.
#include "tests/ui/session.h"

#include "ui/conversionlist.h"
#include "ui/printing/listprinter.h"

#include <QClipboard>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>

using namespace orvex::test;

namespace {

orvex::ConversionList* list(Session& s)
{
    return qobject_cast<orvex::ConversionList*>(s.txtScratchPad);
}

// A converted value, an entry in the list, all selections made: the state a failure
// must leave untouched.
void settle(Session& s)
{
    prepare(s, "Length", "Kilometers", "Meters", "1");
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
    QCOMPARE(s.txtResult->text(), QString("1,000"));
}

struct Snapshot {
    QString value, from, to, category, list;
    bool convertEnabled;

    explicit Snapshot(Session& s)
        : value(s.txtValue->text()),
          from(s.listFrom->currentItem()->text()),
          to(s.listTo->currentItem()->text()),
          category(s.listCategory->currentItem()->text()),
          list(qobject_cast<orvex::ConversionList*>(s.txtScratchPad)->listText()),
          convertEnabled(s.cmdConvert->isEnabled())
    {
    }
    bool operator==(const Snapshot&) const = default;
};

// 100,000 entries in the list, then an automatic entry at the top and a manual one at the
// bottom. Returns the list's text as it must then read.
QString fillHundredThousandEntries(Session& s)
{
    QString many;
    for (int i = 0; i < 100000; ++i)
        many += QString("%1 Meters  =  %1 Meters\n").arg(i);
    s.txtScratchPad->setPlainText(many);

    settle(s); // an automatic entry at the top
    QTest::mouseClick(s.chkAA, Qt::LeftButton);
    QTest::mouseClick(s.cmdAddToList, Qt::LeftButton); // a manual one at the bottom
    const QString entry = "1 Kilometers  =  1,000 Meters\r\n";
    return entry + many.replace("\n", "\r\n") + entry;
}

void paste(Session& s, const QString& text)
{
    QApplication::clipboard()->setText(text);
    s.txtValue->setFocus();
    QTest::keyClick(s.txtValue, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TstHostile : public QObject {
    Q_OBJECT

private slots:
    void hostileValuesFailWithTheMessage_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("control character") << QString("12\x01");
        QTest::newRow("escape sequence") << QString("\x1b[2J5");
        QTest::newRow("NUL inside") << QString::fromUtf16(u"1\u00002", 3);
        QTest::newRow("right-to-left mark") << QString::fromUtf16(u"\u200F123");
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf16(u"\u0661\u0662\u0663");
        QTest::newRow("Devanagari digits") << QString::fromUtf16(u"\u0967\u0968");
        QTest::newRow("full-width digits") << QString::fromUtf16(u"\uFF11\uFF12");
        QTest::newRow("two numbers on two lines") << QString("12\n34");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "1";
        QTest::newRow("lone low surrogate after the digits") << "12" + QString(QChar(0xDC00));
        QTest::newRow("two high surrogates") << "1" + QString(2, QChar(0xD83D)) + "2";
        QTest::newRow("the longest value the box holds, all nines") << QString(32767, QChar('9'));
    }
    void hostileValuesFailWithTheMessage()
    {
        QFETCH(QString, value);
        Session s;
        QVERIFY(s.ready());
        settle(s);
        paste(s, value);
        QCOMPARE(s.txtValue->text(), value);
        const Snapshot before(s);

        ModalCatcher catcher;
        QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.value(0).text, QString("   Please enter a valid value to convert."));
        QCOMPARE(s.txtResult->text(), QString());
        QVERIFY(Snapshot(s) == before);

        // Still usable: a good value converts.
        paste(s, "2");
        QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
        QCOMPARE(s.txtResult->text(), QString("2,000"));
    }

    // More than the value box holds: refused at once, nothing changes.
    void pastedMegabytesAreRefused()
    {
        Session s;
        QVERIFY(s.ready());
        settle(s);
        const Snapshot before(s);
        ModalCatcher catcher;
        paste(s, QString(4 * 1024 * 1024, QChar('7')));
        QTRY_COMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.value(0).text, QString("   Please enter a valid value to convert."));
        QVERIFY(Snapshot(s) == before);
        QCOMPARE(s.txtResult->text(), QString("1,000"));
    }

    // A list of 100,000 entries takes a new one at the top and at the bottom.
    void aHundredThousandEntriesTakeNewOnes()
    {
        Session s;
        QVERIFY(s.ready());
        const QString expected = fillHundredThousandEntries(s);
        QCOMPARE(list(s)->listText(), expected);
    }

    // Copy all of it through the pop-up menu.
    void aHundredThousandEntriesCopy()
    {
        Session s;
        QVERIFY(s.ready());
        fillHundredThousandEntries(s);
        s.txtScratchPad->selectAll();
        QCOMPARE(withListPopup(s, [](QMenu* menu) { menu->actions().first()->trigger(); }),
                 QString());
        QTRY_COMPARE(QApplication::clipboard()->text().size(), list(s)->listText().size());
    }

    // Print it into a PDF file: every page comes out.
    void aHundredThousandEntriesPrint()
    {
        Session s;
        QVERIFY(s.ready());
        fillHundredThousandEntries(s);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("list.pdf"));
        s.txtScratchPad->moveCursor(QTextCursor::Start); // no selection: the whole list
        QVERIFY(orvex::printPlainText(list(s)->textToPrint(), printer));
        QVERIFY(QFileInfo(dir.filePath("list.pdf")).size() > 100000);
    }

    void aHundredThousandEntriesErase()
    {
        Session s;
        QVERIFY(s.ready());
        fillHundredThousandEntries(s);
        QTest::mouseClick(s.window.findChild<QPushButton*>("cmdErase"), Qt::LeftButton);
        QCOMPARE(list(s)->listText(), QString());
    }

    void rapidClicksChangeNothingTheyShouldNot()
    {
        Session s;
        QVERIFY(s.ready());
        settle(s);
        for (int i = 0; i < 50; ++i)
            QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
        QCOMPARE(s.txtResult->text(), QString("1,000"));
        QCOMPARE(list(s)->listText(), QString("1 Kilometers  =  1,000 Meters\r\n").repeated(51));

        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(s.chkAA, Qt::LeftButton); // an even number: back to checked
        QVERIFY(s.chkAA->isChecked());
        QVERIFY(!s.cmdAddToList->isEnabled());

        const Snapshot before(s);
        for (int i = 0; i < 20; ++i)
            clickItem(s.listCategory, "Length"); // the same category again
        QVERIFY(Snapshot(s) == before);

        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(s.window.findChild<QPushButton*>("cmdErase"), Qt::LeftButton);
        QCOMPARE(list(s)->listText(), QString());
        QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
        QCOMPARE(s.txtResult->text(), QString("1,000"));
    }
};

QTEST_MAIN(TstHostile)
#include "tst_hostile.moc"
