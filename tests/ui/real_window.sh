#!/usr/bin/env bash
# real_window.sh ORVEX LOCALE POINT GROUP: run under with-xvfb.sh. Starts the program on the X server and
# does a user's whole road with real keys and clicks (xdotool), reading the results
# through the real clipboard (xclip): choose by typing in the lists, convert with Enter,
# copy with Ctrl+C (the empty result too) and paste with Ctrl+V from the value box, the failure box and the
# value ready to be retyped after it, Exit from the File menu by its access keys.
# The program runs in LOCALE, whose decimal and grouping symbols are POINT and GROUP. The
# X server's keyboard is a US one: its keypad's decimal key sends "." in every locale, and
# must type POINT. A decimal fraction of the other convention ("0,500" where "," groups)
# must bring the failure box, not convert as five hundred.
set -euo pipefail
locale=$2 point=$3 group=$4
# shellcheck source=tests/ui/start_program.sh
source "$(dirname "$0")/start_program.sh"
start_program LC_ALL="$locale" "$1"
# expect_clipboard TEXT: Ctrl+C, then the clipboard must read TEXT.
expect_clipboard() {
  xdotool key ctrl+c
  await_clipboard 10 "$1"
}
await_window "$first_window_wait" "$main_caption" "the main window"
main=$wid
# The client area's place as the X server has it (xdotool's own answer is off by the frame
# under a window manager), once the window has stopped moving.
place() { xwininfo -id "$main" | sed -n 's/.*Absolute upper-left \([XY]\): */\1=/p; s/.*Height: */HEIGHT=/p' | tr '\n' ' '; }
last=""
settled() { now=$(place); [ "$now" = "$last" ] || { last=$now; false; }; }
wait_for 10 settled || fail "the window kept moving: $now"
eval "$now"
menu=$((HEIGHT - 425))   # the client area is 425 pixels high, the menu bar above it
# click X Y: a click at a place of the client area, in pixels (twips / 15).
click() { click_at $((X + $1)) $((Y + menu + $2)); }

# One letter each: the first item starting with it (a slow machine could let a second
# letter come after the lists' type-ahead has timed out).
click 180 30; xdotool key L                       # listCategory: "Length"

# The empty result copies as an empty text, not as no text: what was there goes.
offer before
expect_clipboard ""
xclip -o -selection clipboard -t UTF8_STRING >/dev/null 2>&1 || fail "no text on the clipboard after copying the empty result"

click 180 150; xdotool key K                      # listFrom: "Kilometers"
click 520 150; xdotool key M                      # listTo: "Meters"
click 180 252; xdotool type 1; xdotool key KP_Decimal; xdotool type 5   # txtValue
xdotool key Return
expect_clipboard "1${group}500"

offer "2${point}5"
xdotool key ctrl+v Return                         # the whole value replaced
expect_clipboard "2${group}500"

offer "0${group}500"
xdotool key ctrl+v Return
await_window 10 "$message_caption" "the failure box"
wait_for 10 has_focus "$wid" || fail "the failure box did not get the keyboard"
xdotool key Return                                # OK: the box has the focus
await_gone 10 "$message_caption" "the failure box"
click 4 4          # no window manager gives the window back its focus: a click on a bare spot
wait_for 10 has_focus "$main" || fail "the window did not get the keyboard back"
xdotool type --delay 50 '3'                       # the value is selected: typing replaces it
xdotool key Return
expect_clipboard "3${group}000"

# Keys to the window go to it in the order pressed; only a menu, a window of its own,
# is waited for.
xdotool key alt+f                                 # the "From" list, at every press
xdotool key alt+f
press_f10                                         # the menus are one key away
xdotool key f                                     # the File menu
wait_for 10 menu_open "$app" || fail "F10, F opened no menu"
xdotool key x                                     # E&xit
await_end 10 "$app" "the program, after Exit,"
wait "$app" || fail "the program ended with status $?"
trap - EXIT
echo "PASS: the whole road in the real window"
