#!/usr/bin/env bash
# modal_keyboard_wm.sh ORVEX: run under with-xvfb.sh and with-openbox.sh. While the About
# box is open, a click on the main window is refused, and the keyboard stays with the box:
# Escape closes it, and so does Space on its "Close". The window manager makes the clicked
# window active; the box must take the activation back.
set -euo pipefail
# shellcheck source=tests/ui/start_program.sh
source "$(dirname "$0")/start_program.sh"
start_program "$1"

main=$(timeout 10 xdotool search --sync --onlyvisible --name '^Orvex v1.0  -   Dunmere$' | head -1)
[ -n "$main" ] || fail "no window"

# active_is WID: polls (up to 5 s) until WID is the active window.
active_is() {
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# case KEY: opens the About box, clicks the main window beside it, presses KEY.
case_() {
  xdotool windowactivate --sync "$main"
  xdotool key alt+a
  local box
  box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Orvex v1.0$' | head -1)
  [ -n "$box" ] || fail "Alt+A opened no About box"
  active_is "$box" || fail "the About box did not become active"
  # The category list, left of the box and above it. The window manager's answer to the
  # click comes later than xdotool's return: the root's active-window changes are watched
  # until the main window has had its turn, so that the key goes after the box took it back.
  local changes
  changes=$(mktemp)
  xprop -root -spy _NET_ACTIVE_WINDOW >"$changes" &
  local spy=$!
  # Its first line, the value now, says that it watches.
  for _ in $(seq 50); do
    [ -s "$changes" ] && break
    sleep 0.1
  done
  xdotool mousemove --window "$main" 100 40 click 1
  local main_hex
  main_hex=$(printf '0x%x' "$main")
  # Where the window manager hands the activation to the box straight away, nothing
  # changes; two seconds then stand for its answer.
  for _ in $(seq 20); do
    grep -q "# $main_hex\b" "$changes" && break
    sleep 0.1
  done
  kill "$spy" 2>/dev/null || true
  rm -f "$changes"
  active_is "$box" || echo "note: the About box is not the active window after the click"
  xdotool key "$1"
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Orvex v1.0$' >/dev/null || { echo "ok: $1 closed the About box after a click on the main window"; return 0; }
    sleep 0.1
  done
  fail "$1 after a click on the main window left the About box open (active window: $(xdotool getactivewindow getwindowname 2>/dev/null))"
}
case_ Escape
case_ space
