#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Orvex need, on Debian 12
# and 13. Packages already present are skipped, so a second run costs a dpkg query and no
# network. Names that differ between releases are chosen by what the release offers, not by
# its number, so an unknown release is tried the same way; what it lacks is named.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libbenchmark-dev clang
  fonts-dejavu-core fontconfig libxcb-cursor0 dbus
  xvfb xauth xdotool xclip x11-utils openbox
  weston qt6-wayland
  at-spi2-core python3 python3-gi python3-pyatspi gir1.2-atspi-2.0
  orca speech-dispatcher
  xdg-desktop-portal-gtk dconf-gsettings-backend libglib2.0-bin
  cups-daemon cups-client cups-bsd poppler-utils libcups2-dev
  desktop-file-utils appstream dpkg-dev file lintian devscripts
  clang-format shellcheck black flake8
)

# The fuzz targets link clang's own runtime (libFuzzer, the sanitizers): the one of the
# clang that `clang` brings, clang-14 on Debian 12, clang-19 on 13. Read from the installed
# clang, or else from the archive's package lists.
clang_runtime() {
  local depends
  if installed clang; then
    depends=$(dpkg-query -W -f='${Depends}' clang)
  else
    depends=$(apt-cache show --no-all-versions clang 2> /dev/null | sed -n 's/^Depends: //p') || true
  fi
  # Empty when the lists do not know clang (yet).
  sed -nE 's/.*\bclang-([0-9]+)\b.*/libclang-rt-\1-dev/p' <<< "$depends" | head -n1
}

missing() {
  local p
  for p in "${packages[@]}" "$@"; do
    installed "$p" || echo "$p"
  done
}

runtime=$(clang_runtime)
mapfile -t wanted < <(missing ${runtime:+"$runtime"})
[ ${#wanted[@]} -eq 0 ] && [ -n "$runtime" ] && exit 0

export DEBIAN_FRONTEND=noninteractive
as_root apt-get update -q
runtime=$(clang_runtime) # the package lists may have been old, or missing
[ -n "$runtime" ] || fail "this release's clang names no clang-N; its runtime is unknown"
mapfile -t wanted < <(missing "$runtime")

# Name everything this release lacks at once, rather than apt's first refusal.
unknown=()
for p in "${wanted[@]}"; do
  apt-cache show --no-all-versions "$p" > /dev/null 2>&1 || unknown+=("$p")
done
if [ ${#unknown[@]} -gt 0 ]; then
  fail "$(. /etc/os-release && echo "$PRETTY_NAME") has no package named: ${unknown[*]}"
fi
echo "Installing: ${wanted[*]}"
as_root apt-get install -y -q --no-install-recommends "${wanted[@]}"
