// Copying the result and pasting the value, with the real (in-process) clipboard.
#include "tests/ui/session.h"

#include <QClipboard>
#include <QImage>
#include <QMimeData>

using namespace orvex::test;

// Drives a whole window with synthetic clicks and keys and checks what passes between its value
// box, its result box and the clipboard. Each slot ending in _data fills a table, and Qt Test runs
// the slot of the same name once per row. Every test opens its own Session and stops if ready()
// fails, so no widget state carries over. The clipboard does carry over from row to row, so each
// test puts its own content there before checking it.
class TstWindowClipboard : public QObject {
    Q_OBJECT

private slots:
    void ctrlCCopiesTheResultWhereverTheFocusIs_data();
    void ctrlCCopiesTheResultWhereverTheFocusIs();
    void ctrlVReplacesTheWholeValueWhereverTheFocusIs_data();
    void ctrlVReplacesTheWholeValueWhereverTheFocusIs();
    void buttonsCopyAndPaste();
    void copyOfAnEmptyResultLeavesEmptyText();
    void pasteKeepsEveryLine();
    void pasteOfAPictureEmptiesTheValue();
    void everyResultPastesBackAsTheNumberItShows_data();
    void everyResultPastesBackAsTheNumberItShows();
};

// The result is "1,000" and the value "1" is selected; Ctrl+C must copy the result.
void TstWindowClipboard::ctrlCCopiesTheResultWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("value box with its text selected") << "txtValue";
    QTest::newRow("result box") << "txtResult";
    QTest::newRow("conversion list with a selection") << "txtScratchPad";
    QTest::newRow("target list") << "listTo";
}

void TstWindowClipboard::ctrlCCopiesTheResultWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    Session s;
    QVERIFY(s.ready());
    prepare(s, "Length", "Kilometers", "Meters", "1");
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
    QCOMPARE(s.txtResult->text(), QString("1,000"));
    // The value and the list each hold a selection that the box's own Ctrl+C would copy. With the
    // focus there, only the window's copy yields "1,000".
    s.txtValue->selectAll();
    s.txtScratchPad->setPlainText("list text");
    s.txtScratchPad->selectAll();
    QWidget* target = s.find<QWidget>(qPrintable(focus));
    target->setFocus();
    // Focus may arrive only once events are processed, so this retries instead of checking once.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // A marker unlike the result: if Ctrl+C did nothing, "1,000" left over from the previous row
    // would otherwise pass.
    QApplication::clipboard()->setText("before");

    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("1,000"));
}

// The value is "123" with the caret inside it; Ctrl+V must replace all of it, and paste
// nothing into the box that has the focus.
void TstWindowClipboard::ctrlVReplacesTheWholeValueWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("value box, caret inside the old value") << "txtValue";
    QTest::newRow("result box") << "txtResult";
    QTest::newRow("conversion list") << "txtScratchPad";
    QTest::newRow("category list") << "listCategory";
}

void TstWindowClipboard::ctrlVReplacesTheWholeValueWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    Session s;
    QVERIFY(s.ready());
    clickItem(s.listCategory, "Length");
    QTest::keyClicks(s.txtValue, "123");
    // An ordinary paste at this caret would give "14.523", so the test can tell inserting from
    // replacing.
    s.txtValue->setCursorPosition(1);
    QWidget* target = s.find<QWidget>(qPrintable(focus));
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QApplication::clipboard()->setText("4.5");
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.txtValue->text(), QString("4.5"));
    // Nothing was converted, so both boxes were empty before the key. Text in either means the
    // paste went to the focused box or started a conversion.
    QCOMPARE(s.txtResult->text(), QString());
    QCOMPARE(s.txtScratchPad->toPlainText(), QString());
}

void TstWindowClipboard::buttonsCopyAndPaste()
{
    Session s;
    QVERIFY(s.ready());
    prepare(s, "Length", "Kilometers", "Meters", "7");
    QApplication::clipboard()->setText("2.5");
    QTest::mouseClick(s.cmdPaste, Qt::LeftButton);
    QCOMPARE(s.txtValue->text(), QString("2.5"));
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
    QTest::mouseClick(s.cmdCopy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QString("2,500"));
}

