#pragma once
// The window's keyboard, rule by rule, beyond what Qt's widgets do by themselves:
//
//   Alt+letter   the access key of a caption or a button. Where a menu title has the same
//                letter, the control wins (controlAccessKeysFirst); where no control takes
//                it, a text box types nothing (accessKeysTypeNothing); under a screen reader
//                the chord is never taken for Alt tapped (altChordsStayChords).
//   Alt tapped   the menu bar in keyboard mode with its first title highlighted (Qt's menu
//                bar; menuBarByKeyboard makes it the first title).
//   F10          as Alt tapped (menuBarByKeyboard).
//   Ctrl+C, Ctrl+V   the Edit menu's Copy and Paste, also in a text box (menuShortcutsFirst).
//   the keypad's decimal key   the locale's decimal symbol in the value box
//                (keypadTypesDecimal).
//   Shift+F10, Menu  the conversion list's pop-up menu, with Copy active (ConversionList's
//                keyPressEvent and contextMenuEvent, ui/conversionlist.cpp).
//   first key in a list with nothing chosen   chooses as from before the first item
//                (ChoiceList's keyPressEvent, ui/choicelist.cpp).
//   a modal box open   the keyboard stays with the box (modalKeepsKeyboard).
//
// Each rule is a function that puts it on what it watches, for as long as that lives (the
// application's rule, as long as the window); MainWindow::installKeyboard calls them all.

class QKeyEvent;
class QLineEdit;
class QMenuBar;
class QString;
class QWidget;

namespace orvex {

// Alt pressed with no other modifier: the press that, released with no key between, is Alt
// tapped. Alt's own press carries its modifier on some platforms.
bool isAltAlone(const QKeyEvent& key);

// Keeps an access key (Alt with a letter) from also counting as Alt tapped alone, which puts
// the menu bar in keyboard mode ("File" highlighted, the next keys going to the menus).
//
// With a screen reader, Qt holds back each key press until the reader has seen it, then sends
// it again; the press sent again is checked for shortcuts once more. The menu bar takes Alt
// for tapped when its press reaches it with no other key after it: on a busy machine the Alt
// press sent again comes after the letter's shortcut has already run, and the chord ends as a
// tap. Only a press that comes again while its Alt is still down, after its shortcut, is
// left out; every Alt pressed anew counts. Watches the whole application, for as long as
// `window` lives.
void altChordsStayChords(QWidget* window);

// Where a control's access key and a menu title share a letter ("&From" and "&File",
// "&Erase" and "&Edit", "&Value" and "&View"), the control wins every time. Qt takes such
// a key as ambiguous and hands it to the control and the menu bar by turns, so that no
// user could tell what the next press does. On the menu bar, this takes the menu bar's
// turn and does what the control does: a caption moves the focus to its control, a button
// takes the focus (as an ambiguous key does, without a click). The menus stay one key
// away: F10, or Alt tapped and released (menuBarByKeyboard).
void controlAccessKeysFirst(QMenuBar* bar);

// The menus by keyboard, since the access keys the menu titles share with captions go to
// the captions' controls: F10, like Alt tapped and released, puts the menu bar in
// keyboard mode with its first title highlighted, and a title's letter then opens its menu.
// The first title, also where an earlier click (on About, a command with no menu) left
// another one current. Called once the menu bar is in its window.
void menuBarByKeyboard(QMenuBar* bar);

// Lets the window's Copy and Paste menu shortcuts win over a focused text box.
// QLineEdit and QTextEdit claim Ctrl+C and Ctrl+V for themselves (they accept the
// ShortcutOverride event), so without this the menu commands would never fire while
// the focus is in one of them.
void menuShortcutsFirst(QWidget* box);

// Alt with a letter is an access key. Where no control takes it (Convert is disabled until
// both units are chosen), a text box would otherwise type the letter into the value or the
// list. AltGr, which does type characters, arrives without the Alt modifier here, or with
// Ctrl where the platform reports it as Ctrl+Alt.
void accessKeysTypeNothing(QWidget* box);

// The keypad's decimal key types `decimal`, the locale's decimal symbol, into `box`, as it
// does in spreadsheets and the desktops' calculators. A keyboard layout without a keypad of
// the locale's own (a US layout in a German locale) sends "." from that key, which the
// value would then not read. The key comes as "." or "," with the keypad modifier, on X11
// and Wayland (Qt's xkb keys) and on Windows alike; every other key types as before.
void keypadTypesDecimal(QLineEdit* box, const QString& decimal);

// While a modal box (the About box, a message box) is open over the window, the keyboard
// stays with the box. A window manager makes the window active when it is clicked, although
// the box refuses the click; Escape, Enter and Space would then go nowhere. This hands the
// activation back to the box.
void modalKeepsKeyboard(QWidget* window);

} // namespace orvex
