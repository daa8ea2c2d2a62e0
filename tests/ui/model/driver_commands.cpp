// The driver's commands on the value, Convert, Add, Auto, the clipboard, Erase and View.
#include "tests/ui/model/driver.h"

#include <QClipboard>
#include <QImage>

namespace orvex::test {

QString Driver::typeValue(const Action& a)
{
    // The click gives the box the focus but also places the cursor; End then moves it behind the
    // last character, so that the keys append to the value.
    QTest::mouseClick(s.txtValue, Qt::LeftButton);
    QTest::keyClick(s.txtValue, Qt::Key_End);
    QTest::keyClicks(s.txtValue, a.arg);
    m.type(a.arg);
    return {};
}

QString Driver::replaceValue(const Action& a)
{
    QTest::mouseClick(s.txtValue, Qt::LeftButton);
    QTest::keyClick(s.txtValue, Qt::Key_A, Qt::ControlModifier);
    // With a text to type, its first character replaces the selection. An empty one sends no keys
    // and would leave the old value standing, so Backspace deletes it.
    if (a.arg.isEmpty())
        QTest::keyClick(s.txtValue, Qt::Key_Backspace);
    QTest::keyClicks(s.txtValue, a.arg);
    m.replace(a.arg);
    return {};
}

QString Driver::outsideCopy(const Action& a)
{
    // Set on the clipboard directly, past the window's own controls, as another program would do
    // it.
    QApplication::clipboard()->setText(a.arg);
    m.outsideCopy(a.arg);
    return {};
}

QString Driver::outsideCopyPicture(const Action&)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    // A picture carries no text, so the model is told of an empty one; compare() reads the
    // clipboard as text too.
    m.outsideCopy({});
    return {};
}

QString Driver::enter(const Action&)
{
    QTest::mouseClick(s.txtValue, Qt::LeftButton);
    // Return needs the focus in the value box, hence the click before it. The model makes no
    // difference between this way and the button: both are convert().
    QTest::keyClick(s.txtValue, Qt::Key_Return);
    m.convert();
    return {};
}

QString Driver::convertClick(const Action&)
{
    QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
    m.convert();
    return {};
}

QString Driver::convertAltO(const Action&)
{
    QTest::keyClick(keyTarget(), Qt::Key_O, Qt::AltModifier);
    // An access key presses the button visibly; the click follows when it rises.
    if (!QTest::qWaitFor([&] { return !s.cmdConvert->isDown(); }, 2000))
        return "Convert stayed down after Alt+O";
    // Told only once the button is up. After a timeout the model stays as it was, and step()
    // returns the trouble without comparing.
    m.convert();
    return {};
}

QString Driver::toggleAuto(const Action&)
{
    QTest::mouseClick(s.chkAA, Qt::LeftButton);
    m.toggleAuto();
    return {};
}

QString Driver::add(const Action&)
{
    QTest::mouseClick(s.cmdAddToList, Qt::LeftButton);
    m.add();
    return {};
}

QString Driver::eraseButton(const Action&)
{
    QTest::mouseClick(s.find<QPushButton>("cmdErase"), Qt::LeftButton);
    m.erase();
    return {};
}

QString Driver::eraseMenu(const Action&)
{
    // The model is told even when the menu reports trouble; step() then returns that text and
    // skips the comparison.
    const QString trouble = menuCommand("mnuFile", "mnuEraseList");
    m.erase();
    return trouble;
}

// Erase from the keyboard: its access key, then Space on the button.
QString Driver::eraseByKeys(const Action&)
{
    auto* erase = s.find<QPushButton>("cmdErase");
    QTest::keyClick(keyTarget(), Qt::Key_E, Qt::AltModifier);
    // The Space below is sent straight to the button and would reach it without the focus. This
    // check is what proves that the access key worked.
    if (QApplication::focusWidget() != erase)
        return "Alt+E left the focus out of Erase";
    QTest::keyClick(erase, Qt::Key_Space);
    m.erase();
    return {};
}

QString Driver::viewMenu(const Action& a)
{
    // The position is the ViewMode number, so "1" picks mnuWithout. The argument must lie between
    // 0 and 2, the range the random user draws from; nothing here checks it.
    const char* const items[] = {"mnuNormal", "mnuWithout", "mnuSci"};
    const int mode = a.arg.toInt();
    m.setMode(ViewMode(mode));
    return menuCommand("mnuView", items[mode]);
}

QString Driver::copyButton(const Action&)
{
    QTest::mouseClick(s.cmdCopy, Qt::LeftButton);
    m.copyResult();
    return {};
}

QString Driver::copyMenu(const Action&)
{
    const QString trouble = menuCommand("mnuEdit", "mnuCopy");
    m.copyResult();
    return trouble;
}

QString Driver::copyKey(const Action& a)
{
    // No key is pressed and the model is not told, so both sides stay as they were.
    if (disabledList(a.target))
        return {};
    const QString trouble = keyCommand(a.target, Qt::Key_C);
    // The same call for each target: Ctrl+C is expected to copy the result whether the focus is in
    // a box or in a list.
    m.copyResult();
    return trouble;
}

QString Driver::pasteButton(const Action&)
{
    QTest::mouseClick(s.cmdPaste, Qt::LeftButton);
    m.paste();
    return {};
}

QString Driver::pasteMenu(const Action&)
{
    const QString trouble = menuCommand("mnuEdit", "mnuPaste");
    m.paste();
    return trouble;
}

QString Driver::pasteKey(const Action& a)
{
    if (disabledList(a.target))
        return {};
    const QString trouble = keyCommand(a.target, Qt::Key_V);
    // As with copying, the target makes no difference to the model: Ctrl+V counts as the same
    // paste as the button and the menu item.
    m.paste();
    return trouble;
}

// A disabled list takes no focus, so that a key meant for it does nothing.
bool Driver::disabledList(const QString& target)
{
    // The name is tested first because list() looks for a QListWidget, which the text boxes among
    // the targets are not.
    return target.startsWith("list") && !list(target)->isEnabled();
}

// Ctrl with `key` in the target control.
QString Driver::keyCommand(const QString& target, Qt::Key key)
{
    focus(target);
    if (!QApplication::focusWidget())
        return target + " did not take the focus";
    // Sent to whatever holds the focus after focus(), not to the control named by target, so the
    // key takes the way a user's key would.
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    return {};
}

} // namespace orvex::test
