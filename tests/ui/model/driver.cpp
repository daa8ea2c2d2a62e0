// The driver: one step of a script, the gestures its actions share, and the list actions.
#include "tests/ui/model/driver.h"

#include "tests/ui/model/actions.h"
#include "ui/conversionlist.h"
#include "ui/localesymbols.h"

#include <QClipboard>
#include <QWindow>

namespace orvex::test {

QLocale localeNamed(const QString& convention)
{
    return convention == "comma" ? german() : english();
}

Driver::Driver(const QLocale& locale) : s(locale)
{
    QApplication::clipboard()->clear();
    m.symbols = localeSymbols(QLocale());
}

QString Driver::step(const QString& text)
{
    if (const QString trouble = backActive(); !trouble.isEmpty())
        return trouble;
    const Action a = parse(text, takesTarget);
    const ActionKind* kind = actionKind(a.verb);
    if (!kind)
        return "unknown action " + a.verb;
    const QString trouble = (this->*kind->perform)(a);
    return trouble.isEmpty() ? compare() : trouble;
}

ConversionList* Driver::scratchPad()
{
    return qobject_cast<ConversionList*>(s.txtScratchPad);
}

// Where a key goes: the control with the focus, else the window.
QWidget* Driver::keyTarget()
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : &s.window;
}

void Driver::choose(const QString& listName, const QString& item)
{
    if (listName == "listCategory")
        m.chooseCategory(item);
    else if (listName == "listFrom")
        m.chooseFrom(item);
    else
        m.chooseTo(item);
}

QString Driver::selectedInModel(const QString& listName) const
{
    return listName == "listCategory" ? m.category : listName == "listFrom" ? m.from : m.to;
}

QStringList Driver::itemsInModel(const QString& listName) const
{
    return listName == "listCategory" ? categoryNames() : m.units();
}

// Each list by its caption's access key, which reaches the list at every press, also
// where a menu title shares the letter ("&From" and "&File").
void Driver::focusList(QListWidget* l)
{
    if (QApplication::focusWidget() == l)
        return;
    const Qt::Key key = l == s.listCategory ? Qt::Key_C : l == s.listFrom ? Qt::Key_F : Qt::Key_T;
    QTest::keyClick(keyTarget(), key, Qt::AltModifier);
}

void Driver::focus(const QString& target)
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
QString Driver::backActive()
{
    QCoreApplication::processEvents(); // activations the platform still has queued
    if (QGuiApplication::focusWindow() != s.window.windowHandle())
        s.window.windowHandle()->requestActivate();
    if (QTest::qWaitForWindowActive(&s.window, 1000))
        return {};
    return QStringLiteral("the window is not active again");
}

// Opens a menu of the menu bar with the mouse and clicks one of its items.
QString Driver::menuCommand(const char* menuName, const char* actionName)
{
    const QString trouble =
        chooseFromMenuBar(s, s.find<QMenu>(menuName), s.find<QAction>(actionName));
    return trouble.isEmpty() ? backActive() : trouble;
}

QString Driver::clickItem(const Action& a)
{
    QListWidget* l = list(a.target);
    const QList<QListWidgetItem*> found = l->findItems(a.arg, Qt::MatchExactly);
    if (found.size() != 1)
        return a.target + ": no item " + a.arg;
    l->scrollToItem(found.first());
    Qt::KeyboardModifiers mods;
    if (a.verb.startsWith("ctrl+"))
        mods |= Qt::ControlModifier;
    if (a.verb.contains("shift+"))
        mods |= Qt::ShiftModifier;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, mods,
                      l->visualItemRect(found.first()).center());
    // Any click on an item chooses it; one already chosen stays chosen.
    choose(a.target, a.arg);
    return {};
}

