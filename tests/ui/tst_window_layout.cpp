// The window as it opens: its controls, places, texts, menus, focus order and access keys.
#include "tests/ui/session.h"

#include "catalogue/catalogue.h"
#include "tests/ui/catalogue_names.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

using namespace orvex::test;

// Opens the window and compares it with fixed expectations: first its state and geometry, then its
// texts, fonts and pictures, and last its menus and keyboard behaviour. Geometry is written in
// twips and checked in pixels at 15 twips each, while the clipping tests measure text with the
// fonts and style actually in use. Tables filled by the _data slots feed the slot of the same name
// row by row. Each test works on its own Session, so a category or a focus set in one does not
// reach the next.
class TstWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void categoriesInCatalogueOrder();
    void opensCentredWithItsClientArea();
    void placesInTwips_data();
    void placesInTwips();
    void textsTooltipsAndFonts_data();
    void textsTooltipsAndFonts();
    void captionsAreNotClipped();
    void notesAreNotClipped_data();
    void notesAreNotClipped();
    void picturesLoadAndNameTheirButtons();
    void menuBar();
    void popupMenuStaysOffTheMenuBar();
    void tabOrder();
    void accessKeysMoveTheFocus_data();
    void accessKeysMoveTheFocus();
};

void TstWindowLayout::startState()
{
    Session s;
    QVERIFY(s.ready());
    QCOMPARE(s.window.objectName(), QString("frmMain"));
    QCOMPARE(s.window.windowTitle(), QString("Orvex v1.0  -   Dunmere"));
    // With no category chosen there are no units to offer, so both unit lists are empty and
    // disabled, and the buttons that convert or add to the list are off. Tests that need them
    // enabled must choose a category first.
    QVERIFY(s.listCategory->selectedItems().isEmpty());
    QVERIFY(s.listCategory->isEnabled());
    QCOMPARE(s.listFrom->count(), 0);
    QCOMPARE(s.listTo->count(), 0);
    QVERIFY(!s.listFrom->isEnabled());
    QVERIFY(!s.listTo->isEnabled());
    QCOMPARE(s.txtValue->text(), QString());
    QCOMPARE(s.txtResult->text(), QString());
    QVERIFY(s.txtResult->isReadOnly());
    QVERIFY(!s.cmdConvert->isEnabled());
    QVERIFY(!s.cmdAddToList->isEnabled());
    QVERIFY(s.chkAA->isChecked());
    QCOMPARE(s.Label5->text(), QString());
    QCOMPARE(s.txtScratchPad->toPlainText(), QString());
    // The three number formats are alternatives, so the two that are off are checked as well as
    // the one that is on.
    QVERIFY(s.find<QAction>("mnuNormal")->isChecked());
    QVERIFY(!s.find<QAction>("mnuWithout")->isChecked());
    QVERIFY(!s.find<QAction>("mnuSci")->isChecked());
}

void TstWindowLayout::categoriesInCatalogueOrder()
{
    Session s;
    QVERIFY(s.ready());
    const QStringList expected = categoryNames();
    QCOMPARE(itemTexts(s.listCategory), expected);
    // The comparison above takes its expectation from a helper. The count and the two end names
    // are written out here so that a list that is short or reordered at the ends in both places
    // still fails.
    QCOMPARE(expected.size(), 23);
    QCOMPARE(expected.first(), QString("Acceleration"));
    QCOMPARE(expected.last(), QString("Weight"));
}

