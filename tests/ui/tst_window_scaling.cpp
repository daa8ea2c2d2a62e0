// The window at the scale it is run at (QT_SCALE_FACTOR, one run per scale) and in a light and
// a dark palette: every caption, label and menu text whole in its place, the result box in the
// palette's button face, the About box's address line readable.
#include "tests/ui/session.h"

#include "catalogue/catalogue.h"
#include "ui/accessories/aboutbox.h"
#include "ui/desktop/colourscheme.h"
#include "ui/shared/contrast.h"
#include "ui/utf8.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

using namespace orvex::test;

namespace {

// A dark palette as dark desktop themes give it: light text on dark faces, a mid blue link.
QPalette darkPalette()
{
    const QColor face(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    const QColor blue(0x2a, 0x82, 0xda), faded(0x80, 0x80, 0x80);
    QPalette p(face);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        p.setColor(role, face);
    p.setColor(QPalette::Base, base);
    for (auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        p.setColor(role, text);
    p.setColor(QPalette::ToolTipBase, base);
    for (auto role : {QPalette::Link, QPalette::Highlight})
        p.setColor(role, blue);
    p.setColor(QPalette::HighlightedText, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, faded);
    return p;
}

enum class Theme { Light, Dark, DarkWhileOpen };

// A dark desktop theme's palette from the start; or GNOME's dark preference switched on once
// the window is open, with the palette the program then takes; or none.
struct Themed {
    explicit Themed(Theme theme) : theme(theme)
    {
        if (theme == Theme::Dark)
            QApplication::setPalette(darkPalette());
    }
    void windowOpen() const
    {
        if (theme == Theme::DarkWhileOpen)
            QApplication::setPalette(orvex::darkPalette());
    }
    Theme theme;
};

QString size(QSize s)
{
    return QString("%1x%2").arg(s.width()).arg(s.height());
}

// The room a control has for its text, and the room the text needs, both in
// device-independent pixels.
struct TextRoom {
    QRect room;
    QRect needed;
};

TextRoom textRoom(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const int flags = int(label->alignment()) | Qt::TextShowMnemonic
            | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return {room, fm.boundingRect(room, flags, label->text())};
    }
    auto* button = qobject_cast<const QAbstractButton*>(w);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox*>(w);
    const QRect room = w->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, w);
    return {room, fm.boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text())};
}

// The colour that fills most of the item's row as the list draws it: its selection.
QColor rowColour(QListWidget* list, const QString& item)
{
    const QImage image = list->viewport()->grab().toImage();
    const QRect row = list->visualItemRect(list->findItems(item, Qt::MatchExactly).first());
    const qreal ratio = image.devicePixelRatio();
    QHash<QRgb, int> count;
    for (int x = int(row.left() * ratio); x < int((row.right() + 1) * ratio); ++x)
        for (int y = int(row.top() * ratio); y < int((row.bottom() + 1) * ratio); ++y)
            ++count[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(most))
            most = it.key();
    return QColor::fromRgb(most);
}

} // namespace

class TstWindowScaling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void runsAtTheScaleAskedFor();
    void captionsFit_data();
    void captionsFit();
    void menuTitlesFit();
    void menuItemsFit_data();
    void menuItemsFit();
    void resultBoxInButtonFace_data();
    void resultBoxInButtonFace();
    void addressLineReadable_data();
    void addressLineReadable();
    void placedWithItsCornerOnTheScreen();
    void unfocusedSelectionStandsApart_data();
    void unfocusedSelectionStandsApart();
    void noteLinesStayWhole_data();
    void noteLinesStayWhole();

private:
    QPalette light_;
};

void TstWindowScaling::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    light_ = QApplication::palette();
    qInfo("scale %g, screen %s", QApplication::primaryScreen()->devicePixelRatio(),
          qPrintable(size(QApplication::primaryScreen()->size())));
}

void TstWindowScaling::cleanup()
{
    QApplication::setPalette(light_);
}

// The run really is at the scale its environment asks for, or every check here proves nothing.
void TstWindowScaling::runsAtTheScaleAskedFor()
{
    const double asked = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    Session s;
    QVERIFY(s.ready());
    QCOMPARE(s.window.devicePixelRatioF(), asked);
    QCOMPARE(s.window.centralWidget()->size(),
             QSize(655, 425)); // places stay in pixels of 15 twips
}

void TstWindowScaling::captionsFit_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category"); // chosen first, for the note label
    QTest::newRow("Label3 &Category") << false << "Label3"
                                      << "";
    QTest::newRow("Label2 &From") << false << "Label2"
                                  << "";
    QTest::newRow("Label1 &To") << false << "Label1"
                                << "";
    QTest::newRow("Label4 &Value") << false << "Label4"
                                   << "";
    QTest::newRow("Label5 with the Weight note") << false << "Label5"
                                                 << "Weight";
    QTest::newRow("Label5 with the Computer Memory note") << false << "Label5"
                                                          << "Computer Memory";
    QTest::newRow("cmdConvert C&onvert ->") << false << "cmdConvert"
                                            << "";
    QTest::newRow("cmdAddToList Add ->") << false << "cmdAddToList"
                                         << "";
    QTest::newRow("cmdErase &Erase") << false << "cmdErase"
                                     << "";
    QTest::newRow("chkAA Auto") << false << "chkAA"
                                << "";
    QTest::newRow("About Label1, the maker") << true << "Label1"
                                             << "";
    QTest::newRow("About Label2, the credit line") << true << "Label2"
                                                   << "";
    QTest::newRow("About Label3, the address line") << true << "Label3"
                                                    << "";
    QTest::newRow("About Command1 Close") << true << "Command1"
                                          << "";
}