// The clipboard is emptied of every format before the (empty) result goes on it.
void TstWindowClipboard::copyOfAnEmptyResultLeavesEmptyText()
{
    Session s;
    QVERIFY(s.ready());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    s.find<QAction>("mnuCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString());
    // Empty text alone proves little, since a picture has no text either. A copy that skipped the
    // empty result would be caught only here.
    QVERIFY(!QApplication::clipboard()->mimeData()->hasImage());
}

void TstWindowClipboard::pasteKeepsEveryLine()
{
    Session s;
    QVERIFY(s.ready());
    // The line ends are mixed on purpose: cutting at the first line or turning "\r\n" into "\n"
    // would fail the comparison.
    QApplication::clipboard()->setText("12\n34\r\n56");
    s.find<QAction>("mnuPaste")->trigger();
    QCOMPARE(s.txtValue->text(), QString("12\n34\r\n56"));
}

void TstWindowClipboard::pasteOfAPictureEmptiesTheValue()
{
    Session s;
    QVERIFY(s.ready());
    clickItem(s.listCategory, "Length");
    QTest::keyClicks(s.txtValue, "123");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QApplication::clipboard()->setImage(picture);
    // The clipboard now offers no text, yet the paste must still replace "123" and not be skipped.
    s.txtValue->setFocus();
    QTest::keyClick(s.txtValue, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.txtValue->text(), QString());
}

// A result copied and pasted back into the value box reads as the number it shows: the
// same unit to itself ("Weight" gives exactly the value) shows the same text again.
void TstWindowClipboard::everyResultPastesBackAsTheNumberItShows_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("mode");
    const std::pair<const char*, QLocale> locales[] = {
        {"English", english()}, {"German", german()}, {"French", french()}, {"Indian", indian()}};
    // Four locales times three view modes give 12 rows, named like "German, mnuSci".
    for (const auto& [name, locale] : locales)
        for (const char* mode : {"mnuNormal", "mnuWithout", "mnuSci"})
            QTest::addRow("%s, %s", name, mode) << locale << QString(mode);
}

void TstWindowClipboard::everyResultPastesBackAsTheNumberItShows()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, mode);
    Session s(locale);
    QVERIFY(s.ready());
    s.find<QAction>(qPrintable(mode))->trigger();
    clickItem(s.listCategory, "Weight");
    clickItem(s.listFrom, "Pounds [Av]");
    clickItem(s.listTo, "Pounds [Av]");
    // In place before the first conversion and checked after the last, so a message box raised for
    // any value fails the row.
    ModalCatcher catcher;
    for (double value : {1234.5678, 0.0254, -0.5, 1e20, 1e-25, 2.0 / 3, 1234567.891, -1e300}) {
        // 17 significant digits identify a double exactly. QString::number writes a point whatever
        // the locale, so it is swapped for the locale's own sign: -0.5 is typed as "-0,5" in
        // German.
        const QString typed = QString::number(value, 'g', 17).replace('.', locale.decimalPoint());
        s.txtValue->clear();
        QTest::keyClicks(s.txtValue, typed);
        QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
        const QString shown = s.txtResult->text();
        QVERIFY2(!shown.isEmpty(), qPrintable(typed));

        QTest::mouseClick(s.cmdCopy, Qt::LeftButton);
        QTest::mouseClick(s.cmdPaste, Qt::LeftButton);
        QCOMPARE(s.txtValue->text(), shown);
        QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
        // Compared with the text shown, not the text typed, because the display may round. What
        // must hold is that reading the shown text gives that text again.
        QCOMPARE(s.txtResult->text(), shown);
    }
    QCOMPARE(catcher.boxes.size(), 0);
}

// The macro supplies main() with the QApplication that widgets need. The .moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstWindowClipboard)
#include "tst_window_clipboard.moc"
