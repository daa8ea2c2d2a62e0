// The road of a conversion through the real window: category, units, value, Convert,
// result or failure, view modes, Auto and Exit.
#include "tests/ui/session.h"

#include "catalogue/catalogue.h"
#include "tests/ui/catalogue_names.h"

using namespace orvex::test;

namespace {

// Drives the real window with clicks, key presses and menu actions, then reads the outcome back
// from its widgets. Each test works on a Session of its own, so no test relies on widgets another
// one left behind. The usual path is prepare for category, units and value, then Convert, then a
// look at the result box. Choosing another category refills the unit lists and empties the value,
// so it has to come before the units and the value. Where a message box could open, a ModalCatcher
// is made before the click or key that might open it.
const QString kWeightNote = "[Ap] Apothecaries - weight system for druggists.\n"
                            "[Av] Avoirdupoisis - weight system for commerce. (Most common)\n"
                            "[Met] Metric System.\n"
                            "[Tr] Troy - weight system for precious metals.";
// The blank before the second line break belongs to the text: the label is compared with the whole
// string, so trimming it here fails the Computer Memory row.
const QString kMemoryNote =
    "This conversion uses a base 2 conversion (binary) and does not follow\n"
    "the SI standards. Use this only for computer memory and hard disk \n"
    "sizes.";

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot fills the
// table for the slot of the same name, whose body then runs once per row.
class TstWindowBehaviour : public QObject {
    Q_OBJECT

private slots:
    void categoryChange_data();
    void categoryChange();
    void sameCategoryAgainKeepsTheValue();
    void convertNeedsBothUnits();
    void unitListsFindByTyping();
    void conversion_data();
    void conversion();
    void enterInTheValueBoxConverts();
    void enterDoesNothingWhileConvertIsDisabled();
    void failedConversion_data();
    void failedConversion();
    void viewModeAppliesFromTheNextConversion_data();
    void viewModeAppliesFromTheNextConversion();
    void localeConventions_data();
    void localeConventions();
    void keypadDecimalKeyTypesTheLocalesSymbol_data();
    void keypadDecimalKeyTypesTheLocalesSymbol();
    void autoSwitchesAddToList();
    void eraseEmptiesTheList();
    void restoringKeepsTheLists_data();
    void restoringKeepsTheLists();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
};

// Each category change in its order: note emptied or shown, Convert off, lists on and
// refilled, value and result emptied.
void TstWindowBehaviour::categoryChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("note");
    // An empty "before" means that no category was chosen earlier; the test then skips its
    // preparation and looks at the first click in a new window.
    QTest::newRow("first choice: Length, no note") << ""
                                                   << "Length"
                                                   << "";
    QTest::newRow("first choice: Weight shows its note") << ""
                                                         << "Weight" << kWeightNote;
    // Shows that a note is also taken away: a label written only when the new category has a note
    // would still show Weight's here.
    QTest::newRow("Weight then Length empties the note") << "Weight"
                                                         << "Length"
                                                         << "";
    QTest::newRow("Length then Computer Memory, blank kept") << "Length"
                                                             << "Computer Memory" << kMemoryNote;
    QTest::newRow("Computer Memory then Speed empties the note") << "Computer Memory"
                                                                 << "Speed"
                                                                 << "";
    QTest::newRow("Speed then Temperature") << "Speed"
                                            << "Temperature"
                                            << "";
}

// Compares the window after the click with what unitNamesOf gives for the category, so the
// expected units are not written out in the rows.
void TstWindowBehaviour::categoryChange()
{
    QFETCH(QString, before);
    QFETCH(QString, category);
    QFETCH(QString, note);
    Session s;
    QVERIFY(s.ready());
    // Brings the window to a state that the click has to undo: both units selected, a value typed
    // and Convert on. On a new window several of the checks below would hold without any change
    // being handled.
    if (!before.isEmpty()) {
        const QStringList units = unitNamesOf(before);
        QVERIFY(units.size() >= 2);
        prepare(s, before, units.first(), units.last(), "12");
        QVERIFY(s.cmdConvert->isEnabled());
    }
    clickItem(s.listCategory, category);

    QCOMPARE(s.listCategory->selectedItems().first()->text(), category);
    QCOMPARE(s.Label5->text(), note);
    QVERIFY(!s.cmdConvert->isEnabled());
    QVERIFY(s.listFrom->isEnabled());
    QVERIFY(s.listTo->isEnabled());
    QCOMPARE(s.txtValue->text(), QString());
    QCOMPARE(s.txtResult->text(), QString());
    const QStringList units = unitNamesOf(category);
    // Without this, two empty lists would compare equal and the next two checks would prove
    // nothing. Those also compare the order of the units, not just which ones are there.
    QVERIFY(!units.isEmpty());
    QCOMPARE(itemTexts(s.listFrom), units);
    QCOMPARE(itemTexts(s.listTo), units);
    // No unit stays selected after the refill, which agrees with Convert being off: it needs a
    // unit on both sides.
    QVERIFY(s.listFrom->selectedItems().isEmpty());
    QVERIFY(s.listTo->selectedItems().isEmpty());
}

