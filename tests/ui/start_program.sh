# shellcheck shell=bash
# Sourced by the scripts that drive the real program on an X server; brings the project's
# shared helpers (fail, wait_for) with it.
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
export QT_QPA_PLATFORM=xcb

# start_program [VAR=VALUE...] PROGRAM: starts it on that server (xcb) with its errors in
# orvex.err and its pid in $app. When the script ends the program is stopped, and where the
# script failed, its errors are shown.
start_program() {
  env "$@" 2>orvex.err &
  app=$!
  trap 'stop_program $?' EXIT
}

# shellcheck disable=SC2317 # run by the trap
stop_program() {
  kill "$app" 2>/dev/null || true
  if [ "$1" -ne 0 ] && [ -s orvex.err ]; then
    echo "the program's errors (orvex.err):" >&2
    cat orvex.err >&2
  fi
}

# has_focus WID: the X server gives the keyboard to that window.
has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }
# gone NAME: no window whose name matches NAME is mapped.
gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null; }
# click_at XDOTOOL-MOUSEMOVE-ARGS...: a click there. The pointer then moves on by a pixel,
# which it does only once the click is through: a window manager that takes a click first
# (to raise and focus) holds the pointer until it lets the click go on to the program, and a
# key pressed before that could reach the program first.
click_at() { xdotool mousemove --sync "$@" click 1 mousemove_relative --sync 1 0; }