void TstWindowLayout::opensCentredWithItsClientArea()
{
    Session s;
    QVERIFY(s.ready());
    // The central widget is measured, not the window, so the menu bar and the frame do not count:
    // 9825 / 15 = 655 and 6375 / 15 = 425.
    QCOMPARE(s.window.centralWidget()->size(), QSize(655, 425)); // 9825 x 6375 twips
    // The available area leaves out space reserved by the desktop, such as a task bar. The frame
    // geometry below includes the title bar, so it is the window as the user sees it that must be
    // centred.
    const QPoint centre = s.window.screen()->availableGeometry().center();
    const QPoint offset = s.window.frameGeometry().center() - centre;
    // Centres are whole pixels, so halving an odd size can lose one. The limit is on both axes
    // together: an offset of (1, 0) passes, (1, 1) adds up to 2 and fails.
    QVERIFY2(offset.manhattanLength() <= 1,
             qPrintable(QString("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

void TstWindowLayout::placesInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height
    const struct {
        const char* name;
        QRect twips;
    } rows[] = {
        {"Shape3", {120, 120, 9615, 1335}},
        {"listCategory", {1200, 240, 3135, 1020}},
        {"Label5", {4560, 240, 5055, 975}},
        {"Shape1", {120, 1560, 9615, 1815}},
        {"listFrom", {1200, 1680, 3135, 1500}},
        {"listTo", {6240, 1680, 3135, 1500}},
        {"Shape2", {120, 3480, 9615, 615}},
        {"txtValue", {1200, 3600, 3135, 375}},
        {"cmdPaste", {4440, 3600, 375, 375}},
        {"cmdConvert", {4920, 3600, 1215, 375}},
        {"txtResult", {6240, 3600, 2895, 375}},
        {"cmdCopy", {9240, 3600, 375, 375}},
        {"Shape4", {120, 4200, 9615, 2055}},
        {"cmdAddToList", {240, 4320, 855, 375}},
        {"chkAA", {240, 4800, 975, 255}},
        {"cmdErase", {240, 5760, 855, 375}},
        {"txtScratchPad", {1200, 4320, 7935, 1815}},
        {"cmdRunCalc", {9240, 4320, 375, 375}},
        {"cmdPrint", {9240, 5760, 375, 375}},
        {"Label3", {240, 360, 855, 255}},
        {"Label2", {360, 1800, 735, 255}},
        {"Label1", {5520, 1800, 375, 255}},
        {"Label4", {360, 3600, 735, 255}},
    };
    // The name serves twice, as the row's label in the test output and as the object name by which
    // the test finds the widget.
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString(row.name) << row.twips;
}

void TstWindowLayout::placesInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Session s;
    QVERIFY(s.ready());
    const QWidget* w = s.find<QWidget>(qPrintable(name));
    QVERIFY(w);
    // For listCategory, {1200, 240, 3135, 1020} becomes x 80, y 16 and 209 x 68 pixels. Every
    // number in the table divides by 15 without remainder; a new one that did not would be cut off
    // silently by the integer division.
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    // A right-aligned caption may only grow to the left, where its text needs the room.
    const auto* label = qobject_cast<const QLabel*>(w);
    // Only a label tied to a control as its buddy gets this leeway. Anything else must match all
    // four edges.
    if (label && label->buddy()) {
        // Moving just the left edge back to its expected place leaves top, right and bottom to be
        // compared. Label1 is expected at x 368, 25 wide; at x 364 and 29 wide its right edge is
        // unchanged, so it passes.
        QCOMPARE(w->geometry().adjusted(pixels.left() - w->x(), 0, 0, 0), pixels);
        // A label that has grown must be exactly as wide as its text asks for, so the leeway
        // cannot hide a needlessly wide one.
        QVERIFY(w->x() == pixels.x() || w->width() == label->sizeHint().width());
        return;
    }
    QCOMPARE(w->geometry(), pixels);
}

void TstWindowLayout::textsTooltipsAndFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    // The column must be double, because QFETCH below asks for that type and the sizes are
    // fractions: 9.75 and 8.25 points are 13 and 11 pixels at 96 dots per inch.
    QTest::addColumn<double>("points");
    QTest::newRow("Label3") << "Label3"
                            << "&Category"
                            << "" << 9.75;
    QTest::newRow("listCategory") << "listCategory"
                                  << ""
                                  << "Select a Category" << 9.75;
    QTest::newRow("Label5") << "Label5"
                            << ""
                            << "" << 8.25;
    QTest::newRow("Label2") << "Label2"
                            << "&From"
                            << "" << 9.75;
    QTest::newRow("listFrom") << "listFrom"
                              << ""
                              << "Select an item to convert from" << 9.75;
    QTest::newRow("Label1") << "Label1"
                            << "&To"
                            << "" << 9.75;
    QTest::newRow("listTo") << "listTo"
                            << ""
                            << "Select an item to convert to" << 9.75;
    QTest::newRow("Label4") << "Label4"
                            << "&Value"
                            << "" << 9.75;
    QTest::newRow("cmdPaste") << "cmdPaste"
                              << ""
                              << "Paste Clipboard to Value" << 9.75;
    QTest::newRow("cmdConvert") << "cmdConvert"
                                << "C&onvert ->"
                                << "Convert value" << 9.75;
    QTest::newRow("cmdCopy") << "cmdCopy"
                             << ""
                             << "Copy Result to Clipboard" << 9.75;
    QTest::newRow("cmdAddToList") << "cmdAddToList"
                                  << "Add ->"
                                  << "Add Conversion to List" << 8.25;
    QTest::newRow("chkAA") << "chkAA"
                           << "Auto"
                           << "" << 8.25;
    QTest::newRow("cmdErase") << "cmdErase"
                              << "&Erase"
                              << "Erase List" << 8.25;
    QTest::newRow("cmdRunCalc") << "cmdRunCalc"
                                << ""
                                << "Launch Calculator" << 9.75;
    QTest::newRow("cmdPrint") << "cmdPrint"
                              << ""
                              << "Print List" << 8.25;
}

void TstWindowLayout::textsTooltipsAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    QFETCH(double, points);
    Session s;
    QVERIFY(s.ready());
    const QWidget* w = s.find<QWidget>(qPrintable(name));
    QVERIFY(w);
    // Only labels and buttons, the check box among them, have a caption to compare. For the three
    // lists the text column is not read, and the row checks just tooltip and font.
    if (auto* label = qobject_cast<const QLabel*>(w))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        QCOMPARE(button->text(), text);
    QCOMPARE(w->toolTip(), tooltip);
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().family(), QApplication::font().family()); // the desktop's sans-serif
}

