// The window under a user's hands: seeded random sequences of real mouse and key input,
// the window compared after every action with a plain model of what it must show. On a
// divergence the test prints the seed and a shortened sequence that still fails, ready to
// be pasted into the regression table below.
//
// A longer exploration with a random seed (or a given one):
//   ORVEX_MODEL_SEED=random ORVEX_MODEL_STEPS=3000 QT_QPA_PLATFORM=offscreen tst_window_model explore
#include "tests/ui/modalcatcher.h"
#include "tests/ui/session.h"
#include "tests/ui/window_model.h"

#include "ui/conversionlist.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QWindow>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>

#include <memory>
#include <random>

using namespace orvex::test;

namespace {

// ---- Actions as text: "verb [list] argument", the argument escaped to one printable line.

QString escape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        qsizetype run = 1;
        while (i + run < text.size() && text[i + run] == c)
            ++run;
        QString one;
        if (c == u'\\')
            one = QStringLiteral("\\\\");
        else if (c == u'\r')
            one = QStringLiteral("\\r");
        else if (c == u'\n')
            one = QStringLiteral("\\n");
        else if (c == u'\t')
            one = QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() > 0x7e || c == u'"')
            one = QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            one = c;
        // The count applies to the single character or escape sequence that follows it, so "one"
        // must be a complete unit by now. i skips the whole run here, but moves by a single
        // character in the other branch.
        if (run >= 10) {
            out += QStringLiteral("\\{%1}").arg(run) + one;
            i += run;
        } else {
            out += one;
            ++i;
        }
    }
    return out;
}

