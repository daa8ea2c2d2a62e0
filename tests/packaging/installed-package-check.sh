#!/usr/bin/env bash
# installed-package-check.sh [--emulator PROGRAM] [--headless] PACKAGE.deb: run as root in a
# fresh minimal Debian 12 or 13 root (see scripts/ci-clean-root.sh), from a copy of the tree
# that holds this script, scripts/lib/ and tests/ui/'s display scripts in their places.
# Installs the package with apt-get, which fetches its dependencies (and nothing they merely
# recommend), then proves that it works and goes away cleanly:
# - no library is missing for any program or module it installs, or Qt's platform plugins;
# - the program starts headless (offscreen) and keeps running;
# - on an X server its window is mapped; with qt6-wayland and a headless Weston added, its
#   window is mapped and painted natively on Wayland (tests/ui/wayland_window.sh);
# - `apt-get purge orvex` leaves none of the files the package had installed.
#
# --emulator PROGRAM: the package is another processor's, whose programs PROGRAM runs (for
# arm64, qemu-aarch64-static, installed already). The package's architecture is enabled,
# its libraries are resolved by that architecture's own dynamic loader, and the program runs
# under PROGRAM.
# --headless: the X11 and Wayland steps are left out: for another processor's package, whose
# program they would start as the machine's own (nothing is registered with binfmt_misc), and
# in CI, where the package's autopkgtest drives its window on both after this check.
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=scripts/lib/common.sh
source "$here/../../scripts/lib/common.sh"
ui=$here/../ui
emulate=() headless=
while [ $# -gt 1 ]; do
  case $1 in
    --emulator) emulate=("$2"); shift 2 ;;
    --headless) headless=1; shift ;;
    *) break ;;
  esac
done
[ $# -eq 1 ] || { echo "usage: $0 [--emulator PROGRAM] [--headless] <package.deb>" >&2; exit 2; }
deb=$(realpath "$1")
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

arch=$(dpkg-deb -f "$deb" Architecture)
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
  [ ${#emulate[@]} -eq 1 ] || fail "an $arch package needs --emulator to run its programs"
  command -v "${emulate[0]}" > /dev/null || fail "no emulator ${emulate[0]}"
  add_architecture "$arch"
fi
apt_install "$deb"
[ "$(dpkg-query -W -f='${Status} ${Architecture}' orvex)" = "install ok installed $arch" ] \
  || fail "orvex:$arch is not installed"
echo "== installed $(dpkg-query -W -f='${Package} ${Version} ${Architecture}' orvex)"
dpkg -L orvex > "$work/files"

# libraries FILE...: the libraries each file needs, as the dynamic loader of the package's
# architecture finds them (ldd asks the machine's own).
if [ ${#emulate[@]} -gt 0 ]; then
  loader=$(dpkg -L "libc6:$arch" | sed -nE '\,/ld-linux[^/]*\.so\.[0-9]+$,p' | sed -n 1p)
  [ -n "$loader" ] || fail "no dynamic loader in libc6:$arch"
fi
libraries() {
  if [ ${#emulate[@]} -eq 0 ]; then
    ldd "$@"
    return
  fi
  local file
  for file; do
    echo "$file:"
    "${emulate[@]}" "$loader" --list "$file"
  done
}

# Every ELF file of the package (the program and any module it loads), and the platform plugins.
elves=()
while read -r path; do
  [ -f "$path" ] && [ "$(head -c 4 "$path" | od -An -c | tr -d ' ')" = '177ELF' ] && elves+=("$path")
done < "$work/files"
[ ${#elves[@]} -gt 0 ] || fail "the package installs no program"
mapfile -t plugins < <(find /usr/lib -path '*/qt6/plugins/platforms/*.so' | sort)
missing=$(libraries "${elves[@]}" "${plugins[@]}" | grep "not found" || true)
[ -z "$missing" ] || fail "missing libraries: $missing"
echo "== no library missing for ${elves[*]} or Qt's ${#plugins[@]} platform plugins"

QT_QPA_PLATFORM=offscreen keeps_running 5 "$work/offscreen.log" "${emulate[@]}" /usr/bin/orvex
echo "== orvex runs headless${emulate[*]:+ under ${emulate[*]}}"

# mapped: the program's window is there and viewable; its line of xwininfo's tree is kept in
# $work/mapped.
mapped() {
  local window
  window=$(xwininfo -root -tree | grep '"Orvex') || return 1
  xwininfo -id "$(awk '{print $1; exit}' <<< "$window")" | grep -q "Map State: IsViewable" || return 1
  echo "$window" > "$work/mapped"
}
# window_maps: on the X server of with-xvfb.sh (tests/ui), until the program's window is mapped.
window_maps() {
  QT_QPA_PLATFORM=xcb orvex 2> "$work/xcb.log" &
  local app=$! status=0
  wait_for 20 mapped_or_ended "$app" || status=1
  [ -s "$work/mapped" ] || status=1
  kill "$app" 2> /dev/null || true
  wait "$app" 2> /dev/null || true
  [ "$status" -eq 0 ] || { cat "$work/xcb.log" >&2; return 1; }
  cat "$work/mapped"
}
# mapped_or_ended PID: the window is mapped, or the program has ended (and never will be).
mapped_or_ended() { mapped || ! kill -0 "$1" 2> /dev/null; }

if [ -n "$headless" ]; then
  echo "== no X11 or Wayland step (--headless)"
else
  export -f window_maps mapped mapped_or_ended wait_for
  export work
  apt_install xvfb xauth x11-utils
  bash "$ui/with-xvfb.sh" bash -c window_maps || fail "orvex's window did not appear on Xvfb"
  echo "== orvex's window is mapped on Xvfb"

  apt_install qt6-wayland weston
  bash "$ui/wayland_window.sh" /usr/bin/orvex
  echo "== orvex runs natively on Wayland"
fi

quietly "$work/purge.log" as_root apt-get purge -y -q orvex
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