// Clicking the selected category again is not a change: the typed value stays.
void TstWindowBehaviour::sameCategoryAgainKeepsTheValue()
{
    Session s;
    QVERIFY(s.ready());
    prepare(s, "Length", "Meters", "Feet", "12");
    // Handled as a change, this click would empty the value, turn Convert off and drop the
    // selected units; the checks below look for each of these.
    clickItem(s.listCategory, "Length");
    QCOMPARE(s.txtValue->text(), QString("12"));
    QVERIFY(s.cmdConvert->isEnabled());
    QCOMPARE(s.listFrom->selectedItems().first()->text(), QString("Meters"));
}

// Follows Convert through the selections: off with one unit, on with two. The value box stays
// empty all the while, so the button does not depend on a value; an empty value is answered by the
// failure box instead, as failedConversion checks.
void TstWindowBehaviour::convertNeedsBothUnits()
{
    Session s;
    QVERIFY(s.ready());
    clickItem(s.listCategory, "Length");
    clickItem(s.listFrom, "Meters");
    QVERIFY(!s.cmdConvert->isEnabled());
    clickItem(s.listTo, "Feet");
    QVERIFY(s.cmdConvert->isEnabled());
    // Passes from Miles and Feet to Miles on both sides: converting a unit to itself is allowed
    // and must not turn the button off.
    clickItem(s.listFrom, "Miles");
    clickItem(s.listTo, "Miles");
    QVERIFY(s.cmdConvert->isEnabled());
}

// Typing letters in a unit list selects the first unit that starts with them.
void TstWindowBehaviour::unitListsFindByTyping()
{
    Session s;
    QVERIFY(s.ready());
    clickItem(s.listCategory, "Length");
    s.listFrom->setFocus();
    // Qt's item views join keys that follow each other quickly into one search text, so "Mil" is
    // looked up as a whole. With a long pause between the keys, each letter would start a new
    // search.
    QTest::keyClicks(s.listFrom, "Mil");
    QCOMPARE(s.listFrom->selectedItems().size(), 1);
    QCOMPARE(s.listFrom->selectedItems().first()->text(), QString("Miles"));
}

// One or more rows per method, with the result text the user reads.
void TstWindowBehaviour::conversion_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    // ReferencePerUnit
    QTest::newRow("1 Kilometers to Meters") << "Length"
                                            << "Kilometers"
                                            << "Meters"
                                            << "1"
                                            << "1,000";
    QTest::newRow("1 Miles to Kilometers") << "Length"
                                           << "Miles"
                                           << "Kilometers"
                                           << "1"
                                           << "1.609344";
    // The same unit on both sides leaves the number as it is, but the text is still formatted:
    // 1234.5678 comes out as 1,234.5678.
    QTest::newRow("1234.5678 Meters to Meters") << "Length"
                                                << "Meters"
                                                << "Meters"
                                                << "1234.5678"
                                                << "1,234.5678";
    // Memory units step by 1024 and not by 1000: 3 * 1024 = 3072.
    QTest::newRow("3 Terabyte to Gigabyte") << "Computer Memory"
                                            << "Terabyte"
                                            << "Gigabyte (GB)"
                                            << "3"
                                            << "3,072";
    // 1 / 1024 = 0.0009765625, expected with all its digits and without the zero before the
    // decimal point.
    QTest::newRow("1 Byte to Kilobyte") << "Computer Memory"
                                        << "Byte"
                                        << "Kilobyte (KB)"
                                        << "1"
                                        << ".0009765625";
    // UnitsPerReference
    QTest::newRow("14 Stones to Pounds") << "Weight"
                                         << "Stones"
                                         << "Pounds [Av]"
                                         << "14"
                                         << "196";
    QTest::newRow("1 Pounds to Ounces") << "Weight"
                                        << "Pounds [Av]"
                                        << "Ounces [Av]"
                                        << "1"
                                        << "16";
    // PairFactor
    QTest::newRow("10 Meters/second to Kilometers/hour") << "Speed"
                                                         << "Meters/second"
                                                         << "Kilometers/hour"
                                                         << "10"
                                                         << "36";
    // Dividing 100 by 1.609344 gives 62.13711..., but the text expected here ends at 62.137. A
    // more exact factor whose further digits are shown would fail this row.
    QTest::newRow("100 Kilometers/hour to Miles/hour") << "Speed"
                                                       << "Kilometers/hour"
                                                       << "Miles/hour"
                                                       << "100"
                                                       << "62.137";
    // TemperatureFormula
    QTest::newRow("100 Celsius to Fahrenheit") << "Temperature"
                                               << "degree Celsius"
                                               << "degree Fahrenheit"
                                               << "100"
                                               << "212";
    // Zero is a valid value and a result may be negative: 0 - 273.15 = -273.15.
    QTest::newRow("0 Kelvin to Celsius") << "Temperature"
                                         << "Kelvin"
                                         << "degree Celsius"
                                         << "0"
                                         << "-273.15";
    // (98.6 - 32) * 5 / 9 = 37. As 98.6 has no exact binary form, this row also checks that no
    // tail of stray digits is shown.
    QTest::newRow("98.6 Fahrenheit to Celsius") << "Temperature"
                                                << "degree Fahrenheit"
                                                << "degree Celsius"
                                                << "98.6"
                                                << "37";
}

