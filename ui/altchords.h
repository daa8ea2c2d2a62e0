#pragma once

#include <QObject>

namespace orvex {

// Keeps an access key (Alt with a letter) from also counting as Alt tapped alone, which puts
// the menu bar in keyboard mode ("File" highlighted, the next keys going to the menus).
//
// With a screen reader, Qt holds back each key press until the reader has seen it, then sends
// it again; the press sent again is checked for shortcuts once more. The menu bar takes Alt
// for tapped when its press reaches it with no other key after it: on a busy machine the Alt
// press sent again comes after the letter's shortcut has already run, and the chord ends as a
// tap. Only a press that comes again while its Alt is still down, after its shortcut, is
// left out; every Alt pressed anew counts. Install on the application.
class AltChordsStayChords : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool altDown_ = false; // Alt pressed, and not yet released
    bool inChord_ = false; // a shortcut with Alt ran while it was down
};

} // namespace orvex
