#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Orvex need.
# Packages already present are skipped, so a second run costs a dpkg query and no network.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  fonts-dejavu-core fontconfig libxcb-cursor0 dbus
  xvfb xauth xdotool xclip x11-utils openbox
  weston qt6-wayland
  at-spi2-core python3 python3-gi python3-pyatspi gir1.2-atspi-2.0
  orca speech-dispatcher
  cups-daemon cups-client cups-bsd poppler-utils libcups2-dev
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
