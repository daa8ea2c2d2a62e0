#pragma once

namespace orvex {

// Before Qt 6.8, gives every text box (QLineEdit) of the program Qt's own accessible interface,
// with its text reported as one attribute run. Qt's own reports a run of length zero at each
// offset, and a screen reader that splits a line by its runs then leaves out its last
// character: Orca 43 (Debian 12, Qt 6.4) says "55" for "550". Qt 6.8 still reports such runs,
// but Orca 48 (Debian 13, Qt 6.8) reads the text whole without this (the screen-reader test
// hears "550" with Qt's own interface there), so from Qt 6.8 on this does nothing.
// tests/ui/tst_window_screen_reader.cpp (textBoxesGiveTheirTextAsOneRun) pins the runs where
// it is installed. Call once, before a screen reader first asks for a text box.
void installLineEditAccessible();

} // namespace orvex
