#!/usr/bin/env bash
# kde_session.sh PROGRAM OUT: KDE's KWin headless on Wayland, as Plasma's default session
# runs it, with PROGRAM started there as a user starts it; run in a session bus of its own
# (real_desktops.sh). Checks that the window has the keyboard at start, converts by access
# keys and Enter, puts the result on the clipboard with Ctrl+C, opens in KDE's dark colour
# scheme and follows a change of scheme to light and back while it runs, and starts KCalc
# although GNOME Calculator is installed too. Screenshots go to OUT.
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=scripts/lib/common.sh
source "$here/../../scripts/lib/common.sh"
# shellcheck source=tests/desktops/checks.sh
source "$here/checks.sh"
program=$1 out=$2
export LP_NUM_THREADS=1 WAYLAND_DISPLAY=orvex-kde KDE_FULL_SESSION=true \
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
cd /tmp

# Debian's kwin_wayland carries a file capability, which a root without it may not run; a
# copy has none, and needs none here.
cp /usr/bin/kwin_wayland .
KDE_SESSION_VERSION=$(./kwin_wayland --version | sed -nE 's/^kwin ([0-9]+)\..*/\1/p')
export KDE_SESSION_VERSION
# KDE's dark scheme, as Plasma's colour settings leave it in kdeglobals.
scheme() { cp "/usr/share/color-schemes/$1.colors" "$HOME/.config/kdeglobals"; }
mkdir -p "$HOME/.config"
scheme BreezeDark
./kwin_wayland --virtual --xwayland --width 1280 --height 800 --socket "$WAYLAND_DISPLAY" \
  > kwin.log 2>&1 &
kwin=$!
wait_for 120 has_owner org.kde.KWin || { cat kwin.log >&2; fail "KWin did not start"; }
# KWin 6 starts Xwayland once an X11 client comes to its socket.
x11_socket() { [ -S /tmp/.X11-unix/X0 ]; }
wait_for 30 x11_socket || fail "KWin offers no X11 display"
export DISPLAY=:0

# The keyboard: KWin's fake input protocol, built here from the protocol's description.
protocol=/usr/share/plasma-wayland-protocols/fake-input.xml
wayland-scanner client-header "$protocol" fake-input-client-protocol.h
wayland-scanner private-code "$protocol" fake-input-protocol.c
cc -O2 -Wall -Wextra -Werror -I. -o kwin_input "$here/kwin_input.c" fake-input-protocol.c \
  -lwayland-client
start_input ./kwin_input

# active: the window that has the keyboard, as KWin's own script sees it: "CLASS CAPTION".
# A script's print goes to KWin's log, under a name of its own for each asking (the time: a
# counter would not outlive the subshell of a $(...)).
active() {
  local name=orvex-probe-${EPOCHREALTIME//[!0-9]/} id
  # Plasma 6 names it activeWindow, Plasma 5 activeClient.
  cat > "$name.js" << SCRIPT
var window = workspace.activeWindow || workspace.activeClient;
print("$name", window ? window.resourceClass + " " + window.caption : "none");
SCRIPT
  id=$(kwin_scripting loadScript "string:$PWD/$name.js" "string:$name" | sed -n 's/.*int32 //p')
  # Plasma 6 puts a script at /Scripting/ScriptN, Plasma 5 at /N.
  dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
    org.kde.kwin.Script.run > /dev/null 2>&1 \
    || dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run \
      > /dev/null
  wait_for 10 printed "$name" || fail "KWin ran no script"
  kwin_scripting unloadScript "string:$name" > /dev/null
  sed -n "s/^js: $name //p" kwin.log
}
printed() { grep -q "^js: $1 " kwin.log; }
# has_object PATH: KWin offers an object at PATH on the session bus.
has_object() {
  dbus-send --session --print-reply --dest=org.kde.KWin "$1" \
    org.freedesktop.DBus.Introspectable.Introspect 2> /dev/null | grep -q '<interface'
}
kwin_scripting() {
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting "org.kde.kwin.Scripting.$1" \
    "${@:2}"
}

"$program" > program.log 2>&1 &
program_pid=$!
has_focus() { active | grep -q '^app.orvex.Orvex '; }
wait_for 30 has_focus || { cat program.log >&2; fail "the window has not the keyboard at start: $(active)"; }
echo "== the window has the keyboard at start: $(active)"

converts_and_copies

screenshot() { spectacle --background --nonotify --fullscreen --output "$1" 2> /dev/null; }
# announce SCHEME: SCHEME in kdeglobals, then Plasma's notice of a new palette, as its colour
# settings send it (without Plasma's workspace, which would bring some 250 packages more).
announce() {
  scheme "$1"
  dbus-send --session --type=signal /KGlobalSettings org.kde.KGlobalSettings.notifyChange \
    int32:0 int32:0
}
# KWin takes screenshots in an effect that needs OpenGL from Plasma 6 on; headless without a
# GPU it composites with QPainter, and offers none.
if has_object /org/kde/KWin/ScreenShot2 || has_object /Screenshot; then
  shows kde-dark dark || fail "the window's middle is not dark at start: brightness $seen"
  dark=$seen
  announce BreezeLight
  wait_for 30 shows kde-light light || fail "the window did not turn light with KDE's light scheme: brightness $seen"
  light=$seen
  announce BreezeDark
  wait_for 30 shows kde-dark-again dark || fail "the window did not turn dark again: brightness $seen"
  echo "== brightness of the window's middle: $dark with KDE's dark scheme, $light with its light one, $seen with the dark one again"
else
  echo "== colours not measured: this KWin offers no screenshots without OpenGL"
fi

starts_calculator kcalc
kill "$program_pid" "$kwin" 2> /dev/null || true
