#!/usr/bin/env bash
# print_check.sh PROGRAM: run under with-xvfb.sh and with-openbox.sh, as root (it exits 77,
# skipped, elsewhere). PROGRAM (the program of a build or an installed one; orvex.exe:
# under Wine, in a fresh prefix), started beside the project's CUPS test printer in a German
# locale (decimal comma, "." groups), converts 1,5 kilometres to metres with the keypad's
# decimal key, and prints its list from the File menu, as a user would. The job must reach
# the test printer, made from the list's one line and titled as the list: on Linux the PDF
# that Qt sends CUPS, under Wine the PostScript of Wine's printer driver (Wine lists CUPS's
# printers as Windows printers). The windows preset's test orvex_print_wine, and the
# installed package's autopkgtest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/window.sh
source "$here/../lib/window.sh"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: the CUPS test printer needs root"; exit 77; }
program=$(realpath "$1")
work=$(mktemp -d)
cupsd=
# The program takes its locale from the environment; the CUPS tools keep theirs.
german=(env LC_ALL=de_DE.UTF-8)
wine=
if [[ $program == *.exe ]]; then
  wine=1
  # shellcheck source=tests/lib/wine.sh
  source "$here/../lib/wine.sh"
  wine_environment "$work/wine"
fi
cleanup() {
  [ -z "$wine" ] || wineserver -k 2> /dev/null || true
  [ -z "$cupsd" ] || bash "$here/../../scripts/cups-test-printer.sh" stop "$cupsd"
  rm -rf "$work"
}
trap cleanup EXIT
cupsd=$(bash "$here/../../scripts/cups-test-printer.sh" start "$work/cups") \
  || fail "the CUPS test printer did not start"
export CUPS_SERVER=$work/cups/cups.sock

if [ -n "$wine" ]; then
  "${german[@]}" wineboot --init > /dev/null 2>&1
  (cd "$(dirname "$program")" && exec "${german[@]}" wine "$(basename "$program")") &
else
  "${german[@]}" "$program" &
fi
app=$!
await_main_window "the main window"
open_about
close_about
convert_to_clipboard 1.500
# File opened from the keyboard (F10, Down), P for Print. The menu is a window of its own:
# under Wine one named orvex, natively one typed as a popup menu.
press_f10
xdotool key Down
if [ -n "$wine" ]; then
  await_window 30 '^orvex$' "the File menu"
  xdotool key p
  await_gone 30 '^orvex$' "the File menu"
else
  wait_for 30 menu_open "$app" || fail "waited 30 s for the File menu"
  xdotool key p
  wait_for 30 menu_closed "$app" || fail "waited 30 s for the File menu to close"
fi
jobs_done() { compgen -G "$work/cups/jobs/job-*" > /dev/null && [ -z "$(lpstat -o)" ]; }
wait_for 60 jobs_done || fail "waited 60 s for a print job to reach the test printer: $(lpstat -t 2>&1)"
mapfile -t jobs < <(compgen -G "$work/cups/jobs/job-*")
[ "${#jobs[@]}" -eq 1 ] || fail "${#jobs[@]} jobs reached the test printer, not 1"
if [ -n "$wine" ]; then
  head -c 11 "${jobs[0]}" | grep -q '^%!PS-Adobe' || fail "the job is not PostScript"
  title=$(sed -n 's/^%%Title: //p' "${jobs[0]}" | head -n1 | tr -d '\r')
  printed=$(/usr/bin/python3 "$here/../windows/ps_text.py" "${jobs[0]}")
else
  head -c 5 "${jobs[0]}" | grep -q '^%PDF-' || fail "the job is not PDF"
  title=$(pdfinfo "${jobs[0]}" | sed -n 's/^Title: *//p')
  printed=$(pdftotext -layout "${jobs[0]}" - | sed '/^[[:space:]]*$/d')
fi
[ "$title" = "Orvex conversion list" ] || fail "the job is titled '$title'"
printed=$(tr -s ' ' <<< "$printed" | sed 's/^ //; s/ $//')
[ "$printed" = "1,5 Kilometers = 1.500 Meters" ] || fail "the job reads '$printed'"
echo "== printed to the test printer: $printed"
xdotool windowactivate --sync "$main" 2> /dev/null || true
xdotool key alt+F4
await_end 30 "$app" "the program, after Alt+F4,"
