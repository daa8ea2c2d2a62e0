#!/usr/bin/env bash
# modal_keyboard_wm.sh ORVEX: run under with-xvfb.sh and with-openbox.sh. While the About
# box is open, a click on the main window is refused, and the keyboard stays with the box:
# Escape closes it, and so does Space on its "Close". The window manager makes the clicked
# window active; the box must take the activation back.
set -euo pipefail
# shellcheck source=tests/ui/start_program.sh
source "$(dirname "$0")/start_program.sh"
start_program "$1"

await_window "$first_window_wait" "$main_caption" "the main window"
main=$wid

# is_active WID: the window manager has WID as the active window.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# case KEY: opens the About box, clicks the main window beside it, presses KEY.
case_() {
  xdotool windowactivate --sync "$main"
  open_about
  local box=$wid
  wait_for 10 is_active "$box" || fail "the About box did not become active"
  # The category list, left of the box and above it. Once the click is through (click_at),
  # the window manager has put the focus where it answers the click; where that is the main
  # window, the key waits until the box has taken the keyboard back.
  click_at --window "$main" 100 40
  wait_for 10 has_focus "$box" || echo "note: the About box does not have the keyboard after the click"
  wait_for 5 is_active "$box" || echo "note: the About box is not the active window after the click"
  xdotool key "$1"
  wait_for 10 gone "$about_caption" \
    || fail "$1 after a click on the main window left the About box open (active window: $(xdotool getactivewindow getwindowname 2>/dev/null))"
  echo "ok: $1 closed the About box after a click on the main window"
}
case_ Escape
case_ space