void TstWindowScaling::captionsFit()
{
    QFETCH(bool, about);
    QFETCH(QString, name);
    QFETCH(QString, category);
    Session s;
    QVERIFY(s.ready());
    if (!category.isEmpty())
        clickItem(s.listCategory, category);
    QWidget* parent = &s.window;
    if (about) {
        s.find<QAction>("mnuAbout")->trigger();
        parent = s.window.findChild<orvex::AboutBox*>("frmAbout");
        QVERIFY(QTest::qWaitForWindowExposed(parent));
    }
    const QWidget* w = parent->findChild<QWidget*>(name);
    QVERIFY(w);
    const TextRoom text = textRoom(w);
    QVERIFY2(!text.needed.isEmpty(), "no text to measure");
    QVERIFY2(text.room.contains(text.needed),
             qPrintable(QString("the text needs %1 at %2,%3; the room is %4 at %5,%6")
                            .arg(size(text.needed.size()))
                            .arg(text.needed.x())
                            .arg(text.needed.y())
                            .arg(size(text.room.size()))
                            .arg(text.room.x())
                            .arg(text.room.y())));
}

// Every title has its whole text on the bar, none pushed into the overflow button.
void TstWindowScaling::menuTitlesFit()
{
    Session s;
    QVERIFY(s.ready());
    QMenuBar* bar = s.window.menuBar();
    const QList<QAction*> titles = bar->actions();
    QCOMPARE(titles.size(), 4);
    for (const QAction* title : titles) {
        const QRect room = bar->actionGeometry(const_cast<QAction*>(title));
        const QSize needed = bar->fontMetrics().size(Qt::TextShowMnemonic, title->text());
        QVERIFY2(bar->rect().contains(room) && needed.width() <= room.width()
                     && needed.height() <= room.height(),
                 qPrintable(
                     QString("%1 needs %2, has %3 on a bar of %4")
                         .arg(title->text(), size(needed), size(room.size()), size(bar->size()))));
    }
}

void TstWindowScaling::menuItemsFit_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("File") << "mnuFile";
    QTest::newRow("Edit") << "mnuEdit";
    QTest::newRow("View") << "mnuView";
    QTest::newRow("pop-up of the conversion list") << "mnuMCopy";
}

// Opened on the screen, each item has room for its caption and its shortcut side by side.
void TstWindowScaling::menuItemsFit()
{
    QFETCH(QString, menu);
    Session s;
    QVERIFY(s.ready());
    QMenu* m = s.find<QMenu>(qPrintable(menu));
    m->popup(s.window.mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(m));
    QVERIFY2(m->screen()->geometry().contains(m->geometry()), "the menu runs off the screen");
    const QFontMetrics fm = m->fontMetrics();
    for (QAction* item : m->actions()) {
        if (item->isSeparator())
            continue;
        const QRect room = m->actionGeometry(item);
        const QString shortcut = item->shortcut().toString(QKeySequence::NativeText);
        const int needed = fm.size(Qt::TextShowMnemonic, item->text()).width()
            + (shortcut.isEmpty() ? 0 : fm.horizontalAdvance(QLatin1Char(' ') + shortcut));
        QVERIFY2(m->rect().contains(room) && needed <= room.width() && fm.height() <= room.height(),
                 qPrintable(QString("%1 needs %2 px, has %3")
                                .arg(item->text())
                                .arg(needed)
                                .arg(size(room.size()))));
    }
    m->close();
}

void TstWindowScaling::resultBoxInButtonFace_data()
{
    QTest::addColumn<Theme>("theme");
    QTest::newRow("light palette") << Theme::Light;
    QTest::newRow("dark palette") << Theme::Dark;
    QTest::newRow("GNOME's dark preference while the window is open") << Theme::DarkWhileOpen;
}

