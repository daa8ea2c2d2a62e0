#!/usr/bin/env bash
# portable_check.sh ZIP [CERTIFICATE]: run under with-xvfb.sh and with-openbox.sh (tests/ui).
# The portable zip unpacked into a folder nobody may write to, in a fresh Wine prefix where
# nothing was installed: its orvex.exe starts from there and converts 1.5 kilometres to
# metres from the keyboard, the result read back from the clipboard; afterwards the folder
# is as unpacked and no file of Orvex's is anywhere in the prefix. With CERTIFICATE, the
# program and its module in the zip carry signatures that verify against it.
#
# As root (whom no file mode stops) the folder is mounted read-only in a mount namespace of
# this script's own, with Wine's server inside it: Wine's server opens files for programs.
# In a chroot whose root is no mount point (CI's roots) "/" cannot be made private; there
# the mounts keep the propagation they have (private in CI's own namespace), and the
# unmount at the end undoes the bind wherever it went.
set -euo pipefail
if [ "$(id -u)" = 0 ] && [ -z "${ORVEX_PORTABLE_NAMESPACE:-}" ]; then
  propagation=private
  unshare -m --propagation private true 2> /dev/null || propagation=unchanged
  exec unshare -m --propagation "$propagation" env ORVEX_PORTABLE_NAMESPACE=1 bash "$0" "$@"
fi
# shellcheck source=tests/lib/window.sh
source "$(dirname "$0")/../lib/window.sh"
# shellcheck source=tests/lib/wine.sh
source "$(dirname "$0")/../lib/wine.sh"
zip=$(realpath "$1")
certificate=${2:+$(realpath "$2")}
work=$(mktemp -d)
folder=$work/$(basename "$zip" .zip)
cleanup() {
  wineserver -k 2> /dev/null || true
  if [ -n "${ORVEX_PORTABLE_NAMESPACE:-}" ]; then
    umount "$folder" 2> /dev/null || true
  else
    chmod -R u+w "$work" 2> /dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

unzip -q "$zip" -d "$work"
[ -f "$folder/orvex.exe" ] || fail "$(basename "$zip") holds no $(basename "$folder")/orvex.exe"
if [ -n "$certificate" ]; then
  for file in orvex.exe printing.dll; do
    signature_verifies "$folder/$file" "$certificate"
  done
  echo "== the zip's orvex.exe and printing.dll are signed; the signatures verify"
fi
if [ -n "${ORVEX_PORTABLE_NAMESPACE:-}" ]; then
  mount --bind "$folder" "$folder"
  mount -o remount,bind,ro "$folder"
else
  chmod -R a-w "$folder"
fi
! touch "$folder/probe" 2> /dev/null || fail "the folder could be written to"
listing() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)
echo "== unpacked: $(echo "$before" | wc -l) entries, read-only"

wine_environment "$work/wine"
export LANG=en_US.UTF-8
wineboot --init > /dev/null 2>&1
touch "$work/started"
(cd "$folder" && exec wine orvex.exe) &
app=$!
await_main_window "the portable program's window"
open_about
close_about
convert_to_clipboard 1,500
echo "== from the read-only folder, 1.5 Kilometers to Meters: the clipboard reads $(clipboard)"
xdotool key alt+F4
await_end 30 "$app" "the program, after Alt+F4,"

[ "$(listing)" = "$before" ] || fail "the folder changed: $(diff <(echo "$before") <(listing) || true)"
left=$(find "$WINEPREFIX" -newer "$work/started" -iname '*orvex*' -print)
[ -z "$left" ] || fail "the portable program left files behind: $left"
echo "== the folder is as unpacked, and no file of Orvex's is left in the prefix"
