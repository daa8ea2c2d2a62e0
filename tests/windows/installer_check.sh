#!/usr/bin/env bash
# installer_check.sh INSTALLER: run under with-xvfb.sh and with-openbox.sh (tests/ui). In a fresh
# Wine prefix, as a Windows user would:
# - the installer run silently (/S) puts orvex.exe into Program Files\Orvex with the
#   uninstaller beside it, a Start-menu entry, and an entry in the registry's Uninstall list;
# - the installed program's window maps with the program's caption, converts 1.5 kilometres
#   to metres from the keyboard, and Ctrl+C puts the result on the clipboard, which Wine
#   hands to X's; its About box has no task-bar button of its own;
# - the uninstaller run silently (/S) leaves none of it: no file, no Start-menu entry, no
#   registry key.
set -euo pipefail
# shellcheck source=tests/lib/window.sh
source "$(dirname "$0")/../lib/window.sh"
# shellcheck source=tests/lib/wine.sh
source "$(dirname "$0")/../lib/wine.sh"
installer=$(realpath "$1")
work=$(mktemp -d)
wine_environment "$work/wine"
export LANG=en_US.UTF-8
cleanup() {
  wineserver -k 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wineboot --init > /dev/null 2>&1
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Orvex"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvex"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvex'

wine "$installer" /S
[ -f "$folder/orvex.exe" ] || fail "no orvex.exe in Program Files\\Orvex"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller beside orvex.exe"
[ -f "$menu/Orvex.lnk" ] || fail "no Start-menu entry Orvex"
wine reg query "$key" /v DisplayName 2> /dev/null | grep -q 'Orvex' || fail "no $key in the registry"
echo "== installed: $(cd "$folder" && find . -type f | wc -l) files in Program Files\\Orvex, the Start-menu entry, $key"

(cd "$folder" && exec wine orvex.exe) &
app=$!
await_window 60 "$main_caption" "the installed program's window"
main=$wid
echo "== its window maps: $main"
xdotool windowactivate --sync "$main" 2> /dev/null || xdotool windowfocus --sync "$main"
# The About box first (it shows that keys arrive). It is owned by the main window, so
# Windows gives it no task-bar button; Wine tells X's window manager so.
open_about
xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
  || fail "the About box has a task-bar button of its own: $(xprop -id "$wid" _NET_WM_STATE)"
echo "== the About box opens, with no task-bar button of its own"
close_about
convert_to_clipboard 1,500
echo "== 1.5 Kilometers to Meters: the clipboard reads $(clipboard)"
xdotool key alt+F4
await_end 30 "$app" "the program, after Alt+F4,"

wine "$folder/Uninstall.exe" /S
# The uninstaller runs on from a copy of itself, so its work is awaited, step by step.
absent() { [ ! -e "$1" ]; }
no_key() { ! wine reg query "$1" > /dev/null 2>&1; }
wait_for 30 absent "$folder" || fail "waited 30 s for the uninstaller to remove Program Files\\Orvex"
wait_for 30 absent "$menu" || fail "waited 30 s for the uninstaller to remove the Start-menu entry"
wait_for 30 no_key "$key" || fail "waited 30 s for the uninstaller to remove $key"
wait_for 30 no_key 'HKLM\Software\The Orvex developers' || fail "waited 30 s for the uninstaller to remove HKLM\\Software\\The Orvex developers"
echo "== uninstalled: no file, Start-menu entry or registry key is left"