void TstWindowBehaviour::conversion()
{
    QFETCH(QString, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, value);
    QFETCH(QString, result);
    Session s;
    QVERIFY(s.ready());
    prepare(s, category, from, to, value);
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
    QCOMPARE(s.txtResult->text(), result);
    // The value stays as it was typed and is not rewritten in the style of the result: 1234.5678
    // gets no comma here although its result has one.
    QCOMPARE(s.txtValue->text(), value);
}

// Return in the value box has to lead to the same result as a click on Convert; the button itself
// is not touched here.
void TstWindowBehaviour::enterInTheValueBoxConverts()
{
    Session s;
    QVERIFY(s.ready());
    prepare(s, "Length", "Kilometers", "Meters", "2");
    QTest::keyClick(s.txtValue, Qt::Key_Return);
    QCOMPARE(s.txtResult->text(), QString("2,000"));
}

// With only the "from" unit chosen, Convert is off, and Return must not get round that. The
// catcher would count a failure box, and the unchanged value and empty result show that no
// conversion ran.
void TstWindowBehaviour::enterDoesNothingWhileConvertIsDisabled()
{
    Session s;
    QVERIFY(s.ready());
    clickItem(s.listCategory, "Length");
    clickItem(s.listFrom, "Kilometers");
    QTest::keyClicks(s.txtValue, "2");
    ModalCatcher catcher;
    QTest::keyClick(s.txtValue, Qt::Key_Return);
    QCOMPARE(catcher.boxes.size(), 0);
    QCOMPARE(s.txtResult->text(), QString());
    QCOMPARE(s.txtValue->text(), QString("2"));
}

// The one failure box; the result is emptied and nothing else changes.
void TstWindowBehaviour::failedConversion_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("value");
    QTest::newRow("empty value") << english() << "";
    QTest::newRow("letters") << english() << "abc";
    QTest::newRow("value beyond the double range") << english() << "1e400";
    // Differs from the row above in where it fails. 1e400 is already too large to be read as a
    // double, whose limit is about 1.8e308. 1e308 can be read, but a kilometer is 1e13 Angstroms,
    // so the product of 1e321 overflows.
    QTest::newRow("result beyond the double range") << english() << "1e308"; // to Angstroms
    // A decimal fraction of the other convention is no grouped number.
    QTest::newRow("zero group where comma groups") << english() << "0,500";
    // In German the dot groups thousands, so simply dropping it would turn 0.500 into 500. A first
    // group of zero is therefore refused, while 1.500 in localeConventions_data is read as 1500.
    QTest::newRow("zero group where dot groups") << german() << "0.500";
    QTest::newRow("negative zero group where dot groups") << german() << "-0.250";
}