void TstWindowScaling::resultBoxInButtonFace()
{
    QFETCH(Theme, theme);
    const Themed themed(theme);
    Session s;
    QVERIFY(s.ready());
    themed.windowOpen();
    const QColor face = QApplication::palette().color(QPalette::Button);
    QTRY_COMPARE(s.window.palette().color(QPalette::Button), face);
    QCOMPARE(s.txtResult->palette().color(QPalette::Base), face);
    QCOMPARE(s.txtResult->palette().color(QPalette::Text),
             QApplication::palette().color(QPalette::Text));
    // The value box beside it keeps the palette's own text-box colour.
    QCOMPARE(s.txtValue->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
}

void TstWindowScaling::addressLineReadable_data()
{
    resultBoxInButtonFace_data();
}

// Blue, and with the contrast body text wants on the box's own background.
void TstWindowScaling::addressLineReadable()
{
    QFETCH(Theme, theme);
    const Themed themed(theme);
    Session s;
    QVERIFY(s.ready());
    s.find<QAction>("mnuAbout")->trigger();
    auto* box = s.window.findChild<orvex::AboutBox*>("frmAbout");
    QVERIFY(QTest::qWaitForWindowExposed(box));
    themed.windowOpen();
    QTRY_COMPARE(box->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
    const QColor background = box->palette().color(QPalette::Window);
    const QColor address = box->findChild<QLabel*>("Label3")->palette().color(QPalette::WindowText);
    QVERIFY2(address.blue() > address.red() && address.blue() > address.green(),
             qPrintable(address.name()));
    const double ratio = orvex::contrast(address, background);
    QVERIFY2(
        ratio >= 4.5,
        qPrintable(
            QString("%1 on %2: contrast %3").arg(address.name(), background.name()).arg(ratio)));
}

// However large the window is against the screen, its frame's top-left corner (the title
// bar with its buttons, the menu bar) is on the screen's free area.
void TstWindowScaling::placedWithItsCornerOnTheScreen()
{
    Session s;
    QVERIFY(s.ready());
    const QRect free = s.window.screen()->availableGeometry();
    const QRect frame = s.window.frameGeometry();
    QVERIFY2(free.contains(frame.topLeft()),
             qPrintable(QString("frame at %1,%2 (%3), free area %4,%5 (%6)")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(size(frame.size()))
                            .arg(free.x())
                            .arg(free.y())
                            .arg(size(free.size()))));
}

void TstWindowScaling::unfocusedSelectionStandsApart_data()
{
    resultBoxInButtonFace_data();
}

// With a unit chosen in both lists, the list with the focus draws its selection in another
// colour than the list without it, and the chosen unit's name reads well on either.
void TstWindowScaling::unfocusedSelectionStandsApart()
{
    QFETCH(Theme, theme);
    const Themed themed(theme);
    Session s;
    QVERIFY(s.ready());
    themed.windowOpen();
    QTRY_COMPARE(s.window.palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
    clickItem(s.listCategory, "Length");
    clickItem(s.listFrom, "Meters");
    clickItem(s.listTo, "Feet");
    for (QListWidget* focused : {s.listFrom, s.listTo}) {
        QListWidget* other = focused == s.listFrom ? s.listTo : s.listFrom;
        focused->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        const QColor on = rowColour(focused, focused == s.listFrom ? "Meters" : "Feet");
        const QColor off = rowColour(other, other == s.listFrom ? "Meters" : "Feet");
        const double apart = orvex::contrast(on, off);
        QVERIFY2(apart >= 1.5,
                 qPrintable(QString("focused %1, unfocused %2: contrast %3")
                                .arg(on.name(), off.name())
                                .arg(apart)));
        const QColor text = other->palette().color(QPalette::Inactive, QPalette::HighlightedText);
        const double readable = orvex::contrast(text, off);
        QVERIFY2(readable >= 4.5,
                 qPrintable(
                     QString("%1 on %2: contrast %3").arg(text.name(), off.name()).arg(readable)));
    }
}

void TstWindowScaling::noteLinesStayWhole_data()
{
    QTest::addColumn<QString>("category");
    QTest::newRow("Weight") << "Weight";
    QTest::newRow("Computer Memory") << "Computer Memory";
}

// Each line of the note on one line of Label5, whatever the desktop's sans serif: the
// label's text is the note itself, every line fits the label's width, all lines its height.
void TstWindowScaling::noteLinesStayWhole()
{
    QFETCH(QString, category);
    Session s;
    QVERIFY(s.ready());
    clickItem(s.listCategory, category);
    const orvex::Category* c = orvex::findCategory(category.toStdString());
    const QString note = orvex::fromUtf8(c->note).replace(u'\r', u'\n');
    QCOMPARE(s.Label5->text(), note);
    const QFontMetricsF fm(s.Label5->font());
    const QRectF room = s.Label5->contentsRect();
    qInfo("%s, %.2f pt", qPrintable(QFontInfo(s.Label5->font()).family()),
          s.Label5->font().pointSizeF());
    const QStringList lines = note.split(u'\n');
    for (const QString& line : lines)
        QVERIFY2(fm.horizontalAdvance(line) <= room.width(),
                 qPrintable(QString("\"%1\" needs %2 px, the label has %3")
                                .arg(line)
                                .arg(fm.horizontalAdvance(line))
                                .arg(room.width())));
    QVERIFY2(fm.lineSpacing() * lines.size() <= room.height(),
             qPrintable(QString("%1 lines need %2 px, the label has %3")
                            .arg(lines.size())
                            .arg(fm.lineSpacing() * lines.size())
                            .arg(room.height())));
}

QTEST_MAIN(TstWindowScaling)
#include "tst_window_scaling.moc"