// Every caption fits its control in the desktop's font.
void TstWindowLayout::captionsAreNotClipped()
{
    Session s;
    QVERIFY(s.ready());
    const auto report = [](const QWidget* w, QSize needed, QSize room) {
        return qPrintable(QString("%1 needs %2x%3, has %4x%5")
                              .arg(w->objectName())
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(room.width())
                              .arg(room.height()));
    };
    for (const char* name : {"Label3", "Label2", "Label1", "Label4"}) {
        const QLabel* label = s.find<QLabel>(name);
        // The size hint covers the text plus the label's own margins, so both directions can be
        // compared directly with the label's size.
        const QSize needed = label->sizeHint();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 report(label, needed, label->size()));
    }
    // A button's caption has the room inside its frame.
    for (const char* name : {"cmdConvert", "cmdAddToList", "cmdErase"}) {
        const QPushButton* button = s.find<QPushButton>(name);
        // The style works out the contents area from the rectangle and state in this option, which
        // initFrom copies from the real button. Using the button's full size would count its frame
        // as room for text.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The flag makes "&" an underline and not a character, so "C&onvert ->" is measured as
        // "Convert ->", the way it is drawn.
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 report(button, needed, room.size()));
    }
    // The hint's width includes the tick box beside the text. The height is held to the font
    // alone, so a style that merely asks for more space around the box does not fail.
    const QSize box = s.chkAA->sizeHint();
    QVERIFY2(box.width() <= s.chkAA->width()
                 && s.chkAA->fontMetrics().height() <= s.chkAA->height(),
             report(s.chkAA, box, s.chkAA->size()));
}

