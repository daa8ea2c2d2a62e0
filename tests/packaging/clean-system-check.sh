#!/usr/bin/env bash
# Proves on a clean Debian 12 system that the package installs with apt-get and
# that its program then starts: a debootstrap minbase chroot gets the package
# with its dependencies only (no recommended packages), the program runs
# headless, then on an X server (Xvfb, added after the check that no library
# is missing) until its window is mapped. Needs root, debootstrap and the
# Debian mirror; takes one to two minutes. Not part of ctest.
# Usage: bash tests/packaging/clean-system-check.sh <package.deb> [mirror]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <package.deb> [mirror]" >&2; exit 2; }
deb=$(realpath "$1")
mirror=${2:-http://deb.debian.org/debian}
root=$(mktemp -d /var/tmp/orvex-clean.XXXXXX)
chmod 755 "$root"  # apt's download user must reach into it
pids=()

finish() {
  # The program first, then its X server.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
  # Never delete through a mount that is still there.
  if mountpoint -q "$root/proc"; then
    echo "left $root: $root/proc is still mounted" >&2
  else
    rm -rf "$root"
  fi
}
trap finish EXIT

step() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }

bootstrap() {
  debootstrap --variant=minbase bookworm "$root" "$mirror" > "$root.log" 2>&1 \
    || { tail -20 "$root.log" >&2; return 1; }
  rm -f "$root.log"
  printf 'deb %s bookworm main\ndeb %s bookworm-updates main\ndeb %s-security bookworm-security main\n' \
    "$mirror" "$mirror" "$mirror" > "$root/etc/apt/sources.list"
}
install_package() {
  in_root apt-get install -y -q --no-install-recommends "$1" | grep -E "newly installed|^Need to get"
}

step "debootstrap --variant=minbase bookworm" bootstrap
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
package=/tmp/$(basename "$deb")

step "apt-get update" in_root apt-get -qq update
step "apt-get install ./$(basename "$deb")" install_package "$package"

missing=$(in_root sh -c 'ldd /usr/bin/orvex /usr/lib/*/qt6/plugins/platforms/*.so' | grep "not found" || true)
[ -z "$missing" ] || { echo "missing libraries: $missing" >&2; exit 1; }
echo "== no library missing for the program or Qt's platform plugins"

# Headless: still running after three seconds (timeout's 124) means it started.
status=0
in_root env QT_QPA_PLATFORM=offscreen timeout 3 orvex || status=$?
[ "$status" -eq 124 ] || { echo "orvex ended with status $status" >&2; exit 1; }
echo "== orvex runs headless"

step "apt-get install xvfb x11-utils (for the window check only)" \
  in_root apt-get install -y -q --no-install-recommends xvfb xauth x11-utils > /dev/null
display_file=$root/tmp/display
chroot "$root" Xvfb -displayfd 3 -nolisten tcp 3> "$display_file" 2> /dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.2; done
display=:$(cat "$display_file")
chroot "$root" env DISPLAY="$display" QT_QPA_PLATFORM=xcb orvex &
pids+=($!)
for _ in $(seq 50); do
  window=$(in_root xwininfo -display "$display" -root -tree | grep '"Orvex' || true)
  if [ -n "$window" ] && in_root xwininfo -display "$display" -id "$(awk '{print $1; exit}' <<< "$window")" \
       | grep -q "Map State: IsViewable"; then
    echo "$window"
    echo "== orvex's window is mapped on Xvfb"
    exit 0
  fi
  sleep 0.2
done
echo "orvex's window did not appear on $display" >&2
exit 1