// Below the last item, where the list has room; elsewhere this is no action at all.
QString Driver::clickBlank(const Action& a)
{
    QListWidget* l = list(a.target);
    if (!l->isEnabled())
        return {};
    const QPoint point(10, l->viewport()->height() - 3);
    if (l->indexAt(point).isValid())
        return {};
    QTest::mouseClick(l->viewport(), Qt::LeftButton,
                      a.verb.startsWith("ctrl") ? Qt::ControlModifier : Qt::NoModifier, point);
    return {};
}

// Each letter starts a new search: the last key that searched is long enough past.
void Driver::waitForNewSearch()
{
    const int gap = QApplication::keyboardInputInterval() + 20;
    if (lastSearchKey_.isValid() && lastSearchKey_.elapsed() < gap)
        QTest::qWait(int(gap - lastSearchKey_.elapsed()));
}

QString Driver::listKey(const Action& a)
{
    QListWidget* l = list(a.target);
    if (!l->isEnabled())
        return {};
    focusList(l);
    if (QApplication::focusWidget() != l)
        return a.target + " did not take the focus (it is in "
            + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                           : QString("no control"))
            + ")";
    const int n = l->count();
    const int old = l->currentRow();
    const QStringList items = itemsInModel(a.target);
    int target = -1;
    waitForNewSearch();
    if (a.arg == "Ctrl+Space") {
        QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
        lastSearchKey_.start();
        target = old;
    } else if (a.arg == "Space") {
        QTest::keyClick(l, Qt::Key_Space); // chooses the item under the focus frame
        lastSearchKey_.start();
        target = old;
    } else if (a.arg.size() == 1) {
        QTest::keyClick(l, a.arg[0].toLatin1());
        lastSearchKey_.start();
        const int start = old >= 0 ? old + 1 : 0;
        for (int i = 0; i < n && target < 0; ++i)
            if (items.value((start + i) % n).startsWith(a.arg, Qt::CaseInsensitive))
                target = (start + i) % n;
    } else if (const QString trouble = moveInList(a, l, target); !trouble.isEmpty()) {
        return trouble;
    }
    if (target >= 0)
        choose(a.target, items.value(target));
    return {};
}

// Up, Down, Home, End, PageUp or PageDown: sets `target` to the row the key chooses, or
// -1 where it leaves the cursor where it was.
QString Driver::moveInList(const Action& a, QListWidget* l, int& target)
{
    const int n = l->count();
    const int old = l->currentRow();
    const Qt::Key key = a.arg == "Up" ? Qt::Key_Up
        : a.arg == "Down"             ? Qt::Key_Down
        : a.arg == "Home"             ? Qt::Key_Home
        : a.arg == "End"              ? Qt::Key_End
        : a.arg == "PageUp"           ? Qt::Key_PageUp
                                      : Qt::Key_PageDown;
    QTest::keyClick(l, key);
    const int now = l->currentRow();
    const int from = std::max(old, 0);
    // With nothing chosen, the first key chooses as from before the first item, wherever
    // the focus frame stands.
    if (selectedInModel(a.target).isEmpty()) {
        target = a.arg == "End" || a.arg == "PageDown" ? n - 1 : 0;
        if (now != target)
            return QStringLiteral("%1 %2 with nothing chosen went to row %3, not %4")
                .arg(a.target, a.arg)
                .arg(now)
                .arg(target);
        return {};
    }
    int expected = -1;
    if (a.arg == "Home")
        expected = 0;
    else if (a.arg == "End")
        expected = n - 1;
    else if (a.arg == "Up")
        expected = old < 0 ? 0 : std::max(old - 1, 0);
    else if (a.arg == "Down")
        expected = old < 0 ? 0 : std::min(old + 1, n - 1);
    else if ((a.arg == "PageDown" && now >= from && now < n)
             || (a.arg == "PageUp" && now >= 0 && now <= from))
        expected = now; // how far a page goes is the list's own business
    else
        return QStringLiteral("%1 %2 moved from row %3 to row %4")
            .arg(a.target, a.arg)
            .arg(old)
            .arg(now);
    // A key that leaves the cursor where it is chooses nothing.
    target = expected == old ? -1 : expected;
    return {};
}

} // namespace orvex::test
