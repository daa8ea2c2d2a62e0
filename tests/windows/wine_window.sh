# shellcheck shell=bash
# Sourced by the checks that drive the program's window under Wine on an X server.

# visible NAME: a window of that name is mapped; its id is then in wid. Searched again and
# again, not with --sync: Wine makes and drops windows of its own as a program starts, and
# xdotool stops at one that vanishes under it.
visible() { wid=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n1) && [ -n "$wid" ]; }
hidden() { ! visible "$1"; }
clipboard() { xclip -o -selection clipboard 2> /dev/null; }
clipboard_reads() { [ "$(clipboard)" = "$1" ]; }

# open_about: Wine may map the window before it takes keys; the About box opening (Alt+A,
# pressed until it shows) says it does. The box is left open, its id in wid.
about_opens() { xdotool key alt+a && wait_for 2 visible '^Orvex v1.0$'; }
open_about() {
  wait_for 30 about_opens || fail "waited 30 s for the About box (Alt+A), the sign that keys arrive"
}
close_about() {
  xdotool key Escape
  wait_for 30 hidden '^Orvex v1.0$' || fail "waited 30 s for the About box to close"
}

# convert_to_clipboard: 1.5 Kilometers to Meters from the keyboard, and Ctrl+C of the result,
# awaited on X's clipboard, where Wine hands it.
convert_to_clipboard() {
  printf 'before' | xclip -i -selection clipboard
  xdotool key alt+c L alt+f K alt+t M alt+v
  xdotool type --delay 50 '1.5'
  xdotool key Return ctrl+c
  wait_for 30 clipboard_reads "1,500" \
    || fail "waited 30 s for the result 1,500 on the clipboard (it reads '$(clipboard)')"
}
