// The window's actions and menus, and its controls in their fixed places. Places are
// written in twips and become device-independent pixels (15 twips a pixel); the controls
// keep them whatever the window's size.
#include "ui/choicelist.h"
#include "ui/conversionlist.h"
#include "ui/mainwindow.h"
#include "ui/shared/twips.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

namespace orvex {

namespace {

void useSmallFont(QWidget* widget)
{
    QFont font = widget->font();
    font.setPointSizeF(8.25);
    widget->setFont(font);
}

// A plain rectangle drawn on the window; it holds nothing and takes no input.
QFrame* rectangle(QWidget* area, const char* name, int left, int top, int width, int height)
{
    auto* frame = place(new QFrame(area), name, left, top, width, height);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

// A caption label whose access key moves the focus to `buddy`, and whose text names it for
// screen readers (list boxes take no name from their label by themselves). A caption wider
// than its place grows to the left, so that the right-aligned text is never cut.
QLabel* caption(QWidget* area, const char* name, const QString& text, QWidget* buddy, int left,
                int top, int width, int height)
{
    auto* label = place(new QLabel(text, area), name, left, top, width, height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    buddy->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->setGeometry(label->geometry().adjusted(label->width() - needed, 0, 0, 0));
    return label;
}

// One of the window's three lists, the categories' or a unit list, with its tooltip also
// read out as its description.
QListWidget* choiceList(QWidget* area, const char* name, const QString& tip, int left, int top,
                        int width, int height)
{
    auto* list = place(new ChoiceList(area), name, left, top, width, height);
    list->setToolTip(tip);
    list->setAccessibleDescription(tip);
    return list;
}

QPushButton* pictureButton(QWidget* area, const char* name, const QString& tip, const QString& icon,
                           QSize pictureSize, int left, int top)
{
    auto* button = place(new QPushButton(area), name, left, top, 375, 375);
    button->setIcon(QIcon(icon));
    button->setIconSize(pictureSize);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

} // namespace

void MainWindow::createActions()
{
    auto action = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnuPrintList = action("mnuPrintList", QStringLiteral("&Print List"));
    mnuEraseList = action("mnuEraseList", QStringLiteral("&Erase List"));
    nothing = action("nothing", QString());
    nothing->setSeparator(true);
    mnuExit = action("mnuExit", QStringLiteral("E&xit"));

    // The shortcuts act wherever the focus is in the window (ui/keyboard/keyboard.h).
    mnuPaste = action("mnuPaste", QStringLiteral("&Paste Clipboard to Value"));
    mnuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuCopy = action("mnuCopy", QStringLiteral("&Copy Result to Clipboard"));
    mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    viewModes = new QActionGroup(this);
    viewModes->setExclusive(true);
    mnuNormal = action("mnuNormal", QStringLiteral("&Normal (1,234.5678)"));
    mnuWithout = action("mnuWithout", QStringLiteral("&Without Thousands Separator (1234.5678)"));
    mnuSci = action("mnuSci", QStringLiteral("&Scientific Notation"));
    for (QAction* mode : {mnuNormal, mnuWithout, mnuSci}) {
        mode->setCheckable(true);
        viewModes->addAction(mode);
    }
    mnuNormal->setChecked(true);

    mnuAbout = action("mnuAbout", QStringLiteral("&About"));
    mnuMUCopy = action("mnuMUCopy", QStringLiteral("&Copy"));
}

void MainWindow::createMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->addActions({mnuPrintList, mnuEraseList, nothing, mnuExit});

    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->addActions({mnuPaste, mnuCopy});

    mnuView = menuBar()->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuView->addActions(viewModes->actions());

    // A command on the menu bar itself, with no drop-down.
    menuBar()->addAction(mnuAbout);

    // The conversion list's pop-up menu: never on the menu bar.
    mnuMCopy = new QMenu(QStringLiteral("q"), this);
    mnuMCopy->setObjectName(QStringLiteral("mnuMCopy"));
    mnuMCopy->addAction(mnuMUCopy);
}

void MainWindow::createControls()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("clientArea"));
    QFont font = area->font();
    font.setPointSizeF(9.75);
    area->setFont(font);
    setCentralWidget(area);

    // Frames first, so that they lie beneath the controls they enclose.
    Shape3 = rectangle(area, "Shape3", 120, 120, 9615, 1335);
    Shape1 = rectangle(area, "Shape1", 120, 1560, 9615, 1815);
    Shape2 = rectangle(area, "Shape2", 120, 3480, 9615, 615);
    Shape4 = rectangle(area, "Shape4", 120, 4200, 9615, 2055);

