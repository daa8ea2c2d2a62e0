// The main window: its construction in named steps, the signals wired to the commands,
// and the commands (the category and unit lists, conversion, the clipboard, the
// conversion list's commands).
#include "ui/mainwindow.h"

#include "catalogue/catalogue.h"
#include "ui/accessibility/announcement.h"
#include "ui/accessibility/lineeditaccessible.h"
#include "ui/accessories/aboutbox.h"
#include "ui/accessories/calculator.h"
#include "ui/accessories/framecentring.h"
#include "ui/conversionlist.h"
#include "ui/keyboard/keyboard.h"
#include "ui/localesymbols.h"
#include "ui/notefont.h"
#include "ui/printmodule.h"
#include "ui/shared/messagebox.h"
#include "ui/utf8.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

// The pictures live in this static library; the linker keeps them only when asked for.
static void initIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace orvex {

namespace {

// A list after a refill shows its first items, from their start.
void showFromTheTop(QListWidget* list)
{
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->minimum());
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->minimum());
}

QString selectedText(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), symbols_(localeSymbols(QLocale()))
{
    initIcons();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvex v" ORVEX_VERSION "  -   Dunmere"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/orvex-16.png"));
    icon.addFile(QStringLiteral(":/icons/orvex-32.png"));
    setWindowIcon(icon);

    installLineEditAccessible();
    createActions();
    createControls();
    createMenus();
    connectSignals();
    installKeyboard();

    // The client area keeps its fixed size, and the window never gets smaller than it
    // (the controls would be cut off); the menu bar comes on top of it.
    centralWidget()->setMinimumSize(655, 425);
    resize(655, 425 + menuBar()->sizeHint().height());
}

ViewMode MainWindow::viewMode() const
{
    if (mnuSci->isChecked())
        return ViewMode::Scientific;
    if (mnuWithout->isChecked())
        return ViewMode::WithoutSeparator;
    return ViewMode::Normal;
}

// Start-up: the window shows centred on its screen, then the category list fills.
void MainWindow::showEvent(QShowEvent* event)
{
    if (!centring_) {
        centring_ =
            new FrameCentring(this, [this] { return screen()->availableGeometry().center(); });
        centring_->centre();
        fillCategoryList();
    }
    QMainWindow::showEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && txtResult)
        colourResultBox();
    QMainWindow::changeEvent(event);
}

void MainWindow::connectSignals()
{
    connect(listCategory, &QListWidget::itemSelectionChanged, this, &MainWindow::listCategoryClick);
    connect(listFrom, &QListWidget::itemSelectionChanged, this, &MainWindow::unitListClick);
    connect(listTo, &QListWidget::itemSelectionChanged, this, &MainWindow::unitListClick);
    connect(cmdConvert, &QPushButton::clicked, this, &MainWindow::cmdConvertClick);
    connect(txtValue, &QLineEdit::returnPressed, this, &MainWindow::txtValueReturn);
    connect(chkAA, &QCheckBox::toggled, this, &MainWindow::chkAAClick);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    connect(cmdCopy, &QPushButton::clicked, this, &MainWindow::clipCopy);
    connect(mnuCopy, &QAction::triggered, this, &MainWindow::clipCopy);
    connect(cmdPaste, &QPushButton::clicked, this, &MainWindow::clipPaste);
    connect(mnuPaste, &QAction::triggered, this, &MainWindow::clipPaste);

    connect(cmdErase, &QPushButton::clicked, this, &MainWindow::eraseList);
    connect(mnuEraseList, &QAction::triggered, this, &MainWindow::eraseList);
    connect(cmdPrint, &QPushButton::clicked, this, &MainWindow::printList);
    connect(mnuPrintList, &QAction::triggered, this, &MainWindow::printList);
    connect(cmdAddToList, &QPushButton::clicked, this, &MainWindow::cmdAddToListClick);
    connect(txtScratchPad, &ConversionList::popupRequested, this, &MainWindow::txtScratchPadPopup);
    connect(txtScratchPad, &ConversionList::keyboardPopupRequested, this,
            &MainWindow::txtScratchPadKeyboardPopup);
    connect(mnuMUCopy, &QAction::triggered, this, &MainWindow::mnuMUCopyClick);
    connect(mnuAbout, &QAction::triggered, this, &MainWindow::mnuAboutClick);
    connect(cmdRunCalc, &QPushButton::clicked, this, &MainWindow::cmdRunCalcClick);
}

// The keyboard's rules (ui/keyboard/keyboard.h), each on what it watches. After the menus,
// so that menuBarByKeyboard sees Alt before the menu bar's own filter on the window does.
void MainWindow::installKeyboard()
{
    altChordsStayChords(this);
    controlAccessKeysFirst(menuBar());
    menuBarByKeyboard(menuBar());
    modalKeepsKeyboard(this);
    // The text boxes leave the window's menu shortcuts and access keys to the window.
    for (QWidget* box : {static_cast<QWidget*>(txtValue), static_cast<QWidget*>(txtResult),
                         static_cast<QWidget*>(txtScratchPad)}) {
        menuShortcutsFirst(box);
        accessKeysTypeNothing(box);
    }
    keypadTypesDecimal(txtValue, fromUtf8(symbols_.decimal));
}

void MainWindow::fillCategoryList()
{
    for (const Category& category : catalogue())
        listCategory->addItem(fromUtf8(category.name));
}