QString unescape(const QString& text)
{
    // Reads back what escape() writes, and also rows typed by hand. A character that is not a
    // backslash passes through unchanged, so a row may hold a raw degree sign as well as an
    // escaped one. A backslash at the very end stands for itself.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        int repeat = 1;
        if (text[i + 1] == u'{') {
            // A count must have its closing brace and be followed by a character, plain or
            // escaped. For \{320}9 the number is cut from between the braces, i lands on the 9,
            // and 320 of them are appended at once. If a backslash follows instead, the code below
            // decodes it and applies the same count.
            const qsizetype close = text.indexOf(u'}', i);
            repeat = text.mid(i + 2, close - i - 2).toInt();
            i = close + 1;
            if (text[i] != u'\\') {
                out += QString(repeat, text[i]);
                continue;
            }
        }
        QChar c;
        const QChar kind = text[++i];
        if (kind == u'r')
            c = u'\r';
        else if (kind == u'n')
            c = u'\n';
        else if (kind == u't')
            c = u'\t';
        else if (kind == u'u') {
            // The four hex digits are one UTF-16 unit, so a character outside the basic plane
            // travels as two such escapes and comes back as the same pair.
            c = QChar(text.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else
            c = kind;
        // repeat is 1 unless a count came before, so the plain and the counted escapes share this
        // line.
        out += QString(repeat, c);
    }
    return out;
}

// One step, split into its parts. The text form is what gets generated, printed, shortened and
// stored; this form exists only while perform() carries the step out.
struct Action {
    QString verb;
    QString target; // a control's name, for the verbs that need one
    QString arg;    // unescaped
};

// These verbs have a control's name as their second word. A new verb that takes a control has to
// be added here, or parse() leaves the name at the front of arg and target stays empty.
const QStringList kTargetVerbs = {"click", "ctrl+click", "shift+click", "ctrl+shift+click", "click-blank",
                                  "ctrl+click-blank", "key", "copy-key", "paste-key"};

Action parse(const QString& line)
{
    // Splits at the first blank, and at the second too for a verb with a target, and keeps the
    // rest whole. "click listFrom Astronomical unit (A.U.)" gives the target listFrom and an
    // argument with its blanks intact; "replace  7 " gives the argument " 7 " with both of its
    // blanks.
    Action a;
    const qsizetype first = line.indexOf(u' ');
    a.verb = first < 0 ? line : line.left(first);
    QString rest = first < 0 ? QString() : line.mid(first + 1);
    if (kTargetVerbs.contains(a.verb)) {
        const qsizetype second = rest.indexOf(u' ');
        a.target = second < 0 ? rest : rest.left(second);
        rest = second < 0 ? QString() : rest.mid(second + 1);
    }
    // The splitting comes before the unescaping, so nothing that an escape brings in can be taken
    // for a separator.
    a.arg = unescape(rest);
    return a;
}

QString line(const QString& verb, const QString& target = {}, const QString& arg = {})
{
    // The reverse of parse(). An empty target or argument leaves no blank behind, and parse()
    // reads the missing part as empty again, so an "outside-copy" of empty text is just the verb.
    QString text = verb;
    if (!target.isEmpty())
        text += u' ' + target;
    if (!arg.isEmpty())
        text += u' ' + escape(arg);
    return text;
}

// ---- Value texts, written with D for the locale's decimal symbol and G for its group symbol.

QString inLocale(QString text, const orvex::NumberSymbols& symbols)
{
    // The two private-use characters keep the replacements apart: a symbol that has been put in is
    // never read as a marker by a later replacement. With a comma for decimals and a point for
    // groups, "1G234G567D89" becomes "1.234.567,89". A literal capital D or G in a text would be
    // replaced as well, so the lists below use those letters only as markers.
    text.replace(u'D', QChar(0xE000)).replace(u'G', QChar(0xE001));
    text.replace(QChar(0xE000), qs(symbols.decimal)).replace(QChar(0xE001), qs(symbols.group));
    return text;
}

// What a user types: no line breaks or tabs, which the keyboard would turn into commands.
QStringList typedTexts()
{
    // Besides plain numbers the list has misplaced symbols, words and the edges of the double
    // range. 1e400 and the 320 nines lie above the largest double, about 1.8e308, while 1e308 and
    // the 300 ones still fit; 1e-400 is too small and rounds to zero.
    return {"1",      "12",         "0",           "-5",       "+4",          "1G234",
            "1G234G567D89", "12G34", "3D25",       "D5",       "3D",          "1e3",
            "2D5E-3", "1e400",      "1e-400",      "-0",       " 7 ",         QString(QChar(0xA0)) + "8",
            "abc",    "twelve",     "1 2",         "--1",      "1e",          "e5",
            "0x10",   "inf",        "nan",         "1G2G3",    "7D5D1",       QString(320, u'9'),
            QString(300, u'1'), "1D" + QString(200, u'0') + "1", QString(500, u'x'), "-273D15", "1e308",
            "1" + QString(QChar(0xA0)) + "234", "1 234", "5" + QString(QChar(0xA0))};
}

// What another program puts on the clipboard besides what a user types: spreadsheet
// cells, lines, blanks, a text longer than the value box holds, typeset minus signs.
QStringList clipboardTexts()
{
    // The line endings come as CR LF, LF alone, CR alone and the Unicode line separator, before,
    // after and inside the number. No typed text can bring these in, which is why they are kept
    // apart from typedTexts().
    QStringList texts;
    texts << "12\r\n" << "12\n" << "\r\n12\r\n" << "1\r\n2" << "12\r\n34\r\n" << " 5 \t\r\n" << "\t3"
          << "\n" << "" << QString("1D5") + QChar(0x2028) << "7\r" << "  4G000  \r\n"
          << QString(40000, u'1') << "1" + QString(QChar(0xA0)) + "234\r\n" << QString(QChar(0x202F)) + "5"
          << QString(QChar(0x2212)) + "5" << "2D5e" + QString(QChar(0x2212)) + "3\r\n"; // typeset minus
    return texts;
}

const char* const kLists[] = {"listCategory", "listFrom", "listTo"};
// These names are part of the step text, and listKey() compares them literally. Space and
// Ctrl+Space have branches of their own there, as has a one-letter argument.
const QStringList kListKeys = {"Up", "Down", "Home", "End", "PageUp", "PageDown", "Space", "Ctrl+Space"};
// Access keys of the captions and of Erase; three of them are menu titles' letters too.
const QString kAccessKeys = "CFTVE";
// The menus from the keyboard: F10 or Alt tapped, a title's letter, an item's letter.
const QStringList kMenuKeys = {"F10", "Alt"};
// A letter's position is the number of its view mode: viewByKeys() turns 's' into mode 2. The
// order has to match ViewMode and the menu items that the "view" action picks by the same number.
const char* const kViewLetters = "nws";
// The two unit lists stand last on purpose. Before a category is chosen the generator picks among
// the first four only.
const QStringList kFocusTargets = {"txtValue", "txtResult", "txtScratchPad", "listCategory", "listFrom", "listTo"};

// ---- The random user.

class Generator {
public:
    explicit Generator(quint32 seed) : rng_(seed) {}

    // Chooses the next action with the model's present state in view, so that most steps can
    // really be done: no unit is clicked before a category has filled the unit lists. The model
    // must already reflect the previous step, and the result depends on nothing but that state and
    // the random numbers drawn so far.
    QString next(const WindowModel& m)
    {
        const bool units = !m.category.isEmpty();
        // The width of a band is the weight of its action: rolls 0 to 15 click an item, 16 chances
        // in 109, and 106 to 108 are left for the View menu by keys, 3 in 109. A new action needs
        // a higher total or a share of another band, and either changes the sequence behind every
        // seed.
        const int roll = pick(109);
        if (roll < 16)
            return clickItem(m, units);
        if (roll < 18) {
            const char* list = units ? kLists[pick(3)] : "listCategory";
            return line(pick(2) ? "click-blank" : "ctrl+click-blank", list);
        }
        if (roll < 32) {
            const char* list = units ? kLists[pick(3)] : "listCategory";
            // One key in four is a letter for type-to-find. The number in pick() is the length of
            // the literal and has to change with it.
            if (pick(4) == 0)
                return line("key", list, QString(QChar(u"acdefilmpstvwxz"[pick(15)])));
            return line("key", list, kListKeys[pick(kListKeys.size())]);
        }
        if (roll < 41) {
            const QStringList texts = typedTexts();
            return line(pick(3) ? "replace" : "type", {}, inLocale(texts[pick(texts.size())], m.symbols));
        }
        if (roll < 48) {
            // One outside copy in ten is a picture, after which the clipboard holds no text at
            // all.
            if (pick(10) == 0)
                return "outside-copy-picture";
            const QStringList texts = pick(2) ? clipboardTexts() : typedTexts();
            return line("outside-copy", {}, inLocale(texts[pick(texts.size())], m.symbols));
        }
        if (roll < 58)
            return QStringList{"enter", "convert-click", "convert-alt-o"}[pick(3)];
        if (roll < 62)
            return "auto";
        if (roll < 67)
            return "add";
        if (roll < 69)
            return pick(2) ? "erase-button" : "erase-menu";
        if (roll < 72)
            return line("view", {}, QString::number(pick(3)));
        if (roll < 81) {
            // 0 is the button, 1 the Edit menu, and 2 the keyboard shortcut, which also needs a
            // control to hold the focus.
            const int how = pick(3);
            const bool copy = pick(2);
            if (how == 2) {
                QString focus = kFocusTargets[pick(units ? 6 : 4)];
                return line(copy ? "copy-key" : "paste-key", focus);
            }
            return QString(copy ? "copy" : "paste") + (how ? "-menu" : "-button");
        }
        if (roll < 95) {
            // A negative length asks popupCopy() to select everything. The others run from 0 to
            // 59, and 0 matters too: with nothing selected, Copy has to be disabled.
            const int length = pick(5) == 0 ? -1 : pick(60);
            const QString how = QStringList{"mouse", "Menu", "Shift+F10"}[pick(3)];
            return line("popup-copy", {}, QStringLiteral("%1 %2 %3").arg(pick(4)).arg(length).arg(how));
        }

        if (roll < 98)
            return "about";
        if (roll < 100)
            return "minimise";
        if (roll < 106)
            return line("access", {}, QString(kAccessKeys[pick(kAccessKeys.size())]));
        return line("view-keys", {}, kMenuKeys[pick(2)] + " " + kViewLetters[pick(3)]);
    }

private:
    // Gives 0 to n - 1, so n must be at least 1. The numbers of mt19937 are fixed by the standard,
    // but how a distribution maps them is left to each library. A seed may therefore give another
    // sequence elsewhere, whereas the printed steps can be replayed anywhere.
    int pick(qsizetype n) { return int(std::uniform_int_distribution<qsizetype>(0, n - 1)(rng_)); }

    QString clickItem(const WindowModel& m, bool units)
    {
        const int which = units ? pick(3) : 0;
        const QStringList items = which == 0 ? categoryNames() : m.units();
        const QString selected = which == 0 ? m.category : which == 1 ? m.from : m.to;
        // Of ten clicks five are plain, three with Ctrl, one with Shift and one with both.
        const int mod = pick(10);
        const QString verb = mod < 5 ? "click" : mod < 8 ? "ctrl+click" : mod < 9 ? "shift+click" : "ctrl+shift+click";
        // The chosen item is where a stray Ctrl+click most often lands.
        const QString item = (!selected.isEmpty() && pick(2)) ? selected : items[pick(items.size())];
        return line(verb, kLists[which], item);
    }

    // The only state the generator has. Each pick() advances it, so an added or removed call
    // shifts everything that follows under the same seed.
    std::mt19937 rng_;
};

// ---- The window under real input, and the model beside it.

class Run {
public:
    explicit Run(const QLocale& locale) : s(locale)
    {
        // The clipboard belongs to the whole process and would carry the text of an earlier run
        // into this one, while the new model expects an empty one.
        QApplication::clipboard()->clear();
        // The symbols come from the default QLocale as it stands once the session has been built,
        // not from the constructor's parameter. The model and the generated texts both use them.
        m.symbols = {QLocale().decimalPoint().toStdString(), QLocale().groupSeparator().toStdString()};
    }

    bool ready() { return s.ready(); }

    // Performs one action; an empty text when the window still agrees with the model.
    QString step(const QString& text)
    {
        // Checked before the action as well, because key input reaches the right control only in
        // an active window. A run that has lost its activation is reported as such, and not as a
        // wrong value later on.
        if (const QString trouble = backActive(); !trouble.isEmpty())
            return trouble;
        // perform() gives the same action to the window and to the model, and returns text only
        // when the action itself could not be carried out as expected. The two are compared only
        // after it has succeeded.
        const QString trouble = perform(parse(text));
        return trouble.isEmpty() ? compare() : trouble;
    }

    Session s;
    WindowModel m;

private:
    QListWidget* list(const QString& name) { return s.find<QListWidget>(qPrintable(name)); }

    orvex::ConversionList* scratchPad() { return qobject_cast<orvex::ConversionList*>(s.txtScratchPad); }

    // The one place where a choice in a list reaches the model, used by mouse and keyboard alike.
    // A name other than the first two counts as listTo.
    void choose(const QString& listName, const QString& item)
    {
        if (listName == "listCategory")
            m.chooseCategory(item);
        else if (listName == "listFrom")
            m.chooseFrom(item);
        else
            m.chooseTo(item);
    }

    QString selectedInModel(const QString& listName) const
    {
        return listName == "listCategory" ? m.category : listName == "listFrom" ? m.from : m.to;
    }

    QStringList itemsInModel(const QString& listName) const
    {
        return listName == "listCategory" ? categoryNames() : m.units();
    }

    // Each list by its caption's access key, which reaches the list at every press, also
    // where a menu title shares the letter ("&From" and "&File").
    void focusList(QListWidget* l)
    {
        // Without this test a list that already has the focus would be sent a needless Alt+letter
        // before each key.
        if (QApplication::focusWidget() == l)
            return;
        const Qt::Key key = l == s.listCategory ? Qt::Key_C : l == s.listFrom ? Qt::Key_F : Qt::Key_T;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &s.window, key, Qt::AltModifier);
    }

    // Alt with a caption's or Erase's letter: the focus goes to that control every time, a
    // disabled one leaves it where it was, and no menu opens. Nothing else changes.
    QString accessKey(const Action& a)
    {
        static const QHash<QString, QString> controls = {
            {"C", "listCategory"}, {"F", "listFrom"}, {"T", "listTo"}, {"V", "txtValue"}, {"E", "cmdErase"}};
        QWidget* before = QApplication::focusWidget();
        // A key press goes to the control with the focus, or to the window when no control has it.
        // The letter in the argument is a capital, and Qt's codes for letter keys are those of the
        // capitals.
        QTest::keyClick(before ? before : &s.window, Qt::Key(a.arg[0].unicode()), Qt::AltModifier);
        // An open menu is looked for before the focus is judged, so that the message names the
        // real cause. It is closed again so that the failed step leaves no pop-up behind for the
        // next replay.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            const QString name = popup->objectName();
            popup->close();
            return QStringLiteral("Alt+%1 opened the menu %2").arg(a.arg, name);
        }
        QWidget* control = s.find<QWidget>(qPrintable(controls.value(a.arg)));
        // Before a category is chosen, Alt+F aims at a disabled list, so the focus is expected
        // where it was. That can also be nowhere: before is then null, and so is the expected
        // control.
        const QWidget* expected = control->isEnabled() ? control : before;
        QWidget* now = QApplication::focusWidget();
        if (now != expected)
            return QStringLiteral("Alt+%1 put the focus in %2, not %3")
                .arg(a.arg, now ? now->objectName() : "no control", expected ? expected->objectName() : "no control");
        return {};
    }

    // F10, or Alt tapped and released: the menu bar in keyboard mode with File highlighted;
    // then V opens the View menu and an item's letter chooses the mode.
    QString viewByKeys(const Action& a)
    {
        // The argument is the way into the menu bar and the letter of the item, as in "F10 s".
        const QStringList keys = a.arg.split(u' ');
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &s.window;
        if (keys[0] == "F10") {
            QTest::keyClick(target, Qt::Key_F10);
        } else {
            // Press and release with no other key between them are what makes it a tap; keyClick()
            // with a modifier would be a key combination instead.
            QTest::keyPress(target, Qt::Key_Alt);
            QTest::keyRelease(target, Qt::Key_Alt);
        }
        QMenuBar* bar = s.window.menuBar();
        if (QApplication::activePopupWidget())
            return keys[0] + " opened a menu at once";
        QAction* file = s.find<QMenu>("mnuFile")->menuAction();
        // Only the highlighted title is looked at here. That title must be File, even when an
        // earlier click on the bar had made another one current.
        if (bar->activeAction() != file)
            return QStringLiteral("%1: the menu bar highlights %2, not File")
                .arg(keys[0], bar->activeAction() ? bar->activeAction()->text() : "no title");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : bar, Qt::Key_V);
        QMenu* view = s.find<QMenu>("mnuView");
        // The menu may appear a moment later, so the test lets events run for up to two seconds
        // and fails only after that.
        if (!QTest::qWaitFor([&] { return view->isVisible(); }, 2000))
            return keys[0] + ", V: the View menu did not open";
        const QString modes = kViewLetters;
        // The letter is raised to a capital to give the key code, 's' becoming the code of S,
        // while the lookup below needs the small letter as it stands in kViewLetters.
        QTest::keyClick(view, Qt::Key(keys[1].toUpper()[0].unicode()));
        if (!QTest::qWaitFor([&] { return !view->isVisible(); }, 2000))
            return keys[0] + ", V: the View menu stayed open";
        // The model changes only once the menu has closed; each earlier return leaves it alone and
        // ends the run.
        m.mode = orvex::ViewMode(modes.indexOf(keys[1]));
        return backActive();
    }

    // A list gets the focus by its access key and not by a click, because a click would also
    // choose an item. The scratch pad is clicked on its viewport, the child widget that receives a
    // scroll area's mouse events. A list must be enabled by then, which the caller has to check.
    void focus(const QString& target)
    {
        if (target.startsWith("list"))
            focusList(list(target));
        else if (target == "txtScratchPad")
            QTest::mouseClick(s.txtScratchPad->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        else
            QTest::mouseClick(s.find<QWidget>(qPrintable(target)), Qt::LeftButton);
    }

    // After a menu or a box closes, the window is the active one again. The headless
    // platform has no window manager to hand the activation back: the test does.
    QString backActive()
    {
        // Requests activation only when another window, or none, has the focus, then waits up to a
        // second for it. The wait is the real test; the request merely stands in for a window
        // manager.
        QCoreApplication::processEvents(); // activations the platform still has queued
        if (QGuiApplication::focusWindow() != s.window.windowHandle())
            s.window.windowHandle()->requestActivate();
        if (QTest::qWaitForWindowActive(&s.window, 1000))
            return {};
        return QStringLiteral("the window is not active again");
    }

    // Opens a menu of the menu bar with the mouse and clicks one of its items.
    QString menuCommand(const char* menuName, const char* actionName)
    {
        // A failure to reach the item is returned as it is; the activation is looked at only after
        // the item was clicked.
        const QString trouble =
            chooseFromMenuBar(s, s.find<QMenu>(menuName), s.find<QAction>(actionName));
        return trouble.isEmpty() ? backActive() : trouble;
    }

    // Finds the branch for the verb, sends real input and makes the matching change to the model.
    // Both halves belong together: a branch that forgets the model shows up as a divergence of the
    // window. Several tests look at only part of the verb, so a new verb has to be checked against
    // them.
    QString perform(const Action& a)
    {
        // "convert-click" ends in "click" too. It has no target, and the test for "list" is what
        // keeps it out of this branch.
        if (a.verb.endsWith("click") && a.target.startsWith("list"))
            return clickItem(a);
        if (a.verb.endsWith("click-blank"))
            return clickBlank(a);
        if (a.verb == "key")
            return listKey(a);
        if (a.verb == "type" || a.verb == "replace") {
            QTest::mouseClick(s.txtValue, Qt::LeftButton);
            if (a.verb == "type") {
                // The click may have put the cursor anywhere in the text; End takes it behind the
                // last character, which is where the model appends.
                QTest::keyClick(s.txtValue, Qt::Key_End);
                m.value += a.arg;
            } else {
                // With everything selected, the first character typed replaces the old text. An
                // empty argument types nothing, so Backspace has to remove the selection instead.
                QTest::keyClick(s.txtValue, Qt::Key_A, Qt::ControlModifier);
                if (a.arg.isEmpty())
                    QTest::keyClick(s.txtValue, Qt::Key_Backspace);
                m.value = a.arg;
            }
            QTest::keyClicks(s.txtValue, a.arg);
            return {};
        }
        if (a.verb == "outside-copy") {
            // Goes straight to the clipboard, past the window, as another program would. The text
            // is kept with its line breaks, so the model can expect exactly the same characters.
            QApplication::clipboard()->setText(a.arg);
            m.clipboard = a.arg;
            return {};
        }
        if (a.verb == "outside-copy-picture") {
            // A clipboard with only a picture on it returns an empty text, which is what the model
            // is set to here. A later paste then has nothing to insert.
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QApplication::clipboard()->setImage(picture);
            m.clipboard.clear();
            return {};
        }
        if (a.verb == "enter") {
            QTest::mouseClick(s.txtValue, Qt::LeftButton);
            QTest::keyClick(s.txtValue, Qt::Key_Return);
            // The model is told of every attempt, also one made while Convert is disabled, so its
            // convert() has to decide when nothing may happen. The same holds for the button and
            // for Alt+O below.
            m.convert();
            return {};
        }
        if (a.verb == "convert-click" || a.verb == "convert-alt-o") {
            if (a.verb == "convert-click")
                QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
            else
            {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &s.window, Qt::Key_O, Qt::AltModifier);
                // An access key presses the button visibly; the click follows when it rises.
                if (!QTest::qWaitFor([&] { return !s.cmdConvert->isDown(); }, 2000))
                    return "Convert stayed down after Alt+O";
            }
            m.convert();
            return {};
        }
        if (a.verb == "auto") {
            QTest::mouseClick(s.chkAA, Qt::LeftButton);
            m.autoAdd = !m.autoAdd;
            return {};
        }
        if (a.verb == "add") {
            QTest::mouseClick(s.cmdAddToList, Qt::LeftButton);
            m.add();
            return {};
        }
        if (a.verb == "erase-button" || a.verb == "erase-menu") {
            QString trouble;
            if (a.verb == "erase-button")
                QTest::mouseClick(s.find<QPushButton>("cmdErase"), Qt::LeftButton);
            else
                trouble = menuCommand("mnuFile", "mnuEraseList");
            m.list.clear();
            return trouble;
        }
        if (a.verb == "view") {
            // Indexed by the mode, so the order has to be that of ViewMode. The argument must be
            // 0, 1 or 2.
            const char* const items[] = {"mnuNormal", "mnuWithout", "mnuSci"};
            const int mode = a.arg.toInt();
            m.mode = orvex::ViewMode(mode);
            return menuCommand("mnuView", items[mode]);
        }
        if (a.verb.startsWith("copy") || a.verb.startsWith("paste"))
            return clipboardCommand(a);
        if (a.verb == "popup-copy")
            return popupCopy(a);
        if (a.verb == "about")
            return about();
        if (a.verb == "access")
            return accessKey(a);
        if (a.verb == "view-keys")
            return viewByKeys(a);
        if (a.verb == "minimise") {
            // The model is left untouched: minimising and restoring must change nothing that
            // compare() looks at.
            s.window.showMinimized();
            if (!QTest::qWaitFor([&] { return s.window.isMinimized(); }, 2000))
                return "the window did not minimise";
            s.window.showNormal();
            s.window.activateWindow();
            if (!QTest::qWaitForWindowActive(&s.window))
                return "the window did not come back active";
            return {};
        }
        return "unknown action " + a.verb;
    }

    QString clickItem(const Action& a)
    {
        QListWidget* l = list(a.target);
        const QList<QListWidgetItem*> found = l->findItems(a.arg, Qt::MatchExactly);
        // Exactly one item must bear the text. While a sequence is being shortened, the click on
        // the category may have been dropped, and the unit named here may then not be in the list.
        // The step ends with a kind of its own, "listFrom" for example, and is not taken for the
        // divergence being traced.
        if (found.size() != 1)
            return a.target + ": no item " + a.arg;
        // An item outside the visible part has its rectangle outside the viewport, and a click at
        // its centre would miss the list.
        l->scrollToItem(found.first());
        Qt::KeyboardModifiers mods;
        if (a.verb.startsWith("ctrl+"))
            mods |= Qt::ControlModifier;
        // "shift+" is searched for anywhere, since in "ctrl+shift+click" it does not stand at the
        // start.
        if (a.verb.contains("shift+"))
            mods |= Qt::ShiftModifier;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, mods, l->visualItemRect(found.first()).center());
        // Any click on an item chooses it; one already chosen stays chosen.
        choose(a.target, a.arg);
        return {};
    }

    // Below the last item, where the list has room; elsewhere this is no action at all.
    QString clickBlank(const Action& a)
    {
        QListWidget* l = list(a.target);
        if (!l->isEnabled())
            return {};
        // Three pixels above the lower edge. If an item reaches down to there, the list has no
        // blank part to click and the step is passed over.
        const QPoint point(10, l->viewport()->height() - 3);
        if (l->indexAt(point).isValid())
            return {};
        // The model is not told: a click on blank space, with or without Ctrl, must leave the
        // chosen item chosen.
        QTest::mouseClick(l->viewport(), Qt::LeftButton,
                          a.verb.startsWith("ctrl") ? Qt::ControlModifier : Qt::NoModifier, point);
        return {};
    }

    // Sends one key to a list and works out which item it should choose. Most of the expectation
    // goes into the model, and compare() finds out whether the window did the same. Only where the
    // model cannot know the row, or nothing was chosen before, is the list's new row judged here.
    QString listKey(const Action& a)
    {
        QListWidget* l = list(a.target);
        if (!l->isEnabled())
            return {};
        focusList(l);
        if (QApplication::focusWidget() != l)
            return a.target + " did not take the focus (it is in " +
                   (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("no control")) + ")";
        const int n = l->count();
        // Read after focusList() and before the key. Taking the focus can itself give a list its
        // current row without choosing the item, and the keys count from that row.
        const int old = l->currentRow();
        const QStringList items = itemsInModel(a.target);
        // Stays negative when the key is expected to choose nothing; the last step of the method
        // then leaves the model alone.
        int target = -1;
        // Each letter starts a new search: the last key that searched (a letter, or the
        // blank of Ctrl+Space) is long enough past.
        static QElapsedTimer lastLetter;
        // With the interval of 30 ms set in initTestCase() the gap is 50 ms: a key that comes 10
        // ms after the last letter waits another 40. The timer is static, so it also covers the
        // step from one run to the next.
        const int gap = QApplication::keyboardInputInterval() + 20;
        if (lastLetter.isValid() && lastLetter.elapsed() < gap)
            QTest::qWait(int(gap - lastLetter.elapsed()));
        if (a.arg == "Ctrl+Space") {
            QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
            lastLetter.start();
            // When no row is current, old is -1 and nothing is chosen.
            target = old;
        } else if (a.arg == "Space") {
            QTest::keyClick(l, Qt::Key_Space); // chooses the item under the focus frame
            lastLetter.start();
            target = old;
        } else if (a.arg.size() == 1) {
            QTest::keyClick(l, a.arg[0].toLatin1());
            lastLetter.start();
            // The search begins below the current row, wraps round and comes to the current row
            // last. With five items and row 3 current the order is 4, 0, 1, 2, 3. The first item
            // with that initial wins, in either case; with none, target stays -1.
            const int start = old >= 0 ? old + 1 : 0;
            for (int i = 0; i < n && target < 0; ++i)
                if (items.value((start + i) % n).startsWith(a.arg, Qt::CaseInsensitive))
                    target = (start + i) % n;
        } else {
            const Qt::Key key = a.arg == "Up"       ? Qt::Key_Up
                                : a.arg == "Down"   ? Qt::Key_Down
                                : a.arg == "Home"   ? Qt::Key_Home
                                : a.arg == "End"    ? Qt::Key_End
                                : a.arg == "PageUp" ? Qt::Key_PageUp
                                                    : Qt::Key_PageDown;
            QTest::keyClick(l, key);
            const int now = l->currentRow();
            // For the page keys a missing current row counts as the first one.
            const int from = std::max(old, 0);
            int expected = -1;
            // With nothing chosen, the first key chooses as from before the first item,
            // wherever the focus frame stands.
            if (selectedInModel(a.target).isEmpty()) {
                // End and PageDown are expected to go to the last item, and Home, PageUp, Up and
                // Down to the first. The row is checked at once because the message can then name
                // both rows.
                target = a.arg == "End" || a.arg == "PageDown" ? n - 1 : 0;
                if (now != target)
                    return QStringLiteral("%1 %2 with nothing chosen went to row %3, not %4")
                        .arg(a.target, a.arg).arg(now).arg(target);
                choose(a.target, items.value(target));
                return {};
            }
            // For these four keys the row follows from old alone and is held to the ends of the
            // list: Down on the last row stays there. If the list went elsewhere, compare()
            // reports another chosen item. A page key is accepted wherever it lands, provided it
            // moved in its own direction or not at all.
            if (a.arg == "Home")
                expected = 0;
            else if (a.arg == "End")
                expected = n - 1;
            else if (a.arg == "Up")
                expected = old < 0 ? 0 : std::max(old - 1, 0);
            else if (a.arg == "Down")
                expected = old < 0 ? 0 : std::min(old + 1, n - 1);
            else if ((a.arg == "PageDown" && now >= from && now < n) || (a.arg == "PageUp" && now >= 0 && now <= from))
                expected = now; // how far a page goes is the list's own business
            else
                return QStringLiteral("%1 %2 moved from row %3 to row %4").arg(a.target, a.arg).arg(old).arg(now);
            // A key that leaves the cursor where it is chooses nothing.
            target = expected == old ? -1 : expected;
        }
        // With the mouse or the keys alike, the choice enters the model by the item's text, taken
        // from the model's own list.
        if (target >= 0)
            choose(a.target, items.value(target));
        return {};
    }

    QString clipboardCommand(const Action& a)
    {
        const bool copy = a.verb.startsWith("copy");
        QString trouble;
        if (a.verb.endsWith("-button")) {
            QTest::mouseClick(copy ? s.cmdCopy : s.cmdPaste, Qt::LeftButton);
        } else if (a.verb.endsWith("-menu")) {
            trouble = menuCommand("mnuEdit", copy ? "mnuCopy" : "mnuPaste");
        } else {
            // A disabled list cannot take the focus, so the step does nothing, and the model must
            // not copy or paste either.
            if (a.target.startsWith("list") && !list(a.target)->isEnabled())
                return {};
            focus(a.target);
            if (!QApplication::focusWidget())
                return a.target + " did not take the focus";
            // Sent to whichever control has the focus after focus(). The expectation below is the
            // same for all of them: Ctrl+C copies the result, even from the value box or the
            // conversion list, and Ctrl+V is the window's Paste.
            QTest::keyClick(QApplication::focusWidget(), copy ? Qt::Key_C : Qt::Key_V, Qt::ControlModifier);
        }
        if (copy)
            m.copyResult();
        else
            m.paste();
        return trouble;
    }

    // Selects part of the list from the keyboard (from the start of a line, some characters
    // to the right, or all), releases the right button over it and chooses Copy.
    QString popupCopy(const Action& a)
    {
        // The argument has up to three words: the line to start from, the number of characters,
        // and the way to open the menu. Rows such as "popup-copy 0 -1" leave out the last, which
        // then means the mouse.
        const QStringList args = a.arg.split(u' ');
        const int lineNo = args.value(0).toInt();
        const int length = args.value(1).toInt();
        const QString how = args.value(2, "mouse"); // or the Menu key, or Shift+F10
        const bool byKeyboard = how != "mouse";
        QAction* active = nullptr;
        // The model keeps CR LF between lines, but the cursor passes a line break in one step. The
        // offsets below only fit with a single character for each break.
        const QString doc = QString(m.list).replace("\r\n", "\n");
        const QStringList blocks = doc.split(u'\n');
        // A line number beyond the end means the last line. An empty list still splits into one
        // empty line, so the result is never negative.
        const int startLine = std::min<int>(lineNo, blocks.size() - 1);

        QTest::mouseClick(s.txtScratchPad->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        if (length < 0) {
            QTest::keyClick(s.txtScratchPad, Qt::Key_A, Qt::ControlModifier);
        } else {
            QTest::keyClick(s.txtScratchPad, Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < startLine; ++i)
                QTest::keyClick(s.txtScratchPad, Qt::Key_Down);
            // Each press adds one character, line breaks included. At the end of the text further
            // presses do nothing, just as mid() below returns only what is there.
            for (int i = 0; i < length; ++i)
                QTest::keyClick(s.txtScratchPad, Qt::Key_Right, Qt::ShiftModifier);
        }
        qsizetype start = 0;
        for (int i = 0; i < startLine; ++i)
            start += blocks[i].size() + 1;
        const QString selected = length < 0 ? doc : doc.mid(start, length);

        bool opened = false;
        bool enabled = false;
        QString menuName;
        // A menu run by exec() does not return until it closes, so nothing after the opening call
        // could operate it. A timer also fires inside the menu's own event loop and can do so from
        // there.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped at the first sight of the menu, so that the choice is made once even if the
            // input below lets further events run.
            poll.stop();
            opened = true;
            menuName = menu->objectName();
            QAction* copy = menu->actions().value(0);
            enabled = copy && copy->isEnabled();
            // Read before any key or click, both of which would change it.
            active = menu->activeAction();
            if (enabled && byKeyboard)
                QTest::keyClick(menu, Qt::Key_Return); // the active item, if any
            else if (enabled)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
            // Still open means that Copy was disabled or that Enter had no active item. Escape
            // closes the menu so that the checks below can report what was wrong.
            if (menu->isVisible())
                QTest::keyClick(menu, Qt::Key_Escape);
        });
        poll.start();
        // The Menu key reaches the focused control as the platform turns it: a request for
        // its menu. Shift+F10 is a plain key, read by the control itself.
        if (how == "Menu") {
            const QPoint at = s.txtScratchPad->cursorRect().center();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, s.txtScratchPad->viewport()->mapToGlobal(at));
            QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
        } else if (how == "Shift+F10")
            QTest::keyClick(s.window.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        else
            QTest::mouseClick(s.txtScratchPad->viewport(), Qt::RightButton, {}, QPoint(20, 10));
        // Both conditions are needed: before the menu has opened there is no active pop-up either.
        const bool closed = QTest::qWaitFor([&] { return opened && !QApplication::activePopupWidget(); }, 2000);
        poll.stop();
        // The name tells the program's own menu from the standard context menu of a text control.
        if (!opened || menuName != "mnuMCopy")
            return "the pop-up menu did not open";
        if (!closed)
            return "the pop-up menu stayed open";
        // Copy has to be enabled exactly when something is selected.
        if (enabled != !selected.isEmpty())
            return QStringLiteral("pop-up Copy enabled: expected %1, got %2").arg(!selected.isEmpty()).arg(enabled);
        // From the keyboard the enabled Copy is active at once, so that Enter copies.
        if (byKeyboard && (active != nullptr) != enabled)
            return QStringLiteral("pop-up by %1: Copy %2, but %3 active").arg(how, enabled ? "enabled" : "disabled",
                                                                             active ? active->text() : "no item");
        // What is copied carries CR LF again, as the model's list does. With nothing selected the
        // clipboard keeps what it had.
        if (!selected.isEmpty())
            m.clipboard = QString(selected).replace("\n", "\r\n");
        return backActive();
    }

    QString about()
    {
        QMenuBar* bar = s.window.menuBar();
        // About is a title on the bar itself, so its place comes from the bar's geometry. The test
        // counts on the click returning while the box is still open; a box run by exec() would
        // hold it here.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(s.find<QAction>("mnuAbout")).center());
        auto* box = s.window.findChild<QDialog*>("frmAbout");
        if (!box || !QTest::qWaitFor([&] { return box->isVisible(); }, 2000))
            return "the About box did not open";
        // Visible is not enough: the box must also block the main window, which only its being the
        // active modal widget shows.
        if (QApplication::activeModalWidget() != box)
            return "the About box is not modal";
        QTest::mouseClick(box->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        if (box->isVisible())
            return "the About box did not close";
        return backActive();
    }

    static QString selection(const QListWidget* l)
    {
        // Several selected items give a marker that is no item's text, so a list that has lost its
        // single choice always differs from the model.
        const QList<QListWidgetItem*> items = l->selectedItems();
        return items.size() > 1 ? QStringLiteral("<several>") : items.isEmpty() ? QString() : items.first()->text();
    }

    // Compares everything a user can see, and the clipboard, with the model. Only the first
    // difference is kept, so the order of the checks decides what a divergence is called, and
    // shrink() goes by that name.
    QString compare()
    {
        QString diff;
        // The label ends up before the first colon of the message, where Outcome::kind() reads it
        // back, so it must hold no colon itself. The values are escaped, so that blanks and line
        // breaks stay visible on one line.
        const auto check = [&diff](const char* what, const auto& got, const auto& expected) {
            if (diff.isEmpty() && got != expected)
                diff = QStringLiteral("%1: expected \"%2\", got \"%3\"")
                           .arg(what, escape(QVariant(expected).toString()), escape(QVariant(got).toString()));
        };
        check("open pop-up or modal window",
              QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr, false);
        check("category list items", itemTexts(s.listCategory).join(u'|'), categoryNames().join(u'|'));
        check("chosen category", selection(s.listCategory), m.category);
        check("source list items", itemTexts(s.listFrom).join(u'|'), m.units().join(u'|'));
        check("target list items", itemTexts(s.listTo).join(u'|'), m.units().join(u'|'));
        check("chosen source unit", selection(s.listFrom), m.from);
        check("chosen target unit", selection(s.listTo), m.to);
        check("unit lists enabled", s.listFrom->isEnabled() && s.listTo->isEnabled(), !m.category.isEmpty());
        const orvex::Category* category = orvex::findCategory(m.category.toStdString());
        // The category's note has CR as its line break and the label shows LF. When no category is
        // found the label has to be empty.
        const QString note = category ? qs(category->note).replace(u'\r', u'\n') : QString();
        check("note", s.Label5->text(), note);
        check("Convert enabled", s.cmdConvert->isEnabled(), m.convertEnabled);
        check("Add enabled", s.cmdAddToList->isEnabled(), m.addEnabled());
        check("Auto", s.chkAA->isChecked(), m.autoAdd);
        check("value", s.txtValue->text(), m.value);
        check("result", s.txtResult->text(), m.result);
        // This gives 0 also when no item is checked, and 2 when several are and mnuSci is among
        // them. The count of check marks is therefore tested first, and must be exactly 1.
        const int mode = s.find<QAction>("mnuSci")->isChecked()       ? 2
                         : s.find<QAction>("mnuWithout")->isChecked() ? 1
                                                                       : 0;
        const int marks = int(s.find<QAction>("mnuNormal")->isChecked()) +
                          int(s.find<QAction>("mnuWithout")->isChecked()) +
                          int(s.find<QAction>("mnuSci")->isChecked());
        check("View check marks", marks, 1);
        check("View mode", mode, int(m.mode));
        check("conversion list", scratchPad()->listText(), m.list);
        check("clipboard", QApplication::clipboard()->text(), m.clipboard);
        check("failure boxes", int(catcher.boxes.size()), m.failureBoxes);
        // The count has matched by now, so only the newest box is read; the earlier ones were read
        // after the steps that raised them.
        if (diff.isEmpty() && !catcher.boxes.isEmpty())
            check("failure box text", catcher.boxes.last().text, QString("   Please enter a valid value to convert."));
        return diff;
    }

    // Declared last, so it is built after the session and destroyed before it. Each run has a
    // catcher of its own, and its boxes count from zero, as the model's failureBoxes has to.
    ModalCatcher catcher{ModalCatcher::MessageBoxesOnly};
};

