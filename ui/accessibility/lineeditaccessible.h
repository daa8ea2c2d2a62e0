#pragma once

namespace orvex {

// Gives every text box (QLineEdit) of the program an accessible interface that reports its
// text as one attribute run. Qt's own reports a run of length zero at each offset, and screen
// readers that split a line by its runs (Orca) then leave out its last character: "550" is
// heard as "55". Everything else reads as through Qt's own interface. Call once, before a
// screen reader first asks for a text box.
void installLineEditAccessible();

} // namespace orvex