void TstWindowLayout::notesAreNotClipped_data()
{
    QTest::addColumn<QString>("category");
    QTest::newRow("Weight") << "Weight";
    QTest::newRow("Computer Memory") << "Computer Memory";
}

void TstWindowLayout::notesAreNotClipped()
{
    QFETCH(QString, category);
    Session s;
    QVERIFY(s.ready());
    // The note label is empty until a category is selected, so this click is what gives the test
    // something to measure.
    clickItem(s.listCategory, category);
    QVERIFY(!s.Label5->text().isEmpty());
    const QRect room = s.Label5->contentsRect();
    // The measurement below wraps the text by its own flag. Without this check, a label that did
    // not wrap would be measured as if it did and pass while its note ran off the edge.
    QVERIFY(s.Label5->wordWrap());
    // The rectangle returned may be larger than the room given. Because it is placed by the
    // label's alignment, centred text can spill over the top as well as the bottom, and contains()
    // catches both.
    const QRect used = s.Label5->fontMetrics().boundingRect(
        room, int(s.Label5->alignment()) | Qt::TextWordWrap, s.Label5->text());
    QVERIFY2(room.contains(used),
             qPrintable(QString("the note needs %1x%2, has %3x%4")
                            .arg(used.width())
                            .arg(used.height())
                            .arg(room.width())
                            .arg(room.height())));
}

void TstWindowLayout::picturesLoadAndNameTheirButtons()
{
    Session s;
    QVERIFY(s.ready());
    for (const char* name : {"cmdPaste", "cmdCopy", "cmdRunCalc", "cmdPrint"}) {
        const QPushButton* button = s.find<QPushButton>(name);
        // An icon whose picture could not be loaded gives a null pixmap and no error, so the
        // button would just look blank.
        QVERIFY2(!button->icon().pixmap(button->iconSize()).isNull(), name);
        QCOMPARE(button->text(), QString());
        // These buttons show no text, so the accessible name is what a screen reader can announce.
        // It must stay equal to the tooltip when either is changed.
        QCOMPARE(button->accessibleName(), button->toolTip());
    }
    QCOMPARE(s.find<QPushButton>("cmdRunCalc")->iconSize(), QSize(20, 20));
    QCOMPARE(s.find<QPushButton>("cmdCopy")->iconSize(), QSize(16, 15));
    // QIcon scales pictures down but not up, so asking for 32 from an icon that holds only a
    // 16-pixel picture returns 16 and fails.
    for (int side : {16, 32})
        QCOMPARE(s.window.windowIcon().pixmap(side, side).size(), QSize(side, side));
}

void TstWindowLayout::menuBar()
{
    Session s;
    QVERIFY(s.ready());
    QStringList bar;
    for (const QAction* a : s.window.menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, QStringList({"&File", "&Edit", "&View", "&About"}));
    const QAction* about = s.window.menuBar()->actions().last();
    QCOMPARE(about->objectName(), QString("mnuAbout"));
    // The last entry is a plain action that acts when clicked, unlike the other three, which open
    // menus.
    QVERIFY(!about->menu());

    // Turns each menu entry into one string of object name, text and shortcut, so that a single
    // comparison covers all three and their order. An entry without a shortcut ends in a space,
    // which the expected strings must keep. toString() uses the portable form, so "Ctrl+V" reads
    // the same on every platform.
    const auto items = [&](const char* menu) {
        QStringList texts;
        for (const QAction* a : s.find<QMenu>(menu)->actions())
            texts << (a->isSeparator()
                          ? "-"
                          : a->objectName() + " " + a->text() + " " + a->shortcut().toString());
        return texts;
    };
    QCOMPARE(items("mnuFile"),
             QStringList({"mnuPrintList &Print List ", "mnuEraseList &Erase List ", "-",
                          "mnuExit E&xit "}));
    QCOMPARE(items("mnuEdit"),
             QStringList({"mnuPaste &Paste Clipboard to Value Ctrl+V",
                          "mnuCopy &Copy Result to Clipboard Ctrl+C"}));
    QCOMPARE(items("mnuView"),
             QStringList({"mnuNormal &Normal (1,234.5678) ",
                          "mnuWithout &Without Thousands Separator (1234.5678) ",
                          "mnuSci &Scientific Notation "}));
    // The separator was reduced to "-" above, which drops its object name, so it is looked up here
    // by its position, third in the menu.
    QCOMPARE(s.find<QMenu>("mnuFile")->actions().at(2)->objectName(), QString("nothing"));
}

