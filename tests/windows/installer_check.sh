#!/usr/bin/env bash
# installer_check.sh INSTALLER OLD_INSTALLER [CERTIFICATE]: run under with-xvfb.sh and
# with-openbox.sh (tests/ui). In a fresh Wine prefix, as a Windows user would:
# - OLD_INSTALLER (the same sources with a lower version and one file more) run silently
#   installs per user, with no administrator rights asked: into the user's programs folder,
#   a Start-menu entry and an Apps entry of the current user's, nothing in Program Files or
#   under the machine's keys. Its Orvex is started and left running.
# - INSTALLER run silently over it closes the running Orvex, saying so, and replaces it in
#   place: one Apps entry, of the new version; the file only the old one had is gone.
# - The installed program's window converts 1.5 kilometres to metres from the keyboard, and
#   Ctrl+C puts the result on the clipboard, which Wine hands to X's; its About box has no
#   task-bar button of its own.
# - /AllUsers installs per machine, into Program Files, beside the user's installation; each
#   scope's uninstaller removes its own installation alone. Run again without a flag, the
#   installer keeps the scope of what is installed.
# - With CERTIFICATE: the installer, the installed program, its module and the uninstaller
#   carry Authenticode signatures that verify against it.
set -euo pipefail
# shellcheck source=tests/lib/window.sh
source "$(dirname "$0")/../lib/window.sh"
# shellcheck source=tests/lib/wine.sh
source "$(dirname "$0")/../lib/wine.sh"
installer=$(realpath "$1")
old_installer=$(realpath "$2")
certificate=${3:+$(realpath "$3")}
version=$(basename "$installer" | sed -E 's/^orvex-(.*)-win64\.exe$/\1/')
old_version=$(basename "$old_installer" | sed -E 's/^orvex-(.*)-win64\.exe$/\1/')
work=$(mktemp -d)
wine_environment "$work/wine"
export LANG=en_US.UTF-8
cleanup() {
  wineserver -k 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wineboot --init > /dev/null 2>&1

# windows_folder NAME: the Unix path of the Windows folder %NAME%.
windows_folder() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvex'
# Where each scope installs: its folder, its Start-menu entry, its Apps entry.
declare -A folder menu key
folder[user]="$(windows_folder LOCALAPPDATA)/Programs/Orvex"
menu[user]="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Orvex.lnk"
key[user]="HKCU\\$uninstall"
folder[machine]="$WINEPREFIX/drive_c/Program Files/Orvex"
menu[machine]="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvex.lnk"
key[machine]="HKLM\\$uninstall"

# value KEY NAME: the data of the registry value, empty where there is none.
value() {
  { wine reg query "$1" /v "$2" 2> /dev/null || true; } | tr -d '\r' \
    | awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}
absent() { [ ! -e "$1" ]; }
no_key() { ! wine reg query "$1" > /dev/null 2>&1; }

# setup INSTALLER ARGUMENTS...: run and waited for; fails unless it ends with 0. What it
# said on standard error is in $work/setup.err.
setup() {
  local status=0
  wine "$@" 2> "$work/setup.err" || status=$?
  [ "$status" -eq 0 ] || fail "$(basename "$1") $* ended with $status: $(cat "$work/setup.err")"
}

# installed SCOPE VERSION: Orvex VERSION is installed for SCOPE (user or machine): its
# program, its uninstaller, its Start-menu entry and its Apps entry naming that version and
# folder.
installed() {
  local scope=$1
  [ -f "${folder[$scope]}/orvex.exe" ] || fail "per $scope: no orvex.exe in ${folder[$scope]}"
  [ -f "${folder[$scope]}/Uninstall.exe" ] || fail "per $scope: no uninstaller beside orvex.exe"
  [ -f "${menu[$scope]}" ] || fail "per $scope: no Start-menu entry ${menu[$scope]}"
  [ "$(value "${key[$scope]}" DisplayVersion)" = "$2" ] \
    || fail "per $scope: the Apps entry ${key[$scope]} names version '$(value "${key[$scope]}" DisplayVersion)', not $2"
  [ "$(value "${key[$scope]}" InstallLocation)" = "$(winepath -w "${folder[$scope]}")" ] \
    || fail "per $scope: the Apps entry names the folder '$(value "${key[$scope]}" InstallLocation)'"
}
# not_installed SCOPE: nothing of Orvex is where SCOPE installs.
not_installed() {
  local scope=$1
  absent "${folder[$scope]}" || fail "per $scope: ${folder[$scope]} is there"
  absent "${menu[$scope]}" || fail "per $scope: the Start-menu entry ${menu[$scope]} is there"
  no_key "${key[$scope]}" || fail "per $scope: the Apps entry ${key[$scope]} is there"
}
# uninstalled SCOPE: that scope's uninstaller run silently, and its work awaited (it runs on
# from a copy of itself).
uninstalled() {
  local scope=$1
  wine "${folder[$scope]}/Uninstall.exe" /S
  wait_for 30 absent "${folder[$scope]}" || fail "per $scope: waited 30 s for the uninstaller to remove ${folder[$scope]}"
  wait_for 30 absent "${menu[$scope]}" || fail "per $scope: waited 30 s for the uninstaller to remove ${menu[$scope]}"
  wait_for 30 no_key "${key[$scope]}" || fail "per $scope: waited 30 s for the uninstaller to remove ${key[$scope]}"
}
# start_orvex FOLDER: its orvex.exe started, its window awaited and given the keyboard (its
# id in $main, the process in $app).
start_orvex() {
  (cd "$1" && exec wine orvex.exe) &
  app=$!
  await_main_window "the window of $1/orvex.exe"
}

setup "$old_installer" /S
installed user "$old_version"
not_installed machine
[ -f "${folder[user]}/retired-$old_version.txt" ] || fail "the old installer did not install its own file"
echo "== $old_version installed per user: $(cd "${folder[user]}" && find . -type f | wc -l) files, the Start-menu entry, ${key[user]}; nothing per machine"

start_orvex "${folder[user]}"
setup "$installer" /S
grep -q "closing Orvex" "$work/setup.err" \
  || fail "the installer did not say that it closed the running Orvex: $(cat "$work/setup.err")"
await_end 30 "$app" "the running $old_version, which the installer closed,"
installed user "$version"
not_installed machine
absent "${folder[user]}/retired-$old_version.txt" || fail "the upgrade left the file only $old_version had"
echo "== $version over the running $old_version: it was closed ('$(tr -d '\r' < "$work/setup.err")'); one Apps entry, of $version; the retired file is gone"
if [ -n "$certificate" ]; then
  for file in "$installer" "${folder[user]}/orvex.exe" "${folder[user]}/printing.dll" "${folder[user]}/Uninstall.exe"; do
    signature_verifies "$file" "$certificate"
  done
  echo "== signatures verify: the installer, orvex.exe, printing.dll, Uninstall.exe"
fi

start_orvex "${folder[user]}"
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

setup "$installer" /S /AllUsers
installed machine "$version"
installed user "$version"
echo "== /AllUsers: installed per machine too, into Program Files, with ${key[machine]}"
uninstalled user
installed machine "$version"
echo "== the user's uninstaller removed the user's installation alone"
setup "$installer" /S
installed machine "$version"
not_installed user
echo "== run again without a flag, it stays per machine"
uninstalled machine
not_installed user
echo "== uninstalled: no file, Start-menu entry or Apps entry is left in either scope"
