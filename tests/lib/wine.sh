# shellcheck shell=bash
# The environment of every Wine run of the project's: the tests under CTest (through
# tests/lib/wine-run, the windows preset's emulator), scripts/windows and the checks of
# tests/windows; and what those checks ask of the Windows files themselves (with
# scripts/lib/common.sh's fail).

# wine_environment PREFIX: exports it for Wine: PREFIX as its prefix (made on first use), no
# debug output, and neither Mono nor Gecko, whose installers would otherwise be offered to
# every new prefix (mscoree and mshtml left out).
wine_environment() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# signature_verifies FILE CERTIFICATE: the Authenticode signature of that Windows program or
# library verifies against CERTIFICATE (osslsigncode); else fails with osslsigncode's words.
signature_verifies() {
  local output
  output=$(osslsigncode verify -CAfile "$2" -in "$1" 2>&1) \
    || fail "the signature of $(basename "$1") does not verify: $output"
}
