#!/usr/bin/env bash
# print_check.sh BINDIR: run under with-xvfb.sh and with-openbox.sh (tests/ui), as root (it
# exits 77, skipped, elsewhere); the windows preset's test orvex_print_wine. The
# program in BINDIR, started under Wine in a fresh prefix beside the project's CUPS test
# printer, in a German locale (decimal comma, "." groups), converts 1,5 kilometres to metres
# with the keypad's decimal key, and prints its list from the File menu, as a user would.
# Wine lists CUPS's printers as Windows printers and sends them the PostScript of its printer
# driver: the job must reach the test printer, made from the list's one line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/window.sh
source "$here/../lib/window.sh"
# shellcheck source=tests/lib/wine.sh
source "$here/../lib/wine.sh"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: the CUPS test printer needs root"; exit 77; }
bindir=$(realpath "$1")
work=$(mktemp -d)
cupsd=
wine_environment "$work/wine"
# Wine takes the Windows user's locale from the Unix one; the CUPS tools keep theirs.
german=(env LC_ALL=de_DE.UTF-8)
cleanup() {
  wineserver -k 2> /dev/null || true
  [ -z "$cupsd" ] || bash "$here/../../scripts/cups-test-printer.sh" stop "$cupsd"
  rm -rf "$work"
}
trap cleanup EXIT
cupsd=$(bash "$here/../../scripts/cups-test-printer.sh" start "$work/cups") \
  || fail "the CUPS test printer did not start"
export CUPS_SERVER=$work/cups/cups.sock
"${german[@]}" wineboot --init > /dev/null 2>&1

(cd "$bindir" && exec "${german[@]}" wine orvex.exe) &
app=$!
await_window 60 "$main_caption" "the main window"
main=$wid
xdotool windowactivate --sync "$main" 2> /dev/null || xdotool windowfocus --sync "$main"
open_about
close_about
convert_to_clipboard 1.500
# File opened from the keyboard (F10, Down): its menu is a window of its own, named orvex.
xdotool key F10 Down
await_window 30 '^orvex$' "the File menu"
xdotool key p
await_gone 30 '^orvex$' "the File menu"
jobs_done() { compgen -G "$work/cups/jobs/job-*" > /dev/null && [ -z "$(lpstat -o)" ]; }
wait_for 60 jobs_done || fail "waited 60 s for a print job to reach the test printer: $(lpstat -t 2>&1)"
mapfile -t jobs < <(compgen -G "$work/cups/jobs/job-*")
[ "${#jobs[@]}" -eq 1 ] || fail "${#jobs[@]} jobs reached the test printer, not 1"
head -c 11 "${jobs[0]}" | grep -q '^%!PS-Adobe' || fail "the job is not PostScript"
grep -aq '^%%Title: Orvex conversion list' "${jobs[0]}" || fail "the job is not titled Orvex conversion list"
printed=$(/usr/bin/python3 "$here/ps_text.py" "${jobs[0]}" | tr -s ' ')
[ "$printed" = "1,5 Kilometers = 1.500 Meters" ] || fail "the job reads '$printed'"
echo "== printed through Wine to the test printer: $printed"
xdotool windowactivate --sync "$main" 2> /dev/null || true
xdotool key alt+F4
await_end 30 "$app" "the program, after Alt+F4,"