// Converts once with a good value, then swaps in the row's value and converts again. The second
// click has to bring up exactly one box and empty the result, leaving value, selections and list
// alone.
void TstWindowBehaviour::failedConversion()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, value);
    Session s(locale);
    QVERIFY(s.ready());
    prepare(s, "Length", "Kilometers", "Angstroms", "1");
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton); // a result to be emptied
    QVERIFY(!s.txtResult->text().isEmpty());
    // The new value is typed key by key as a user would. For the row with the empty value
    // keyClicks sends nothing, and the Delete alone leaves the box empty.
    s.txtValue->selectAll();
    QTest::keyClick(s.txtValue, Qt::Key_Delete);
    QTest::keyClicks(s.txtValue, value);
    // Replaces whatever the first conversion left in the list, so that a line added by the failed
    // one would show in the comparison below.
    s.txtScratchPad->setPlainText("earlier entry\n");

    // Has to exist before the click: the click does not return while the box is open, so a catcher
    // made after it would come too late.
    ModalCatcher catcher;
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton); // returns once the box is closed
    QCOMPARE(catcher.boxes.size(), 1);
    QCOMPARE(catcher.boxes.value(0).title, QString("Dunmire Orvex"));
    // The three blanks at the start are part of the message and are compared too.
    QCOMPARE(catcher.boxes.value(0).text, QString("   Please enter a valid value to convert."));
    QCOMPARE(catcher.boxes.value(0).icon, QMessageBox::NoIcon);
    QCOMPARE(catcher.boxes.value(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(catcher.boxes.value(0).modal);

    QCOMPARE(s.txtResult->text(), QString());
    QCOMPARE(s.txtValue->text(), value);
    QCOMPARE(s.listCategory->selectedItems().first()->text(), QString("Length"));
    QCOMPARE(s.listFrom->selectedItems().first()->text(), QString("Kilometers"));
    QCOMPARE(s.listTo->selectedItems().first()->text(), QString("Angstroms"));
    QVERIFY(s.cmdConvert->isEnabled());
    QCOMPARE(s.txtScratchPad->toPlainText(), QString("earlier entry\n"));
    // Ready to be retyped (offscreen, the window itself may stay inactive after the box).
    QCOMPARE(s.window.focusWidget(), s.txtValue);
    // With the whole value selected, the next key typed replaces it. In the empty row both sides
    // are empty strings.
    QCOMPARE(s.txtValue->selectedText(), value);
}

void TstWindowBehaviour::viewModeAppliesFromTheNextConversion_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("result");
    QTest::newRow("Without Thousands Separator") << "mnuWithout"
                                                 << "1234.5678";
    // 1234.5678 is 1.2345678 * 10^3, rounded to two decimals and written with a two-digit
    // exponent: 1.23E+03.
    QTest::newRow("Scientific Notation") << "mnuSci"
                                         << "1.23E+03";
    QTest::newRow("Normal after Scientific") << "mnuNormal"
                                             << "1,234.5678";
}

// Converts the same value before and after choosing the mode. The menu command alone must leave
// the shown result as it is; only the second Convert brings the new form.
void TstWindowBehaviour::viewModeAppliesFromTheNextConversion()
{
    QFETCH(QString, mode);
    QFETCH(QString, result);
    Session s;
    QVERIFY(s.ready());
    prepare(s, "Length", "Meters", "Meters", "1234.5678");
    // Without this step the first conversion would already give the text this row expects at the
    // end, and the check that the two differ would fail.
    if (mode == "mnuNormal")
        s.find<QAction>("mnuSci")->trigger();
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
    const QString before = s.txtResult->text();

    s.find<QAction>(qPrintable(mode))->trigger();
    QStringList checked;
    // Collecting the checked items and comparing the whole list catches two modes checked at once,
    // or none, as well as a wrong one.
    for (const char* item : {"mnuNormal", "mnuWithout", "mnuSci"})
        if (s.find<QAction>(item)->isChecked())
            checked << item;
    QCOMPARE(checked, QStringList(mode));
    QCOMPARE(s.txtResult->text(), before); // nothing reformatted
    // Guards the row itself: if both texts were the same, the last comparison could pass without
    // the mode having had any effect.
    QVERIFY(before != result);

    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
    QCOMPARE(s.txtResult->text(), result);
}

