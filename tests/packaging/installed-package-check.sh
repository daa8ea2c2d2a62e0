#!/usr/bin/env bash
# installed-package-check.sh PACKAGE.deb: run as root on a fresh minimal Debian 12 or 13 (see
# scripts/ci-clean-root.sh). Installs the package with apt-get, which fetches its
# dependencies (and nothing they merely recommend), then proves that it works and goes
# away cleanly:
# - no library is missing for any program or module it installs, or Qt's platform plugins;
# - the program starts headless (offscreen), and on an X server until its window is mapped;
# - with qt6-wayland and a headless Weston added, its window is mapped and painted natively
#   on Wayland (wayland_window.sh, beside this script);
# - `apt-get purge orvex` leaves none of the files the package had installed.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <package.deb>" >&2; exit 2; }
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
apt_install() { apt-get install -y -q --no-install-recommends "$@" | grep -E "newly installed|^Need to get" || true; }

apt-get -qq update
apt_install "$deb"
dpkg-query -W -f='${Status}' orvex | grep -q "install ok installed" || fail "orvex is not installed"
echo "== installed $(dpkg-query -W -f='${Package} ${Version}' orvex)"
dpkg -L orvex > "$work/files"

# Every ELF file of the package (the program and any module it loads), and the platform plugins.
elves=()
while read -r path; do
  [ -f "$path" ] && [ "$(head -c 4 "$path" | od -An -c | tr -d ' ')" = '177ELF' ] && elves+=("$path")
done < "$work/files"
[ ${#elves[@]} -gt 0 ] || fail "the package installs no program"
missing=$(ldd "${elves[@]}" /usr/lib/*/qt6/plugins/platforms/*.so | grep "not found" || true)
[ -z "$missing" ] || fail "missing libraries: $missing"
echo "== no library missing for ${elves[*]} or Qt's platform plugins"

# Headless: still running after three seconds (timeout's 124) means it started and did not fail.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 orvex > "$work/offscreen.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/offscreen.log" >&2; fail "orvex ended with status $status offscreen"; }
echo "== orvex runs headless"

# On an X server (with-xvfb.sh, beside this script) until the program's window is mapped.
window_maps() {
  QT_QPA_PLATFORM=xcb orvex 2> "$work/xcb.log" &
  local app=$! window mapped=
  for _ in $(seq 100); do
    window=$(xwininfo -root -tree | grep '"Orvex' || true)
    if [ -n "$window" ] && xwininfo -id "$(awk '{print $1; exit}' <<< "$window")" \
         | grep -q "Map State: IsViewable"; then
      mapped=$window
      break
    fi
    kill -0 "$app" 2> /dev/null || break
    sleep 0.2
  done
  kill "$app" 2> /dev/null || true
  wait "$app" 2> /dev/null || true
  [ -n "$mapped" ] || { cat "$work/xcb.log" >&2; return 1; }
  echo "$mapped"
}
export -f window_maps
export work
apt_install xvfb xauth x11-utils
bash "$here/with-xvfb.sh" bash -c window_maps || fail "orvex's window did not appear on Xvfb"
echo "== orvex's window is mapped on Xvfb"

apt_install qt6-wayland weston
bash "$here/wayland_window.sh" /usr/bin/orvex
echo "== orvex runs natively on Wayland"

apt-get purge -y -q orvex > "$work/purge.log" || { cat "$work/purge.log" >&2; fail "apt-get purge orvex failed"; }
status=$(dpkg-query -W -f='${Status}' orvex 2> /dev/null || true)
case $status in "" | *not-installed) ;; *) fail "after the purge, dpkg still has orvex as: $status" ;; esac
# No file of the package may stay. A folder may, where another package has it or it still
# holds something that is not the package's (a theme's cache, another program's entry).
left=()
while read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    if [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" > /dev/null 2>&1; then left+=("$path/"); fi
  elif [ -e "$path" ] || [ -L "$path" ]; then
    left+=("$path")
  fi
done < "$work/files"
[ ${#left[@]} -eq 0 ] || fail "after apt-get purge orvex these remain: ${left[*]}"
echo "== apt-get purge orvex: none of its $(wc -l < "$work/files") paths are left"
