#pragma once

namespace orvex {

// Gives every text box (QLineEdit) of the program Qt's own accessible interface, with its text
// reported as one attribute run. Qt's own reports a run of length zero at each offset, and a
// screen reader that splits a line by its runs then leaves out its last character: Orca 43
// (Debian 12, Qt 6.4) says "55" for "550". tests/ui/tst_window_screen_reader.cpp
// (textBoxesGiveTheirTextAsOneRun) pins the runs, and the screen-reader test hears "550" whole.
// Whether Orca 48 with Qt 6.8 (Debian 13) still needs it has not been tried without it.
// Call once, before a screen reader first asks for a text box.
void installLineEditAccessible();

} // namespace orvex