    createCategoryArea(area);
    createUnitArea(area);
    createValueRow(area);
    createListArea(area);
    setFocusOrder();
}

void MainWindow::createCategoryArea(QWidget* area)
{
    listCategory = choiceList(area, "listCategory", QStringLiteral("Select a Category"), 1200, 240,
                              3135, 1020);
    Label3 = caption(area, "Label3", QStringLiteral("&Category"), listCategory, 240, 360, 855, 255);

    // The note's font is fitted to its widest line (setNoteText); wrapping is the last resort
    // for a line that would not fit even then.
    Label5 = place(new QLabel(area), "Label5", 4560, 240, 5055, 975);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setTextFormat(Qt::PlainText);
    Label5->setWordWrap(true);
    useSmallFont(Label5);
}

void MainWindow::createUnitArea(QWidget* area)
{
    listFrom = choiceList(area, "listFrom", QStringLiteral("Select an item to convert from"), 1200,
                          1680, 3135, 1500);
    listFrom->setEnabled(false);
    Label2 = caption(area, "Label2", QStringLiteral("&From"), listFrom, 360, 1800, 735, 255);

    listTo = choiceList(area, "listTo", QStringLiteral("Select an item to convert to"), 6240, 1680,
                        3135, 1500);
    listTo->setEnabled(false);
    Label1 = caption(area, "Label1", QStringLiteral("&To"), listTo, 5520, 1800, 375, 255);
}

void MainWindow::createValueRow(QWidget* area)
{
    txtValue = place(new QLineEdit(area), "txtValue", 1200, 3600, 3135, 375);
    Label4 = caption(area, "Label4", QStringLiteral("&Value"), txtValue, 360, 3600, 735, 255);

    cmdPaste = pictureButton(area, "cmdPaste", QStringLiteral("Paste Clipboard to Value"),
                             QStringLiteral(":/icons/paste.png"), QSize(16, 15), 4440, 3600);

    cmdConvert = place(new QPushButton(QStringLiteral("C&onvert ->"), area), "cmdConvert", 4920,
                       3600, 1215, 375);
    cmdConvert->setToolTip(QStringLiteral("Convert value"));
    cmdConvert->setAccessibleName(QStringLiteral("Convert")); // the arrow is only a picture
    cmdConvert->setEnabled(false);

    // Locked: read-only, but the text can still be selected; in the button-face colour.
    txtResult = place(new QLineEdit(area), "txtResult", 6240, 3600, 2895, 375);
    txtResult->setReadOnly(true);
    txtResult->setAccessibleName(QStringLiteral("Result"));
    colourResultBox();

    cmdCopy = pictureButton(area, "cmdCopy", QStringLiteral("Copy Result to Clipboard"),
                            QStringLiteral(":/icons/copy.png"), QSize(16, 15), 9240, 3600);

    // A text box reports its caret the first time the caret moves, and that is at the first
    // focus, just before the focus itself: Orca takes the report for the focus and says nothing
    // of the box. Made here, where nothing listens yet, the first report is no focus's.
    for (QLineEdit* box : {txtValue, txtResult})
        box->setCursorPosition(0);
}

void MainWindow::createListArea(QWidget* area)
{
    cmdAddToList =
        place(new QPushButton(QStringLiteral("Add ->"), area), "cmdAddToList", 240, 4320, 855, 375);
    cmdAddToList->setToolTip(QStringLiteral("Add Conversion to List"));
    cmdAddToList->setAccessibleName(QStringLiteral("Add"));
    cmdAddToList->setEnabled(false);
    useSmallFont(cmdAddToList);

    chkAA = place(new QCheckBox(QStringLiteral("Auto"), area), "chkAA", 240, 4800, 975, 255);
    chkAA->setChecked(true);
    useSmallFont(chkAA);

    cmdErase =
        place(new QPushButton(QStringLiteral("&Erase"), area), "cmdErase", 240, 5760, 855, 375);
    cmdErase->setToolTip(QStringLiteral("Erase List"));
    useSmallFont(cmdErase);

    // The conversion list: plain text the user may also edit; Tab leaves it.
    txtScratchPad = place(new ConversionList(area), "txtScratchPad", 1200, 4320, 7935, 1815);
    txtScratchPad->setAccessibleName(QStringLiteral("Conversion list"));

    cmdRunCalc = pictureButton(area, "cmdRunCalc", QStringLiteral("Launch Calculator"),
                               QStringLiteral(":/icons/calculator.png"), QSize(20, 20), 9240, 4320);
    cmdPrint = pictureButton(area, "cmdPrint", QStringLiteral("Print List"),
                             QStringLiteral(":/icons/print.png"), QSize(16, 15), 9240, 5760);
    useSmallFont(cmdPrint);
}

// The result box takes the button face of the window's palette, also when the palette
// changes while the window is open (a switch to a dark desktop theme).
void MainWindow::colourResultBox()
{
    QPalette palette = txtResult->palette();
    palette.setColor(QPalette::Base, this->palette().color(QPalette::Button));
    txtResult->setPalette(palette);
}

// Labels take no focus; their access keys hand it to the control that follows them.
void MainWindow::setFocusOrder()
{
    QWidget* const order[] = {listCategory, listFrom,   listTo,   txtValue,     cmdPaste,
                              cmdConvert,   txtResult,  cmdCopy,  cmdAddToList, chkAA,
                              cmdErase,     cmdRunCalc, cmdPrint, txtScratchPad};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace orvex
