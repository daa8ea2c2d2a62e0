#!/usr/bin/env bash
# a11y_window.sh ORVEX: run under with-xvfb.sh. Starts a private session bus, on which the
# accessibility bus comes up on demand, and there runs a11y_window.py against the program.
# Exits 77 (skipped) where the accessibility stack is not installed.
set -euo pipefail
python=/usr/bin/python3   # Debian's own: the AT-SPI bindings are installed for it
skip() { echo "SKIP: $*"; exit 77; }
command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi-bus-launcher (package at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || skip "no pyatspi (package python3-pyatspi)"
exec dbus-run-session -- "$python" -W ignore::DeprecationWarning "$(dirname "$0")/a11y_window.py" "$1"