// The user's locale reads the value and shows the result.
void TstWindowBehaviour::localeConventions_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("result");
    QTest::newRow("decimal comma, Normal") << german() << "1234,5678"
                                           << "mnuNormal"
                                           << "1.234,5678";
    // Separators are accepted in the value even when the mode writes none: 1.234,5678 is read as
    // 1234.5678 and shown as 1234,5678.
    QTest::newRow("grouped value, Without") << german() << "1.234,5678"
                                            << "mnuWithout"
                                            << "1234,5678";
    QTest::newRow("decimal comma, Scientific") << german() << "1234,5678"
                                               << "mnuSci"
                                               << "1,23E+03";
    // Here the dot is a group separator, so the value is 1500 and the result is grouped again as
    // 1.500. Read as a decimal point it would mean one and a half, which this locale writes as
    // 1,5.
    QTest::newRow("dot groups a thousand") << german() << "1.500"
                                           << "mnuNormal"
                                           << "1.500";
    // Read as the locale groups, written as every result is.
    QTest::newRow("indian grouping") << indian() << "12,34,567.5"
                                     << "mnuNormal"
                                     << "1,234,567.5";
    // The value is read as 1234.5. The separator in the result looks like a space on screen but is
    // not equal to one, so a plain space in the expected text would fail.
    QTest::newRow("plain space where a narrow no-break space groups") << french() << "1 234,5"
                                                                      << "mnuNormal"
                                                                      << "1\u202F234,5";
}

void TstWindowBehaviour::localeConventions()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, value);
    QFETCH(QString, mode);
    QFETCH(QString, result);
    Session s(locale);
    QVERIFY(s.ready());
    s.find<QAction>(qPrintable(mode))->trigger();
    // Meters to Meters leaves the number unchanged, so a wrong text comes from reading the value
    // or writing the result and not from a factor.
    prepare(s, "Length", "Meters", "Meters", value);
    ModalCatcher catcher;
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
    // Checked before the result because a value that the locale cannot read would open the failure
    // box and leave the result empty.
    QCOMPARE(catcher.boxes.size(), 0);
    QCOMPARE(s.txtResult->text(), result);
}

// The keypad's decimal key types the locale's decimal symbol in the value box, whichever
// of "." and "," the keyboard layout sends; the main keyboard's keys type what they show.
void TstWindowBehaviour::keypadDecimalKeyTypesTheLocalesSymbol_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    // The "value" column is the text after both keys, the "result" column its conversion: 1,5
    // Kilometers are 1500 Meters, shown as 1.500 in German and as 1,500 in English.
    QTest::newRow("keypad point, decimal comma") << german() << int(Qt::Key_Period) << true << "1,5"
                                                 << "1.500";
    QTest::newRow("keypad comma, decimal comma") << german() << int(Qt::Key_Comma) << true << "1,5"
                                                 << "1.500";
    QTest::newRow("keypad comma, decimal point") << english() << int(Qt::Key_Comma) << true << "1.5"
                                                 << "1,500";
    QTest::newRow("keypad point, decimal point")
        << english() << int(Qt::Key_Period) << true << "1.5"
        << "1,500";
    // The dot stays a dot here, and 1.5 is no number in German, since a group needs three digits.
    // The empty result tells the test to expect the failure box.
    QTest::newRow("main keyboard point, decimal comma")
        << german() << int(Qt::Key_Period) << false << "1.5"
        << "";
}

void TstWindowBehaviour::keypadDecimalKeyTypesTheLocalesSymbol()
{
    QFETCH(QLocale, locale);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, value);
    QFETCH(QString, result);
    Session s(locale);
    QVERIFY(s.ready());
    // Leaves "1" in the value box; the key under test and the 5 are typed after it, which makes
    // 1,5 or 1.5.
    prepare(s, "Length", "Kilometers", "Meters", "1");
    // The key code is the same on both parts of the keyboard; only Qt::KeypadModifier marks the
    // press as coming from the keypad.
    QTest::keyClick(s.txtValue, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QTest::keyClick(s.txtValue, Qt::Key_5);
    QCOMPARE(s.txtValue->text(), value);

    ModalCatcher catcher;
    QTest::keyClick(s.txtValue, Qt::Key_Return);
    QCOMPARE(catcher.boxes.size(), result.isEmpty() ? 1 : 0);
    QCOMPARE(s.txtResult->text(), result);
}

// Auto and Add to List exclude each other: the button is enabled just while the box is unchecked.
// The first click unchecks it, so this test relies on Auto being on in a new window.
void TstWindowBehaviour::autoSwitchesAddToList()
{
    Session s;
    QVERIFY(s.ready());
    // A check box reacts to clicks on its indicator or label only. mouseClick without a point aims
    // at the middle of the widget, which can lie beyond the label; this point is near the left
    // edge.
    const QPoint box(4, s.chkAA->height() / 2);
    QTest::mouseClick(s.chkAA, Qt::LeftButton, {}, box);
    QVERIFY(!s.chkAA->isChecked());
    QVERIFY(s.cmdAddToList->isEnabled());
    QTest::mouseClick(s.chkAA, Qt::LeftButton, {}, box);
    QVERIFY(s.chkAA->isChecked());
    QVERIFY(!s.cmdAddToList->isEnabled());
}

