#!/usr/bin/env bash
# real_desktops.sh PACKAGE.deb|PROGRAM OUT: run as root in a fresh Debian root
# (scripts/ci-clean-root.sh): the package installed with apt-get, with the Wayland platform
# it recommends (its program is then /usr/bin/orvex), or a PROGRAM already there; the
# desktops' own packages, then each desktop started headless in namespaces of its own (a PID
# namespace, so that nothing it started outlives it; a mount namespace with its own /tmp,
# where its Xwayland takes display :0, and its own system bus; no network), and PROGRAM
# checked there (gnome_session.sh, kde_session.sh). Screenshots go to OUT.
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=scripts/lib/common.sh
source "$here/../../scripts/lib/common.sh"
[ $# -eq 2 ] || { echo "usage: $0 <package.deb>|<program> <out>" >&2; exit 2; }
program=$1 out=$(realpath -m "$2")
mkdir -p "$out"
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
if [[ $program == *.deb ]]; then
  apt_install "$(realpath "$program")" qt6-wayland
  program=/usr/bin/orvex
fi
apt_install gnome-shell gnome-screenshot gnome-calculator xwayland wl-clipboard \
  python3-gi gir1.2-glib-2.0 python3-pil xdg-desktop-portal-gtk dconf-gsettings-backend \
  libglib2.0-bin dbus procps \
  kwin-wayland plasma-integration kde-spectacle kcalc kde-style-breeze plasma-wayland-protocols \
  libwayland-dev \
  gcc libc6-dev

# desktop NAME SCRIPT ARGS...: SCRIPT in a session bus of the desktop NAME (as
# XDG_CURRENT_DESKTOP names it) of its own. What the session's programs share is set before
# its bus starts, which hands it on to the programs it starts: dconf's service and its
# clients must agree on the runtime folder, where they say that settings have changed. The
# desktop's settings go to a home of its own, which ends with it.
desktop() {
  # shellcheck disable=SC2016 # expanded by the desktop's own shell
  XDG_CURRENT_DESKTOP=$1 XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=/tmp/runtime HOME=/tmp/home \
    NO_AT_BRIDGE=1 \
  unshare -mnpf --propagation unchanged --mount-proc bash -c '
    set -e
    mount -t tmpfs tmpfs /tmp
    mkdir -m 1777 /tmp/.X11-unix
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
    mkdir -p /run/dbus /run/systemd
    mount -t tmpfs tmpfs /run/dbus
    # Without logind: the shell takes its way for a session without one.
    mount -t tmpfs tmpfs /run/systemd
    dbus-daemon --system --fork --nopidfile
    dbus-run-session -- bash "$@"' desktop "${@:2}"
}
desktop GNOME "$here/gnome_session.sh" "$program" "$out"
desktop KDE "$here/kde_session.sh" "$program" "$out"
