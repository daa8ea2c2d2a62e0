"""The real program as a screen reader meets it: over the accessibility bus (AT-SPI), from
another process. Every control is found by its role and name, and a whole conversion is done
through the accessibility interfaces alone: selection in the lists, editable text in the value
box, the button's action, the text of the result box.

Run by a11y_window.sh inside a private session bus on an X server. Usage: a11y_window.py ORVEX
Exits 77 (skipped) when the accessibility bus cannot start.
"""

import os
import subprocess
import sys
import time
import unittest

SKIPPED = 77
TITLE = "Orvex v1.0  -   Dunmere"


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIPPED)


try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
    from a11y_bus import turn_accessibility_on
except (ImportError, ValueError) as error:
    skip(f"no AT-SPI client library: {error}")


def turn_screen_reader_on():
    """What a screen reader does when it starts: the session's accessibility bus comes up,
    and toolkits are told that assistive technology listens."""
    try:
        turn_accessibility_on()
    except GLib.Error as error:
        skip(f"the accessibility bus did not start: {error.message}")


def wait_for(what, probe, timeout=10.0):
    """Polls probe() until it returns something true; fails naming what never came."""
    end = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > end:
            raise AssertionError(f"not within {timeout:g} s: {what}")
        time.sleep(0.05)


# Roles by the names AT-SPI 2.46 (Debian 12) gives them. Later releases renamed some (2.56 on
# Debian 13 calls a push button "button"); the role itself, which a screen reader goes by, is
# the same. Mapped by name: asking for the role as well would double the round trips.
RENAMED_ROLES = {"button": "push button"}


def role_name(node):
    name = node.getRoleName()
    return RENAMED_ROLES.get(name, name)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def descendants(root, wanted):
    """The accessibles below root for which wanted(node) holds; a list box's items are left
    out (each costs a round trip over the bus, and select() reads them itself)."""
    found, pending = [], [root.getChildAtIndex(i) for i in range(root.childCount)]
    while pending:
        node = pending.pop(0)
        if wanted(node):
            found.append(node)
        if role_name(node) != "list":
            pending += [node.getChildAtIndex(i) for i in range(node.childCount)]
    return found


def find_all(root, role, name):
    return descendants(root, lambda n: role_name(n) == role and n.name == name)


def find(root, role, name):
    found = find_all(root, role, name)
    if len(found) != 1:
        raise AssertionError(f"{len(found)} accessibles with role {role!r} and name {name!r}")
    return found[0]


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise AssertionError(f"{node.name!r} has no Press action, only {names}")
    action.doAction(names.index("Press"))


def items_holding(listbox, item):
    """The names of the list's items once the item is among them; None before."""
    names = [listbox.getChildAtIndex(i).name for i in range(listbox.childCount)]
    return names if item in names else None


def select(listbox, item):
    """Selects the item through the list's own interface: Selection where the toolkit offers
    it, else the row selection of the Table interface (all Qt 6.4 offers for list boxes)."""
    found = wait_for(f"{item!r} in the list {listbox.name}", lambda: items_holding(listbox, item))
    index = found.index(item)
    if "Selection" in pyatspi.utils.listInterfaces(listbox):
        listbox.querySelection().selectChild(index)
    else:
        listbox.queryTable().addRowSelection(index)
    wait_for(
        f"{item!r} selected in {listbox.name}",
        lambda: "selected" in states(listbox.getChildAtIndex(index)),
    )


