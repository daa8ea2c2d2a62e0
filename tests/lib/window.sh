# shellcheck shell=bash
# The kit of every script that drives Orvex's real window on an X server, the program running
# natively or under Wine: its windows found by their captions, the About box opened and
# closed, the clipboard read and awaited, a window gone and a program ended awaited. It
# brings scripts/lib/common.sh (fail, wait_for) with it.
#
# Windows are found by repeated searches, not with xdotool's --sync: Wine makes and drops
# windows of its own as a program starts, and a waiting search stops at one that vanishes
# under it.
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

# The captions, as patterns of xdotool's --name, for the scripts that source this.
# shellcheck disable=SC2034
main_caption='^Orvex v1.0  -   Dunmere$'
about_caption='^Orvex v1.0$'
# shellcheck disable=SC2034
message_caption='^Dunmire Orvex$' # the failure box and every other message box

# How long a program may take to show its first window: a fraction of a second on an idle
# machine, many seconds on one busy with other builds and tests.
# shellcheck disable=SC2034
first_window_wait=60

# visible CAPTION: a window with that caption is mapped; its id is then in $wid.
visible() { wid=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n1) && [ -n "$wid" ]; }
# gone CAPTION: no window with that caption is mapped.
gone() { ! visible "$1"; }
# shown_windows: the captions of the mapped windows, for a failure to name.
shown_windows() {
  local w names=()
  for w in $(xdotool search --onlyvisible --name '' 2> /dev/null); do
    names+=("'$(xdotool getwindowname "$w" 2> /dev/null)'")
  done
  echo "${names[*]:-none}"
}
# await_window SECONDS CAPTION WHAT: until a window with CAPTION is mapped (its id in $wid),
# else fails naming WHAT and the windows that are mapped.
await_window() {
  wait_for "$1" visible "$2" || fail "waited $1 s for $3 to show; mapped: $(shown_windows)"
}
# await_main_window WHAT: the program's main window awaited (its id in $main, and in $wid)
# and given the keyboard, through the window manager where there is one; else fails naming
# WHAT.
await_main_window() {
  await_window "$first_window_wait" "$main_caption" "$1"
  main=$wid
  xdotool windowactivate --sync "$main" 2> /dev/null || xdotool windowfocus --sync "$main"
}
# await_gone SECONDS CAPTION WHAT: until no window with CAPTION is mapped, else fails.
await_gone() {
  wait_for "$1" gone "$2" || fail "waited $1 s for $3 to close"
}
# has_focus WID: the X server gives the keyboard to that window.
has_focus() { [ "$(xdotool getwindowfocus -f 2> /dev/null)" = "$1" ]; }

# click_at XDOTOOL-MOUSEMOVE-ARGS...: a click there. The pointer then moves on by a pixel,
# which it does only once the click is through: a window manager that takes a click first
# (to raise and focus) holds the pointer until it lets the click go on to the program, and a
# key pressed before that could reach the program first.
click_at() { xdotool mousemove --sync "$@" click 1 mousemove_relative --sync 1 0; }

# clipboard: the clipboard's text (empty where it holds none).
clipboard() { xclip -o -selection clipboard 2> /dev/null || true; }
# clipboard_reads TEXT: the clipboard's text is TEXT.
clipboard_reads() { [ "$(clipboard)" = "$1" ]; }
# await_clipboard SECONDS TEXT: until the clipboard reads TEXT, else fails with what it reads.
await_clipboard() {
  wait_for "$1" clipboard_reads "$2" \
    || fail "waited $1 s for the clipboard to read '$2'; it reads '$(clipboard)'"
}
# offer TEXT: TEXT on the clipboard as another program's, once xclip holds it.
offer() {
  printf '%s' "$1" | xclip -i -selection clipboard
  wait_for 10 clipboard_reads "$1" || fail "xclip did not take the clipboard with '$1'"
}

# press_f10: F10 alone. Given F10 by name, xdotool takes the first
# level of the keymap's F10 key that it finds, and in newer keymaps (Debian testing's) that is
# a level reached with Alt held: it presses Alt+F10. By its keycode in the evdev keymap of
# Linux's X servers, 76, the key is pressed alone.
press_f10() { xdotool key 76; }

# open_about: Alt+A, pressed until the About box shows (its id then in $wid): under Wine a
# window may map before it takes keys, and the box opening says that keys arrive.
about_opens() { xdotool key alt+a && wait_for 2 visible "$about_caption"; }
open_about() {
  wait_for 30 about_opens || fail "waited 30 s for the About box (Alt+A), the sign that keys arrive"
}
# close_about: Escape closes the About box.
close_about() {
  xdotool key Escape
  await_gone 30 "$about_caption" "the About box"
}

# convert_to_clipboard RESULT: 1.5 Kilometers to Meters from the keyboard (access keys, and
# the keypad's decimal key, which types the locale's decimal symbol), and Ctrl+C of the
# result, awaited: RESULT, as the locale writes 1500.
convert_to_clipboard() {
  offer before
  xdotool key alt+c L alt+f K alt+t M alt+v
  xdotool type 1
  xdotool key KP_Decimal
  xdotool type 5
  xdotool key Return ctrl+c
  await_clipboard 30 "$1"
}

# menu_open PID: a menu of the program with that process id is mapped (natively on X11; a
# popup menu is a window of its own there, typed as one).
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2> /dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU && return 0
  done
  return 1
}
menu_closed() { ! menu_open "$1"; }

# ended PID: that process has ended.
ended() { ! kill -0 "$1" 2> /dev/null; }
# await_end SECONDS PID WHAT: until the process has ended, else fails naming WHAT.
await_end() {
  wait_for "$1" ended "$2" || fail "waited $1 s for $3 to end"
}
