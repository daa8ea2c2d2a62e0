// The driver's actions through pop-up menus, the About box, the window's state and the
// keyboard's ways into the controls and the menus.
#include "tests/ui/model/driver.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QWindow>

namespace orvex::test {

// Selects part of the list from the keyboard: from the start of a line, some characters
// to the right, or all of it (a length below 0).
void Driver::selectInList(int startLine, int length)
{
    QTest::mouseClick(s.txtScratchPad->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    if (length < 0) {
        QTest::keyClick(s.txtScratchPad, Qt::Key_A, Qt::ControlModifier);
        return;
    }
    QTest::keyClick(s.txtScratchPad, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < startLine; ++i)
        QTest::keyClick(s.txtScratchPad, Qt::Key_Down);
    for (int i = 0; i < length; ++i)
        QTest::keyClick(s.txtScratchPad, Qt::Key_Right, Qt::ShiftModifier);
}

// Selects part of the list, opens its pop-up menu (the right button released over it, the
// Menu key or Shift+F10) and chooses Copy.
QString Driver::popupCopy(const Action& a)
{
    const QStringList args = a.arg.split(u' ');
    const int lineNo = args.value(0).toInt();
    const int length = args.value(1).toInt();
    const QString how = args.value(2, "mouse"); // or the Menu key, or Shift+F10
    const bool byKeyboard = how != "mouse";
    const QString doc = QString(m.list).replace("\r\n", "\n");
    const QStringList blocks = doc.split(u'\n');
    const int startLine = std::min<int>(lineNo, blocks.size() - 1);
    selectInList(startLine, length);
    qsizetype start = 0;
    for (int i = 0; i < startLine; ++i)
        start += blocks[i].size() + 1;
    const QString selected = length < 0 ? doc : doc.mid(start, length);

    QString menuName;
    bool enabled = false;
    QAction* active = nullptr;
    const auto chooseCopy = [&](QMenu* menu) {
        menuName = menu->objectName();
        QAction* copy = menu->actions().value(0);
        enabled = copy && copy->isEnabled();
        active = menu->activeAction();
        if (enabled && byKeyboard)
            QTest::keyClick(menu, Qt::Key_Return); // the active item, if any
        else if (enabled)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
    };
    // The Menu key reaches the focused control as the platform turns it: a request for its
    // menu. Shift+F10 is a plain key, read by the control itself.
    const auto open = [&] {
        if (how == "Menu") {
            const QPoint at = s.txtScratchPad->cursorRect().center();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at,
                                      s.txtScratchPad->viewport()->mapToGlobal(at));
            QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
        } else if (how == "Shift+F10") {
            QTest::keyClick(s.window.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        } else {
            QTest::mouseClick(s.txtScratchPad->viewport(), Qt::RightButton, {}, QPoint(20, 10));
        }
    };
    if (const QString trouble = withPopup(open, chooseCopy); !trouble.isEmpty())
        return trouble;
    if (menuName != "mnuMCopy")
        return "the pop-up menu did not open (" + menuName + " did)";
    if (enabled != !selected.isEmpty())
        return QStringLiteral("pop-up Copy enabled: expected %1, got %2")
            .arg(!selected.isEmpty())
            .arg(enabled);
    // From the keyboard the enabled Copy is active at once, so that Enter copies.
    if (byKeyboard && (active != nullptr) != enabled)
        return QStringLiteral("pop-up by %1: Copy %2, but %3 active")
            .arg(how, enabled ? "enabled" : "disabled", active ? active->text() : "no item");
    m.copyFromList(selected);
    return backActive();
}

QString Driver::about(const Action&)
{
    QMenuBar* bar = s.window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(s.find<QAction>("mnuAbout")).center());
    auto* box = s.window.findChild<QDialog*>("frmAbout");
    if (!box || !QTest::qWaitFor([&] { return box->isVisible(); }, 2000))
        return "the About box did not open";
    if (QApplication::activeModalWidget() != box)
        return "the About box is not modal";
    QTest::mouseClick(box->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    if (box->isVisible())
        return "the About box did not close";
    return backActive();
}

QString Driver::minimise(const Action&)
{
    s.window.showMinimized();
    if (!QTest::qWaitFor([&] { return s.window.isMinimized(); }, 2000))
        return "the window did not minimise";
    s.window.showNormal();
    s.window.activateWindow();
    if (!QTest::qWaitForWindowActive(&s.window))
        return "the window did not come back active";
    return {};
}

// Alt with a caption's or Erase's letter: the focus goes to that control every time, a
// disabled one leaves it where it was, and no menu opens. Nothing else changes.
QString Driver::accessKey(const Action& a)
{
    static const QHash<QString, QString> controls = {{"C", "listCategory"},
                                                     {"F", "listFrom"},
                                                     {"T", "listTo"},
                                                     {"V", "txtValue"},
                                                     {"E", "cmdErase"}};
    QWidget* before = QApplication::focusWidget();
    QTest::keyClick(keyTarget(), Qt::Key(a.arg[0].unicode()), Qt::AltModifier);
    if (QWidget* popup = QApplication::activePopupWidget()) {
        const QString name = popup->objectName();
        popup->close();
        return QStringLiteral("Alt+%1 opened the menu %2").arg(a.arg, name);
    }
    QWidget* control = s.find<QWidget>(qPrintable(controls.value(a.arg)));
    const QWidget* expected = control->isEnabled() ? control : before;
    QWidget* now = QApplication::focusWidget();
    if (now != expected)
        return QStringLiteral("Alt+%1 put the focus in %2, not %3")
            .arg(a.arg, now ? now->objectName() : "no control",
                 expected ? expected->objectName() : "no control");
    return {};
}

// F10, or Alt tapped and released: the menu bar in keyboard mode with File highlighted;
// then V opens the View menu and an item's letter chooses the mode.
QString Driver::viewKeys(const Action& a)
{
    const QStringList keys = a.arg.split(u' ');
    QWidget* target = keyTarget();
    if (keys[0] == "F10") {
        QTest::keyClick(target, Qt::Key_F10);
    } else {
        QTest::keyPress(target, Qt::Key_Alt);
        QTest::keyRelease(target, Qt::Key_Alt);
    }
    QMenuBar* bar = s.window.menuBar();
    if (QApplication::activePopupWidget())
        return keys[0] + " opened a menu at once";
    QAction* file = s.find<QMenu>("mnuFile")->menuAction();
    if (bar->activeAction() != file)
        return QStringLiteral("%1: the menu bar highlights %2, not File")
            .arg(keys[0], bar->activeAction() ? bar->activeAction()->text() : "no title");
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : bar, Qt::Key_V);
    QMenu* view = s.find<QMenu>("mnuView");
    if (!QTest::qWaitFor([&] { return view->isVisible(); }, 2000))
        return keys[0] + ", V: the View menu did not open";
    const QString modes = "nws";
    QTest::keyClick(view, Qt::Key(keys[1].toUpper()[0].unicode()));
    if (!QTest::qWaitFor([&] { return !view->isVisible(); }, 2000))
        return keys[0] + ", V: the View menu stayed open";
    m.setMode(ViewMode(modes.indexOf(keys[1])));
    return backActive();
}

} // namespace orvex::test