struct Outcome {
    int failedAt = -1; // the step that diverged, or -1
    QString what;
    // The part before the first colon: 'chosen category: expected "Area", got ""' is of the kind
    // "chosen category". A message without a colon is its own kind. The values are left out so
    // that a shortened sequence may fail with other ones.
    QString kind() const { return what.section(u':', 0, 0); }
};

// ctest runs each number convention on its own; by hand, both run.
bool conventionWanted(const char* convention)
{
    // A variable that is unset or empty lets both conventions through.
    const QByteArray only = qgetenv("ORVEX_MODEL_CONVENTION");
    return only.isEmpty() || only == convention;
}

QLocale localeNamed(const QString& convention)
{
    // Whatever is not "comma" is run with the English locale.
    return convention == "comma" ? german() : english();
}

// Runs the steps in a fresh window with a fresh model, so nothing carries over from one trial to
// the next. It stops at the first divergence; a default Outcome, with failedAt at -1, means that
// all steps agreed.
Outcome replay(const QStringList& steps, const QString& convention)
{
    Run run(localeNamed(convention));
    if (!run.ready())
        return {0, "the window did not open"};
    for (int i = 0; i < steps.size(); ++i) {
        const QString what = run.step(steps[i]);
        if (!what.isEmpty())
            return {i, what};
    }
    return {};
}

