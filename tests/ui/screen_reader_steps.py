"""What a blind user does at the keyboard, and what Orca must say in answer: one row a step.

Each row: the step's name; its keys (xdotool key names, or "type:TEXT"); the patterns that
must be heard, one after another, in what Orca says from the first key on, and those marked
"!" that must not be heard there; and a pattern that must be heard exactly once, counted up to
the next step's first answer (None: no count).
The program starts with the focus in the category list, in a locale with "," for grouping.
Orca's own words differ between its releases; the patterns take both where they do.
"""

import re


def whole(text):
    """The text as one word or number: "550" is not heard in "5500", nor "550,000" as "550,00"."""
    return r"(?<![\w,.])" + re.escape(text) + r"(?![\w,])"


PUSH_BUTTON = r"(push )?button"  # Orca 43 says "push button", later releases "button"
TEXT = r"\btext\b"
LIST = r"List with \d+ items"  # Orca 43 counts all items, later releases those in view

# One row a step, kept one line a row where it fits, as a table reads.
# fmt: off
STEPS = [
    # Tab reaches every control, empty or not, with its name and role.
    ("Tab to the empty value box", ["Tab"], [r"\bValue\b", TEXT], None),
    ("Tab to Paste", ["Tab"], [r"Paste Clipboard to Value " + PUSH_BUTTON], None),
    ("Tab to the empty result box", ["Tab"], [r"\bResult\b", r"read only", TEXT], None),
    ("Tab to Copy", ["Tab"], [r"Copy Result to Clipboard " + PUSH_BUTTON], None),
    ("Tab to Auto", ["Tab"], [r"Auto check box checked"], None),
    ("Tab to Erase", ["Tab"], [r"Erase " + PUSH_BUTTON], None),
    ("Tab to the calculator", ["Tab"], [r"Launch Calculator " + PUSH_BUTTON], None),
    ("Tab to Print", ["Tab"], [r"Print List " + PUSH_BUTTON], None),
    ("Tab to the empty conversion list", ["Tab"], [r"Conversion list", TEXT], None),
    ("Tab to Category", ["Tab"], [r"\bCategory\b", LIST], None),
    # The first key in a list with nothing chosen chooses its first item.
    ("Down in the category list", ["Down"], [whole("Acceleration")], None),
    ("l chooses Length", ["l"], [whole("Length")], None),
    ("Tab to From", ["Tab"], [r"\bFrom\b", LIST], None),
    ("Down in the From list", ["Down"], [whole("Angstroms")], None),
    ("k chooses Kilometers", ["k"], [whole("Kilometers")], None),
    ("Tab to To", ["Tab"], [r"\bTo\b", LIST], None),
    ("m chooses Meters", ["m"], [whole("Meters")], None),
    ("Tab to the value box", ["Tab"], [r"\bValue\b", TEXT], None),
    # A conversion says its result, once, however it was asked for.
    ("12.5 and Enter", ["type:12.5", "Return"], [whole("12,500")], whole("12,500")),
    ("550 and Alt+O", ["ctrl+a", "type:550", "alt+o"], [whole("550,000"), r"!\bFile\b"],
     whole("550,000")),
    ("Tab to Paste, the value kept", ["Tab"], [r"Paste Clipboard to Value " + PUSH_BUTTON], None),
    ("Tab to Convert", ["Tab"], [r"Convert " + PUSH_BUTTON], None),
    ("Space on Convert", ["space"], [whole("550,000")], whole("550,000")),
    ("Shift+Tab to Paste", ["shift+Tab"], [r"Paste Clipboard to Value " + PUSH_BUTTON], None),
    # Numbers and words in the boxes are heard whole.
    ("Tab to the result box", ["Tab", "Tab"],
     [r"\bResult\b", r"read only", TEXT, whole("550,000")], None),
    ("Shift+Tab to the value box", ["shift+Tab"] * 3, [r"\bValue\b", TEXT, whole("550")], None),
    # The failure box is heard as an alert, with its title, its text and its button.
    ("abc and Enter", ["type:abc", "Return"],
     [r"\balert\b", r"Dunmire Orvex", r"Please enter a valid value to convert", r"\bOK\b"], None),
    # Back in the value box, its text selected for retyping. Orca 48, on a busy machine, at
    # times takes the focus coming back before the main window's activation, and then says
    # only the selection ("abc selected"); the next steps show where the focus is.
    ("OK, back to the value box", ["Return"], [whole("abc") + r"\W+selected\b"], None),
    # The About box names the maker.
    ("Alt+A opens About", ["alt+a"],
     [r"Orvex v1\.0", r"\bdialog\b", r"\bDunmere\b", r"Close " + PUSH_BUTTON], None),
    ("Enter closes About", ["Return"], [r"\bValue\b", TEXT], None),
    # A category change says the category's note, and that it emptied the boxes.
    ("Shift+Tab to Category", ["shift+Tab"] * 3, [r"\bCategory\b", LIST], None),
    ("w chooses Weight", ["w"],
     [whole("Weight"), r"\[Ap\] Apothecaries", r"\[Tr\] Troy", r"Value and result emptied"],
     None),
    # The conversion list, taking the focus, reads its newest entry.
    ("Shift+Tab to the conversion list", ["shift+Tab"],
     [r"Conversion list", TEXT, r"550 Kilometers\s+=\s+550,000 Meters"], None),
    # An access key shared with a menu title goes to its control, every time.
    ("Alt+F", ["alt+f"], [r"\bFrom\b", LIST, r"!\bFile\b"], None),
    ("Alt+F again, then Tab", ["alt+f", "Tab"], [r"\bTo\b", LIST, r"!\bFile\b"], None),
    ("Alt+V", ["Escape", "Escape", "alt+v"], [r"\bValue\b", TEXT, r"!\bView\b"], None),
    ("Alt+V again, then Tab", ["alt+v", "Tab"],
     [r"Paste Clipboard to Value " + PUSH_BUTTON, r"!\bView\b"], None),
    ("Alt+E", ["Escape", "Escape", "alt+e"], [r"Erase " + PUSH_BUTTON, r"!\bEdit\b"], None),
    ("Alt+E again, then Tab", ["alt+e", "Tab"],
     [r"Launch Calculator " + PUSH_BUTTON, r"!\bEdit\b"], None),
]
# fmt: on