// Category change. A selection that goes away (never by the user) changes nothing.
void MainWindow::listCategoryClick()
{
    const Category* category = findCategory(toUtf8(selectedText(listCategory)));
    if (!category)
        return;
    const bool emptiesBoxes = !txtValue->text().isEmpty() || !txtResult->text().isEmpty();
    Label5->clear();
    cmdConvert->setEnabled(false);
    listFrom->setEnabled(true);
    listTo->setEnabled(true);
    txtValue->clear();
    txtResult->clear();
    // The note's lines are separated by a carriage return alone.
    if (!category->note.empty())
        setNoteText(Label5, fromUtf8(category->note).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    8.25); // the label's own font size
    listFrom->clear();
    listTo->clear();
    for (const UnitEntry& unit : category->units) {
        const QString name = fromUtf8(unit.name);
        listFrom->addItem(name);
        listTo->addItem(name);
    }
    showFromTheTop(listFrom);
    showFromTheTop(listTo);
    announceCategoryChange(*category, emptiesBoxes);
}

// What a category change does away from the focus, for a screen reader: the note shows beside
// the list, and the boxes empty. The announcement cuts the list's own speech of the category's
// name short, so it says the name first.
void MainWindow::announceCategoryChange(const Category& category, bool emptiedBoxes)
{
    if (category.note.empty() && !emptiedBoxes)
        return;
    QString text = fromUtf8(category.name) + QLatin1Char('.');
    if (!category.note.empty())
        text += QLatin1Char(' ') + Label5->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (emptiedBoxes)
        text += QStringLiteral(" Value and result emptied.");
    announce(listCategory, text);
}

// A unit-list click only ever enables Convert; a category change disables it again.
void MainWindow::unitListClick()
{
    if (!listFrom->selectedItems().isEmpty() && !listTo->selectedItems().isEmpty())
        cmdConvert->setEnabled(true);
}

void MainWindow::cmdConvertClick()
{
    const std::optional<double> result =
        convertValue(toUtf8(selectedText(listCategory)), toUtf8(selectedText(listFrom)),
                     toUtf8(selectedText(listTo)), toUtf8(txtValue->text()), symbols_);
    if (!result) {
        txtResult->clear();
        showConversionFailure();
        return;
    }
    txtResult->setText(QString::fromStdString(formatResult(*result, viewMode(), symbols_)));
    txtResult->setCursorPosition(0); // a result wider than the box shows its magnitude
    announce(txtResult, txtResult->text()); // the focus is elsewhere: in the value, on Convert
    if (chkAA->isChecked())
        txtScratchPad->addAtTop(entryText());
}

// Enter in the value box is the form's main action.
void MainWindow::txtValueReturn()
{
    if (cmdConvert->isEnabled())
        cmdConvertClick();
}

// The one report of every failed conversion. Afterwards the value is ready to be retyped.
void MainWindow::showConversionFailure()
{
    showMessage(this, QMessageBox::NoIcon,
                QStringLiteral("   Please enter a valid value to convert."));
    txtValue->setFocus(Qt::OtherFocusReason);
    txtValue->selectAll();
}

void MainWindow::chkAAClick(bool checked)
{
    cmdAddToList->setEnabled(!checked);
}

// The clipboard is emptied of every format first; an empty result copies as empty text.
void MainWindow::clipCopy()
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(txtResult->text());
}

// The whole value is replaced, unchecked; a clipboard without text gives the empty text.
// A text longer than the value box holds would be cut short, and a cut number is another
// number: that paste is refused like any invalid value, and nothing changes.
void MainWindow::clipPaste()
{
    const QString text = QApplication::clipboard()->text();
    if (text.size() > txtValue->maxLength()) {
        showConversionFailure();
        return;
    }
    txtValue->setText(text);
}

void MainWindow::eraseList()
{
    txtScratchPad->clear();
}

void MainWindow::printList()
{
    printListText(txtScratchPad->textToPrint(), txtScratchPad->hasSelection(),
                  txtScratchPad->font(), this);
}

// The four texts as they stand now, which may differ from the last conversion's.
QString MainWindow::entryText() const
{
    return ConversionList::entry(txtValue->text(), selectedText(listFrom), txtResult->text(),
                                 selectedText(listTo));
}

void MainWindow::cmdAddToListClick()
{
    if (txtResult->text().isEmpty() || txtValue->text().isEmpty())
        return;
    txtScratchPad->addAtBottom(entryText());
}

// The pop-up opens also with nothing to copy, its one item then disabled.
void MainWindow::txtScratchPadPopup(const QPoint& globalPos)
{
    mnuMUCopy->setEnabled(txtScratchPad->textCursor().hasSelection());
    mnuMCopy->exec(globalPos);
}

// From the keyboard the first enabled item is active at once, so that Enter chooses it.
void MainWindow::txtScratchPadKeyboardPopup(const QPoint& globalPos)
{
    mnuMUCopy->setEnabled(txtScratchPad->textCursor().hasSelection());
    mnuMCopy->setActiveAction(mnuMUCopy->isEnabled() ? mnuMUCopy : nullptr);
    mnuMCopy->exec(globalPos);
}

// Unlike the result copy, the clipboard is not emptied first.
void MainWindow::mnuMUCopyClick()
{
    const QString selected = txtScratchPad->selectedListText();
    if (!selected.isEmpty())
        QApplication::clipboard()->setText(selected);
}

void MainWindow::mnuAboutClick()
{
    if (!frmAbout)
        frmAbout = new AboutBox(this);
    frmAbout->open(); // modal over the window; returns at once, the box stays until closed
}

void MainWindow::cmdRunCalcClick()
{
    launchCalculator(this);
}

} // namespace orvex