void TstWindowBehaviour::eraseEmptiesTheList()
{
    Session s;
    QVERIFY(s.ready());
    s.txtScratchPad->setPlainText("1 Kilometers  =  1,000 Meters\n");
    QTest::mouseClick(s.find<QPushButton>("cmdErase"), Qt::LeftButton);
    QCOMPARE(s.txtScratchPad->toPlainText(), QString());
    // Filled again so that the menu command has something to erase; on the list the button has
    // just emptied, the last check would hold without it.
    s.txtScratchPad->setPlainText("1 Kilometers  =  1,000 Meters\n");
    s.find<QAction>("mnuEraseList")->trigger();
    QCOMPARE(s.txtScratchPad->toPlainText(), QString());
}

// Exit and the frame's close button end the event loop at once, asking nothing.
// Minimising and restoring (or a window manager's hiding and showing) fills nothing again
// and keeps every choice.
void TstWindowBehaviour::restoringKeepsTheLists_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("times");
    QTest::newRow("minimised and restored") << "minimise" << 1;
    // Repeating the round shows effects that add up, such as items appended to the lists at each
    // restore.
    QTest::newRow("minimised and restored three times") << "minimise" << 3;
    QTest::newRow("hidden and shown again") << "hide" << 1;
}

void TstWindowBehaviour::restoringKeepsTheLists()
{
    QFETCH(QString, how);
    QFETCH(int, times);
    Session s;
    QVERIFY(s.ready());
    const QStringList categories = itemTexts(s.listCategory);
    // Pins the number of categories: whoever adds one to the catalogue or takes one out has to
    // change this number too.
    QCOMPARE(categories.size(), 23);
    prepare(s, "Length", "Kilometers", "Meters", "2");
    const QStringList units = itemTexts(s.listFrom);
    for (int i = 0; i < times; ++i) {
        if (how == "minimise") {
            s.window.showMinimized();
            // The window system may report the new state with a delay. Waiting for it makes sure
            // that the window really was minimised before it is restored.
            QTRY_VERIFY(s.window.isMinimized());
        } else {
            s.window.hide();
        }
        // Serves both ways: it takes the window out of the minimised state and also shows a hidden
        // one. Waiting for the exposure puts the comparisons after the showing has taken effect.
        s.window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QVERIFY(!s.window.isMinimized());
    }
    QCOMPARE(itemTexts(s.listCategory), categories);
    QCOMPARE(itemTexts(s.listFrom), units);
    QCOMPARE(itemTexts(s.listTo), units);
    QCOMPARE(s.listCategory->selectedItems().first()->text(), QString("Length"));
    QCOMPARE(s.listFrom->selectedItems().first()->text(), QString("Kilometers"));
    QCOMPARE(s.listTo->selectedItems().first()->text(), QString("Meters"));
    QCOMPARE(s.txtValue->text(), QString("2"));
    QVERIFY(s.cmdConvert->isEnabled());
}

void TstWindowBehaviour::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("File, Exit") << true;
    QTest::newRow("closing the window") << false;
}

// Runs the event loop inside the test and lets the window end it. Exit code 0 means that the
// window did so by itself; the guard timer ends the loop with 1.
void TstWindowBehaviour::exitEndsTheProgram()
{
    QFETCH(bool, byMenu);
    Session s;
    QVERIFY(s.ready());
    // Leaves a typed value and chosen units behind, so the window is not left in an untouched
    // state.
    prepare(s, "Length", "Meters", "Feet", "3");
    // Put off with a zero timer because the loop has to be running first: an exit asked for before
    // exec() has no effect, and the loop would then run until the guard ends it.
    QTimer::singleShot(0, &s.window, [&] {
        if (byMenu)
            s.find<QAction>("mnuExit")->trigger();
        else
            s.window.close();
    });
    QTimer guard; // ends the loop with an error code if the window did not
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    // Ten seconds at most. The guard is local, so it is gone when the test returns and cannot fire
    // later.
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!s.window.isVisible());
}

// Makes the QApplication that widgets need but does not start its event loop, which is why
// exitEndsTheProgram can call exec() itself.
QTEST_MAIN(TstWindowBehaviour)
#include "tst_window_behaviour.moc"
