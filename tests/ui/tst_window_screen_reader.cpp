// What the window gives a screen reader, checked without one: the text boxes' accessible
// text, and access keys whose Alt press the accessibility bridge sends again.
#include "tests/ui/session.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QMenuBar>

using namespace orvex::test;

namespace {

QAccessibleTextInterface* textOf(QLineEdit* box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->textInterface() : nullptr;
}

enum class AltPress { Once, SentAgain, SentAgainAfterTheLetter };

// Alt pressed and released in the value box, with `letter` between (none: Alt tapped).
// `press` says whether, and when, the Alt press comes once more as a sent event, as Qt's
// accessibility bridge sends every key press again once the screen reader has seen it.
void altWith(Session& s, Qt::Key letter, AltPress press)
{
    auto sendAgain = [&] {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(s.txtValue, &again);
    };
    // The letter alone goes down and up while Alt is held (QTest's own clicks with a modifier
    // would press and release Alt around the letter as well).
    auto letterKey = [&](bool down) {
        QTest::simulateEvent(s.txtValue, down, letter, Qt::AltModifier, QString(), false);
    };
    QTest::keyPress(s.txtValue, Qt::Key_Alt, Qt::AltModifier);
    if (press == AltPress::SentAgain)
        sendAgain();
    if (letter != Qt::Key_unknown) {
        letterKey(true);
        letterKey(false);
    }
    if (press == AltPress::SentAgainAfterTheLetter)
        sendAgain();
    QTest::keyRelease(s.txtValue, Qt::Key_Alt);
}

} // namespace

Q_DECLARE_METATYPE(AltPress)

class TstWindowScreenReader : public QObject {
    Q_OBJECT

private slots:
    // Screen readers split a line at the ends of its attribute runs; a run of length zero at
    // each offset (Qt's own text boxes) lost the last character with Orca 43 (Qt 6.4). From
    // Qt 6.8 on the window keeps Qt's own interface, whose runs Orca 48 reads whole: the
    // screen-reader test hears the numbers there.
    void textBoxesGiveTheirTextAsOneRun_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        for (const char* box : {"txtValue", "txtResult"}) {
            for (const QString& text :
                 {QString(), QStringLiteral("550"), QStringLiteral("12.5"), QStringLiteral("abc"),
                  QStringLiteral("1,234.5678"), QStringLiteral("1.2E+15"),
                  QStringLiteral("\u22125"), QStringLiteral("12\u00a0500,25")})
                QTest::addRow("%s \"%s\"", box, qPrintable(text)) << box << text;
        }
    }
    void textBoxesGiveTheirTextAsOneRun()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt's own text interface from Qt 6.8 on (ui/accessibility/lineeditaccessible.h)");
#endif
        QFETCH(QString, box);
        QFETCH(QString, text);
        Session s;
        QVERIFY(s.ready());
        auto* edit = s.find<QLineEdit>(qPrintable(box));
        edit->setText(text);
        QAccessibleTextInterface* accessible = textOf(edit);
        QVERIFY(accessible);
        QCOMPARE(accessible->characterCount(), text.size());
        QCOMPARE(accessible->text(0, accessible->characterCount()), text);
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -1;
            int end = -1;
            QCOMPARE(accessible->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, text.size());
        }
    }

    // The rest reads as the box holds it: role, states, caret, selection, words.
    void textBoxesReadAsTheyHold()
    {
        Session s;
        QVERIFY(s.ready());
        s.txtValue->setText(QStringLiteral("12.5 abc"));
        s.txtValue->setSelection(5, 3);
        QAccessibleInterface* value = QAccessible::queryAccessibleInterface(s.txtValue);
        QAccessibleTextInterface* text = value->textInterface();
        QCOMPARE(value->role(), QAccessible::EditableText);
        QCOMPARE(value->text(QAccessible::Name), QStringLiteral("Value"));
        QCOMPARE(value->text(QAccessible::Value), QStringLiteral("12.5 abc"));
        QVERIFY(!value->state().readOnly);
        QVERIFY(value->editableTextInterface());
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(5, 8));
        QCOMPARE(text->cursorPosition(), 8);
        QCOMPARE(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("12.5"));
        text->setSelection(0, 0, 4);
        QCOMPARE(s.txtValue->selectedText(), QStringLiteral("12.5"));
        text->removeSelection(0);
        QVERIFY(!s.txtValue->hasSelectedText());
        QVERIFY(text->characterRect(0).isValid());
        QVERIFY(!text->characterRect(8).isValid()); // no character there

        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(s.txtResult);
        QVERIFY(result->state().readOnly);
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Result"));
    }

    // Alt with a letter is an access key, never Alt tapped: the menu bar stays out of
    // keyboard mode and the keys after it go where the focus is. Alt tapped alone still
    // reaches the menus.
    void altWithALetterIsNoTap_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<AltPress>("press");
        QTest::addColumn<bool>("menus");
        const auto none = int(Qt::Key_unknown);
        QTest::newRow("Alt+O") << int(Qt::Key_O) << AltPress::Once << false;
        QTest::newRow("Alt+O, Alt sent again before O")
            << int(Qt::Key_O) << AltPress::SentAgain << false;
        QTest::newRow("Alt+O, Alt sent again after O")
            << int(Qt::Key_O) << AltPress::SentAgainAfterTheLetter << false;
        QTest::newRow("Alt tapped") << none << AltPress::Once << true;
        QTest::newRow("Alt tapped, sent again") << none << AltPress::SentAgain << true;
    }
    void altWithALetterIsNoTap()
    {
        QFETCH(int, letter);
        QFETCH(AltPress, press);
        QFETCH(bool, menus);
        Session s;
        QVERIFY(s.ready());
        prepare(s, "Length", "Kilometers", "Meters", "2");
        s.txtValue->setFocus();
        altWith(s, Qt::Key(letter), press);
        QCoreApplication::processEvents();
        QCOMPARE(s.window.menuBar()->hasFocus(), menus);
        if (letter == Qt::Key_O)
            QTRY_COMPARE(s.txtResult->text(), QStringLiteral("2,000"));
    }

    // Every Alt pressed anew counts: tapped after an access key, it reaches the menus.
    void altTappedAfterAnAccessKeyReachesTheMenus_data()
    {
        QTest::addColumn<AltPress>("press");
        QTest::newRow("after Alt+O") << AltPress::Once;
        QTest::newRow("after Alt+O whose Alt was sent again after O")
            << AltPress::SentAgainAfterTheLetter;
    }
    void altTappedAfterAnAccessKeyReachesTheMenus()
    {
        QFETCH(AltPress, press);
        Session s;
        QVERIFY(s.ready());
        prepare(s, "Length", "Kilometers", "Meters", "2");
        s.txtValue->setFocus();
        altWith(s, Qt::Key_O, press);
        QTRY_COMPARE(s.txtResult->text(), QStringLiteral("2,000"));
        QVERIFY(!s.window.menuBar()->hasFocus());
        altWith(s, Qt::Key_unknown, AltPress::Once);
        QCoreApplication::processEvents();
        QVERIFY(s.window.menuBar()->hasFocus());
    }
};

QTEST_MAIN(TstWindowScreenReader)
#include "tst_window_screen_reader.moc"
