# shellcheck shell=bash
# The environment of every Wine run of the project's: the tests under CTest (through
# tests/lib/wine-run, the windows preset's emulator), scripts/windows and the checks of
# tests/windows.

# wine_environment PREFIX: exports it for Wine: PREFIX as its prefix (made on first use), no
# debug output, and neither Mono nor Gecko, whose installers would otherwise be offered to
# every new prefix (mscoree and mshtml left out).
wine_environment() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}