// Drops steps, in halves, quarters and so on down to single steps, while the sequence
// still fails in the same way.
QStringList shrink(QStringList steps, const QString& kind, const QString& convention)
{
    // The most replays allowed, since each one opens a window. When they are used up, the shortest
    // sequence found so far is returned, which may still hold steps that are not needed.
    int budget = 400;
    // From 300 steps the first blocks are 150 long. The size is halved only after a pass that
    // dropped nothing, and after a pass with single steps 1 / 2 gives 0, which ends the loop.
    for (qsizetype chunk = std::max<qsizetype>(steps.size() / 2, 1); chunk >= 1 && budget > 0;) {
        bool dropped = false;
        for (qsizetype i = 0; i + chunk <= steps.size() && budget > 0;) {
            QStringList trial = steps;
            trial.remove(i, chunk);
            --budget;
            const Outcome o = replay(trial, convention);
            // A trial counts only if it fails in the same kind of way. Otherwise the search could
            // slip from the divergence found to another one that the dropping of steps has caused.
            if (o.failedAt >= 0 && o.kind() == kind) {
                // Steps after the new point of failure go as well. i stays where it is, because
                // the steps that followed the dropped block have moved up to that place.
                steps = trial.mid(0, o.failedAt + 1);
                dropped = true;
            } else {
                i += chunk;
            }
        }
        if (!dropped)
            chunk /= 2;
    }
    return steps;
}

