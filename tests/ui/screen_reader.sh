#!/usr/bin/env bash
# screen_reader.sh ORVEX: run under with-xvfb.sh and with-openbox.sh. Gives Orca a fresh home
# and runtime folder in ./screen-reader (kept after the run: speech.log holds what was said),
# then runs screen_reader.py inside a private session bus.
# Exits 77 (skipped) where the screen reader or the accessibility stack is not installed.
set -euo pipefail
python=/usr/bin/python3   # Debian's own: Orca and the AT-SPI bindings are installed for it
skip() { echo "SKIP: $*"; exit 77; }
command -v orca >/dev/null || skip "no orca (package orca)"
command -v speech-dispatcher >/dev/null || skip "no speech-dispatcher (package speech-dispatcher)"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi-bus-launcher (package at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || skip "no pyatspi (package python3-pyatspi)"
# Orca runs once a user: a second one would not start, and replacing it would take the
# screen reader away from whoever is using it.
running() { # running NAME: a live process of this user's is named NAME
  local proc state
  for proc in /proc/[0-9]*; do
    if [ ! -O "$proc/comm" ] || [ "$(cat "$proc/comm" 2>/dev/null)" != "$1" ]; then
      continue
    fi
    read -r _ _ state _ <"$proc/stat" 2>/dev/null && [ "$state" != Z ] && return 0
  done
  return 1
}
running orca && skip "Orca already runs for this user; the test leaves it alone"

work=$PWD/screen-reader
rm -rf "$work"
mkdir -p "$work/home" && mkdir -m 700 "$work/run"
# Orca starts with its default settings from an empty home; the accessibility bus socket goes
# to this runtime folder, which must be set before the session bus starts.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
here=$(cd "$(dirname "$0")" && pwd)
exec dbus-run-session -- "$python" -B -W ignore::DeprecationWarning "$here/screen_reader.py" "$1" "$work"