class ScreenReaderSession(unittest.TestCase):
    """One run of the program, explored and worked as a screen reader user would."""

    @classmethod
    def setUpClass(cls):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", LANGUAGE="")
        cls.program = subprocess.Popen([sys.argv[1]], env=env)

        def orvex():
            if cls.program.poll() is not None:
                raise AssertionError(f"the program ended with status {cls.program.returncode}")
            desktop = pyatspi.Registry.getDesktop(0)
            apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
            return next(
                (a for a in apps if a is not None and a.name == "orvex" and a.childCount), None
            )

        try:
            cls.app = wait_for("the program on the accessibility bus", orvex)
            cls.window = wait_for("its window", lambda: find_all(cls.app, "frame", TITLE))[0]
        except BaseException:
            cls.program.kill()
            raise

    @classmethod
    def tearDownClass(cls):
        """File, Exit ends the program normally."""
        try:
            press(find(cls.window, "menu item", "Exit"))
            cls.program.wait(timeout=10)
        finally:
            if cls.program.poll() is None:
                cls.program.kill()
        status = cls.program.wait()
        if status != 0:
            raise AssertionError(f"the program ended with status {status}")

    def shown(self, role, name):
        """The program's windows of this role and name that are on the screen."""
        found = []
        for i in range(self.app.childCount):
            try:
                window = self.app.getChildAtIndex(i)
                if (
                    window is not None
                    and role_name(window) == role
                    and window.name == name
                    and "showing" in states(window)
                ):
                    found.append(window)
            except GLib.Error:
                pass  # closed while being asked: gone
        return found

    def prepare(self, value):
        """Length, Kilometers to Meters, and the value typed in through editable text."""
        select(find(self.window, "list", "Category"), "Length")
        select(find(self.window, "list", "From"), "Kilometers")
        select(find(self.window, "list", "To"), "Meters")
        box = find(self.window, "text", "Value")
        self.assertTrue(box.queryEditableText().setTextContents(value))
        self.assertEqual(text_of(box), value)

    def test_every_control_has_its_role_and_name(self):
        controls = [
            ("list", "Category", "Select a Category"),
            ("list", "From", "Select an item to convert from"),
            ("list", "To", "Select an item to convert to"),
            ("text", "Value", ""),
            ("push button", "Paste Clipboard to Value", "Paste Clipboard to Value"),
            ("push button", "Convert", "Convert value"),
            ("text", "Result", ""),
            ("push button", "Copy Result to Clipboard", "Copy Result to Clipboard"),
            ("push button", "Add", "Add Conversion to List"),
            ("check box", "Auto", ""),
            ("push button", "Erase", "Erase List"),
            ("text", "Conversion list", ""),
            ("push button", "Launch Calculator", "Launch Calculator"),
            ("push button", "Print List", "Print List"),
        ]
        for role, name, description in controls:
            with self.subTest(control=name):
                node = find(self.window, role, name)
                self.assertEqual(node.description, description)
                self.assertIn("focusable", states(node))
                print(f"announced: {role} {name!r}" + (f" ({description})" if description else ""))
        self.assertIn("read only", states(find(self.window, "text", "Result")))
        self.assertNotIn("read only", states(find(self.window, "text", "Value")))
        # Nothing the user can reach by Tab goes unnamed.
        reachable = descendants(
            self.window, lambda n: role_name(n) in {"list", "text", "push button", "check box"}
        )
        self.assertEqual([role_name(n) for n in reachable if not n.name], [])
        self.assertEqual(len(reachable), len(controls))

    def test_captions_label_their_controls(self):
        for caption in ["Category", "From", "To", "Value"]:
            with self.subTest(caption=caption):
                label = find(self.window, "label", caption)
                relations = {r.getRelationType(): r for r in label.getRelationSet()}
                self.assertIn(pyatspi.RELATION_LABEL_FOR, relations)
                target = relations[pyatspi.RELATION_LABEL_FOR].getTarget(0)
                self.assertEqual(target.name, caption)

    def test_menus_have_their_items(self):
        titles = {
            "File": ["Print List", "Erase List", "Exit"],
            "Edit": ["Paste Clipboard to Value", "Copy Result to Clipboard"],
            "View": [
                "Normal (1,234.5678)",
                "Without Thousands Separator (1234.5678)",
                "Scientific Notation",
            ],
            "About": [],
        }
        bar = descendants(self.window, lambda n: role_name(n) == "menu bar")[0]
        self.assertEqual([bar.getChildAtIndex(i).name for i in range(bar.childCount)], list(titles))
        for title, items in titles.items():
            with self.subTest(menu=title):
                menu = find(bar, "menu item", title)
                found = descendants(menu, lambda n: role_name(n) == "menu item")
                self.assertEqual([n.name for n in found], items)

    def test_note_label_reads_the_category_note(self):
        select(find(self.window, "list", "Category"), "Weight")
        note = (
            "[Ap] Apothecaries - weight system for druggists.\n"
            "[Av] Avoirdupoisis - weight system for commerce. (Most common)\n"
            "[Met] Metric System.\n"
            "[Tr] Troy - weight system for precious metals."
        )
        wait_for("the Weight note", lambda: find_all(self.window, "label", note))

    def test_whole_conversion_through_the_accessibility_interfaces(self):
        self.prepare("1")
        convert = find(self.window, "push button", "Convert")
        wait_for("Convert enabled", lambda: "enabled" in states(convert))
        press(convert)
        result = find(self.window, "text", "Result")
        wait_for("the result 1,000", lambda: text_of(result) == "1,000")
        entries = text_of(find(self.window, "text", "Conversion list")).splitlines()
        self.assertEqual(entries[0], "1 Kilometers  =  1,000 Meters")

    def test_failure_is_announced_as_an_alert(self):
        self.prepare("two")
        press(find(self.window, "push button", "Convert"))
        box = wait_for("the failure box", lambda: self.shown("alert", "Dunmire Orvex"))[0]
        text = find(box, "label", "   Please enter a valid value to convert.")
        # Screen readers say an alert's text from its labels that cannot take the focus.
        self.assertNotIn("focusable", states(text))
        press(find(box, "push button", "OK"))
        wait_for("the failure box closed", lambda: not self.shown("alert", "Dunmire Orvex"))

    def test_about_box_is_announced_as_a_dialog(self):
        press(find(self.window, "menu item", "About"))
        box = wait_for("the About box", lambda: self.shown("dialog", "Orvex v1.0"))[0]
        labels = descendants(box, lambda n: role_name(n) == "label")
        self.assertEqual(
            [n.name for n in labels],
            ["Dunmere, maker of Orvex", "Made by the Orvex team", "1 Converter Row, Unitville"],
        )
        press(find(box, "push button", "Close"))
        wait_for("the About box closed", lambda: not self.shown("dialog", "Orvex v1.0"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    turn_screen_reader_on()
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() and result.testsRun else 1)