QString asTableRow(const QStringList& steps)
{
    QStringList quoted;
    for (const QString& s : steps)
        quoted << '"' + QString(s).replace("\\", "\\\\") + '"';
    return '{' + quoted.join(", ") + '}';
}

} // namespace

// The headless platform's notes on what it cannot do (raise, grab) say nothing here.
QtMessageHandler defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Everything else goes to the earlier handler, the printed regression rows among it.
    if (!text.startsWith("This plugin does not support"))
        defaultHandler(type, context, text);
}

// Two tests around the same Run: explore() makes up sequences and prints a failing one as a table
// row, and regressions() replays such rows by the same replay().
class TstWindowModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Type-to-find joins the letters typed within this time; kept short so that a
        // letter typed a moment later starts a new search.
        QApplication::setKeyboardInputInterval(30);
        // The call returns the handler in place before, and quietHandler() passes its messages on
        // to that one.
        defaultHandler = qInstallMessageHandler(quietHandler);
    }

    void explore_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("convention");
        // Eight fixed seeds in both conventions make sixteen rows, the same in each run of the
        // test.
        QList<quint32> seeds = {1, 2, 3, 4, 5, 6, 7, 8};
        int steps = 300;
        const QByteArray wanted = qgetenv("ORVEX_MODEL_SEED");
        if (!wanted.isEmpty()) {
            // Text that is not a number reads as seed 0. A random seed goes into the row's name
            // like any other, so the same exploration can be asked for again.
            seeds = {wanted == "random" ? QRandomGenerator::system()->generate() : wanted.toUInt()};
            // The number of steps is read only together with a seed. Unset, zero or negative gives
            // 2000.
            steps = qEnvironmentVariableIntValue("ORVEX_MODEL_STEPS");
            if (steps <= 0)
                steps = 2000;
        }
        for (const quint32 seed : seeds)
            for (const char* convention : {"point", "comma"})
                if (conventionWanted(convention))
                    QTest::addRow("seed %u, decimal %s", seed, convention) << seed << steps << QString(convention);
    }

    void explore()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        QFETCH(QString, convention);
        QStringList done;
        Outcome outcome;
        {
            // The block closes this window before shrink() opens others; two at once would compete
            // for the activation and share one clipboard.
            Run run(localeNamed(convention));
            QVERIFY(run.ready());
            Generator user(seed);
            for (int i = 0; i < steps && outcome.failedAt < 0; ++i) {
                // The generator sees the model as the last step left it. The step is recorded
                // before it is performed, so the failing one is always the last in the list.
                done << user.next(run.m);
                const QString what = run.step(done.last());
                if (!what.isEmpty())
                    outcome = {i, what};
            }
        }
        if (outcome.failedAt < 0)
            return;
        const QStringList shrunk = shrink(done, outcome.kind(), convention);
        // Replayed once more for its message, whose values may differ from those of the long
        // sequence. The test itself fails with the original message.
        const Outcome again = replay(shrunk, convention);
        qWarning().noquote() << QStringLiteral("seed %1, decimal %2: step %3 diverged: %4")
                                    .arg(seed).arg(convention).arg(outcome.failedAt).arg(outcome.what);
        qWarning().noquote() << QStringLiteral("shrunk to %1 steps, failing with: %2").arg(shrunk.size()).arg(again.what);
        // noquote() matters here: otherwise QDebug would escape the backslashes and quotation
        // marks a second time, and the row could not be pasted.
        qWarning().noquote() << "regression row:" << asTableRow(shrunk);
        QFAIL(qPrintable(outcome.what));
    }

    // Sequences that once made the window diverge from the model.
    void regressions_data()
    {
        // The steps are written in the form of escape(), inside C++ literals. "\\r" in the source
        // is \r in the step and a carriage return once unescape() has read it.
        QTest::addColumn<QString>("convention");
        QTest::addColumn<QStringList>("steps");
        // A chosen item stays chosen under Ctrl+click and Ctrl+Space, in every list.
        QTest::newRow("Ctrl+click on the chosen category, then Convert")
            << "point" << QStringList{"click listCategory Area", "click listFrom Acre", "click listTo Are",
                                      "ctrl+click listCategory Area", "replace 1", "convert-click"};
        QTest::newRow("Ctrl+Space on the chosen category")
            << "point" << QStringList{"key listCategory End", "key listCategory Ctrl+Space"};
        QTest::newRow("Ctrl+click on the chosen source unit")
            << "point" << QStringList{"shift+click listCategory Astronomical", "click listFrom Astronomical unit (A.U.)",
                                      "ctrl+click listFrom Astronomical unit (A.U.)"};
        QTest::newRow("Ctrl+click on a source unit chosen by PageDown")
            << "comma" << QStringList{"click listCategory Frequency", "key listFrom PageDown", "ctrl+click listFrom Gigahertz"};
        QTest::newRow("Ctrl+Space on the chosen source unit")
            << "point" << QStringList{"shift+click listCategory Energy", "click listFrom Calorie [15\u00b0 C]",
                                      "key listFrom Ctrl+Space"};
        QTest::newRow("Ctrl+click on the chosen target unit, then Add by hand")
            << "point" << QStringList{"click listCategory Length", "click listFrom Kilometers", "click listTo Meters",
                                      "replace 1", "auto", "convert-click", "ctrl+click listTo Meters", "add"};
        QTest::newRow("Ctrl+click and Ctrl+Space on a blank part of the list")
            << "point" << QStringList{"click listCategory Temperature", "click listFrom Kelvin", "ctrl+click-blank listFrom",
                                      "click-blank listFrom", "key listFrom Ctrl+Space", "ctrl+click listFrom Kelvin"};
        // An entry is one line, whatever line breaks the value brings.
        const char* const pasted[] = {"12\\r\\n", "\\r\\n12\\r\\n", "12\\n", "7\\r", " 5 \\t\\r\\n", "  4,000  \\r\\n"};
        // Each text takes two routes: the Paste button with a click on Convert, and the Paste menu
        // with Enter and then Add. The "auto" step clicks the box once, so the second route runs
        // with the opposite setting.
        for (const char* value : pasted) {
            QTest::addRow("pasted %s, added automatically", value)
                << "point" << QStringList{"click listCategory Length", "click listFrom Kilometers", "click listTo Meters",
                                          QString("outside-copy ") + value, "paste-button", "convert-click"};
            QTest::addRow("pasted %s, added by hand", value)
                << "point" << QStringList{"click listCategory Length", "click listFrom Kilometers", "click listTo Meters",
                                          "auto", QString("outside-copy ") + value, "paste-menu", "enter", "add"};
        }
        // With CR LF behind it, the number also has the comma convention's own decimal symbol.
        // Paste and conversion both go by the keyboard here.
        QTest::newRow("decimal comma: pasted 12,5 CR LF")
            << "comma" << QStringList{"click listCategory Length", "click listFrom Kilometers", "click listTo Meters",
                                      "outside-copy 12,5\\r\\n", "paste-key txtValue", "convert-alt-o"};
        // Add takes the value as it stands, also one that no longer reads as a number.
        for (const char* value : {"1\\r\\n2", "1\\u20282", "a\\n\\n b \\r\\n"})
            QTest::addRow("%s pasted after the conversion, added by hand", value)
                << "point" << QStringList{"click listCategory Length", "click listFrom Kilometers", "click listTo Meters",
                                          "auto", "replace 2", "enter", QString("outside-copy ") + value, "paste-button", "add"};
        // The list gives out the entries' own characters, a no-break space too.
        QTest::newRow("value with a no-break space, added by hand")
            << "point" << QStringList{"click listCategory Length", "click listFrom Kilometers", "click listTo Meters",
                                      "auto", "replace 2", "enter", "replace 1\\u00a0234", "add", "popup-copy 0 -1"};
        // Alt+O while Convert is disabled types nothing into the box with the focus.
        QTest::newRow("Alt+O in the value box before a category")
            << "point" << QStringList{"replace abc", "convert-alt-o"};
        QTest::newRow("Alt+O in the value box after Enter")
            << "comma" << QStringList{"enter", "convert-alt-o"};
        QTest::newRow("Alt+O in the conversion list")
            << "point" << QStringList{"popup-copy 3 -1", "convert-alt-o"};
        QTest::newRow("Alt+O in the value box with only the source unit chosen")
            << "point" << QStringList{"click listCategory Speed", "click listFrom Knots", "type 3", "convert-alt-o"};
        // A caption's access key reaches its control at every press, also where a menu title
        // shares the letter; the menus are reached by F10 or Alt.
        for (const char* key : {"F", "E", "V"})
            QTest::addRow("Alt+%s pressed twice", key)
                << "point" << QStringList{"click listCategory Length", QString("access ") + key, QString("access ") + key};
        QTest::newRow("Alt+V twice around a conversion")
            << "comma" << QStringList{"click listCategory Length", "click listFrom Feet", "click listTo Inches", "access V",
                                      "type 7", "enter", "access V", "type 9", "enter"};
        // Without a category the source list is disabled, so both presses must leave the focus
        // where it was and open no menu.
        QTest::newRow("Alt+F twice before a category") << "point" << QStringList{"access F", "access F"};
        for (const char* key : {"F10", "Alt"}) {
            const QString keys = QString("view-keys %1 s").arg(key);
            QTest::addRow("%s, then V and S", key) << "point" << QStringList{keys};
            // A click on About leaves its title current on the bar.
            QTest::addRow("%s, then V and S, after About", key) << "point" << QStringList{"about", keys};
        }
        // The first key in a list with nothing chosen chooses, as from before the first item.
        for (const char* key : {"Down", "Up", "Home", "End", "PageUp", "PageDown", "Space"}) {
            QTest::addRow("%s in the category list at start", key) << "point" << QStringList{QString("key listCategory ") + key};
            // A category has just been chosen, so the source list has items but no chosen one.
            // This is the case listKey() judges by the list's row at once.
            QTest::addRow("%s in the fresh source list", key)
                << "comma" << QStringList{"click listCategory Computer Memory", QString("key listFrom ") + key};
        }
        QTest::newRow("Home in the target list after another category")
            << "point" << QStringList{"click listCategory Length", "click listTo Yards", "click listCategory Luminance",
                                      "key listTo Home"};
        // The pop-up from the keyboard, its Copy active at once.
        for (const char* key : {"Menu", "Shift+F10"}) {
            QTest::addRow("%s over a selection, then Enter", key)
                << "point" << QStringList{"click listCategory Length", "click listFrom Kilometers", "click listTo Meters",
                                          "replace 1", "enter", QString("popup-copy 0 5 ") + key};
            // With a length of 0 the Copy item must be disabled and no item active; the poll then
            // closes the menu with Escape, and the clipboard stays as it was.
            QTest::addRow("%s with nothing selected", key) << "point" << QStringList{QString("popup-copy 0 0 ") + key};
        }
        // The typeset minus sign, pasted, reads as "-".
        QTest::newRow("typeset minus pasted, decimal comma")
            << "comma" << QStringList{"click listCategory Length", "click listFrom Kilometers", "click listTo Meters",
                                      "outside-copy \\u22125", "paste-button", "convert-click"};
    }

    void regressions()
    {
        QFETCH(QString, convention);
        QFETCH(QStringList, steps);
        // Skipped instead of passed, so that the log shows the row as not run under this setting.
        if (!conventionWanted(qPrintable(convention)))
            QSKIP("the other number convention");
        const Outcome o = replay(steps, convention);
        // The step number counts from 0, as the index in the row does.
        QVERIFY2(o.failedAt < 0, qPrintable(QStringLiteral("step %1: %2").arg(o.failedAt).arg(o.what)));
    }
};

QTEST_MAIN(TstWindowModel)
#include "tst_window_model.moc"
