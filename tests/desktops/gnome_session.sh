#!/usr/bin/env bash
# gnome_session.sh PROGRAM OUT: GNOME Shell headless on Wayland, as GNOME's default session
# runs, with PROGRAM started there as a user starts it; run in a session bus of its own
# (real_desktops.sh). Checks that the window has the keyboard at start, converts by access
# keys and Enter, puts the result on the clipboard with Ctrl+C, is drawn by the shell (an X11
# client) where Qt has no GNOME-style decorations, turns dark with GNOME's dark preference
# and back, and starts GNOME Calculator. Screenshots go to OUT.
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=scripts/lib/common.sh
source "$here/../../scripts/lib/common.sh"
# shellcheck source=tests/desktops/checks.sh
source "$here/checks.sh"
program=$1 out=$2
export LP_NUM_THREADS=1 WAYLAND_DISPLAY=orvex-gnome
cd /tmp

gsettings set org.gnome.desktop.interface color-scheme default
# A key held down by a slow machine between press and release must not repeat.
gsettings set org.gnome.desktop.peripherals.keyboard repeat false
gnome-shell --headless --wayland --virtual-monitor 1280x800 --wayland-display "$WAYLAND_DISPLAY" \
  > shell.log 2>&1 &
shell=$!
# The virtual keyboard comes from mutter's remote desktop, once the shell offers it.
wait_for 120 has_owner org.gnome.Mutter.RemoteDesktop \
  || { cat shell.log >&2; fail "GNOME Shell did not start"; }
start_input python3 "$here/mutter_input.py"
# X11 clients reach mutter's Xwayland with the key on its command line.
xwayland_up() { pgrep -x Xwayland > /dev/null; }
wait_for 30 xwayland_up || fail "GNOME Shell started no Xwayland"
export DISPLAY=:0
XAUTHORITY=$(pgrep -ax Xwayland | sed -nE 's/.* -auth ([^ ]+).*/\1/p')
export XAUTHORITY
# The displays, for the programs the bus starts, as GNOME's session manager hands them on:
# the desktop portal's GTK back-end opens one.
dbus-update-activation-environment DISPLAY XAUTHORITY WAYLAND_DISPLAY

# The shell starts in its overview, where a user types the program's name and Enter: the
# shell then starts it from its desktop entry and lets its window have the keyboard. A
# program not installed is started as from a terminal.
if [ "$program" = /usr/bin/orvex ] && [ -e /usr/share/applications/app.orvex.Orvex.desktop ]; then
  press t:orvex
  press k:return
else
  press k:esc
  "$program" > program.log 2>&1 &
fi
# Its class: the program's name on X11, its desktop entry's name (Qt's app id) on Wayland.
window() { python3 "$here/shell_window.py" orvex app.orvex.Orvex; }
window_shown() { window | grep -q .; }
wait_for 30 window_shown || {
  cat program.log >&2 2> /dev/null
  gnome-screenshot -f "$out/gnome-no-window.png" 2> /dev/null
  fail "no window of the program in the shell (the screen: gnome-no-window.png)"
}
has_focus() { window | grep -q 'has-focus=True'; }
wait_for 10 has_focus || fail "the window has not the keyboard at start: $(window)"
echo "== the window has the keyboard at start: $(window)"

# Qt 6.8 and later draw GNOME-style decorations themselves on Wayland; an older Qt runs
# through XWayland, where mutter draws them.
plugins=$(dpkg -L qt6-wayland 2> /dev/null | grep -c 'wayland-decoration-client/libadwaita.so' || true)
expected=$([ "$plugins" -gt 0 ] && echo 0 || echo 1)
window | grep -q "client-type=$expected" \
  || fail "expected client type $expected (0 Wayland, 1 X11): $(window)"
echo "== title bar: client type $expected ($([ "$expected" = 1 ] && echo "X11, drawn by mutter" || echo "Wayland, Qt's GNOME-style decorations"))"

converts_and_copies

screenshot() { gnome-screenshot -f "$1" 2> /dev/null; }
shows gnome-light light || fail "the window's middle is not light at start: brightness $seen"
light=$seen
gsettings set org.gnome.desktop.interface color-scheme prefer-dark
wait_for 30 shows gnome-dark dark || fail "the window did not turn dark with GNOME's dark preference: brightness $seen"
dark=$seen
gsettings set org.gnome.desktop.interface color-scheme default
wait_for 30 shows gnome-light-again light || fail "the window did not turn light again: brightness $seen"
echo "== brightness of the window's middle: $light, with GNOME's dark preference $dark, without it again $seen"

starts_calculator gnome-calculator
kill "$shell" 2> /dev/null || true