void TstWindowLayout::popupMenuStaysOffTheMenuBar()
{
    Session s;
    QVERIFY(s.ready());
    const QMenu* popup = s.find<QMenu>("mnuMCopy");
    QVERIFY(popup);
    QCOMPARE(popup->title(), QString("q"));
    // A menu appears in a bar through its menuAction(), so that action is the one that must be
    // absent.
    QVERIFY(!s.window.menuBar()->actions().contains(popup->menuAction()));
    QCOMPARE(popup->actions().size(), 1);
    QCOMPARE(popup->actions().first()->objectName(), QString("mnuMUCopy"));
    QCOMPARE(popup->actions().first()->text(), QString("&Copy"));
}

// With every control enabled, Tab walks the window's fixed order; labels take no focus.
void TstWindowLayout::tabOrder()
{
    Session s;
    QVERIFY(s.ready());
    prepare(s, "Length", "Meters", "Feet", "");
    // Auto starts checked and cmdAddToList disabled, and Tab passes over disabled widgets, so Auto
    // is switched off before the walk. The click lands 4 pixels from the left edge, on the tick
    // box, because a check box need not react across its whole width.
    QTest::mouseClick(s.chkAA, Qt::LeftButton, {}, QPoint(4, s.chkAA->height() / 2));
    // Set after the clicks, since a click can take the focus with it and the walk would start
    // elsewhere.
    s.listCategory->setFocus();
    QStringList walked {QApplication::focusWidget()->objectName()};
    // There are 14 stops, so 14 presses after the start give 15 names, the last equal to the
    // first. That closes the ring and also shows that Tab leaves the multi-line list and is not
    // typed into it.
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked,
             QStringList({"listCategory", "listFrom", "listTo", "txtValue", "cmdPaste",
                          "cmdConvert", "txtResult", "cmdCopy", "cmdAddToList", "chkAA", "cmdErase",
                          "cmdRunCalc", "cmdPrint", "txtScratchPad", "listCategory"}));
}

void TstWindowLayout::accessKeysMoveTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    // Two of the keys have rival claims: Alt+F fits "&From" and "&File", Alt+V fits "&Value" and
    // "&View". The label's control must win over the menu.
    QTest::newRow("Alt+C to the category list") << int(Qt::Key_C) << "listCategory";
    QTest::newRow("Alt+F to the source list, before the File menu") << int(Qt::Key_F) << "listFrom";
    QTest::newRow("Alt+T to the target list") << int(Qt::Key_T) << "listTo";
    QTest::newRow("Alt+V to the value box, before the View menu") << int(Qt::Key_V) << "txtValue";
}

void TstWindowLayout::accessKeysMoveTheFocus()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    Session s;
    QVERIFY(s.ready());
    // The unit lists are disabled until a category is chosen, and a disabled widget cannot take
    // the focus, so the Alt+F and Alt+T rows depend on this.
    clickItem(s.listCategory, "Length");
    s.cmdConvert->setFocus(); // nowhere near the target
    // The key goes to the window and not to a control, because a label's access key works anywhere
    // in its window.
    QTest::keyClick(&s.window, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(!QApplication::activePopupWidget()); // no menu opened
}

// The font, style and screen queries above need a running QApplication, which the macro's main()
// creates before the first test.
QTEST_MAIN(TstWindowLayout)
#include "tst_window_layout.moc"
