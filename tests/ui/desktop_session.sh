#!/usr/bin/env bash
# desktop_session.sh CMD [ARGS...]: runs CMD in a desktop session of its own: a home and XDG
# folders made for it (the settings CMD changes stay there), and a session D-Bus on which
# the desktop portal (with GTK's back-end, which reads GNOME's settings) and dconf start
# when first asked, as in a GNOME session, where they are installed. The bus offers those
# alone: the portal's document store would mount a FUSE file system in the session's
# runtime folder. Skipped (77) without dbus-run-session.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
command -v dbus-run-session > /dev/null || { echo "SKIP: dbus-run-session is missing"; exit 77; }
session=$(mktemp -d)
# The services the bus started end with it; their files go once they have.
services_ended() {
  ! grep -qsz -F "DBUS_SESSION_BUS_ADDRESS=unix:path=$session/runtime/" /proc/[0-9]*/environ
}
trap 'wait_for 10 services_ended || true; rm -rf --one-file-system "$session"' EXIT
mkdir -m 700 "$session/runtime"
mkdir -p "$session/home/.config" "$session/services"
export HOME=$session/home XDG_CONFIG_HOME=$session/home/.config XDG_RUNTIME_DIR=$session/runtime
# GTK in the portal looks for no accessibility bus, which this session has not.
export NO_AT_BRIDGE=1
for service in org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.gtk \
               ca.desrt.dconf; do
  cp "/usr/share/dbus-1/services/$service.service" "$session/services/" 2> /dev/null || true
done
cat >"$session/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$session/runtime</listen>
  <servicedir>$session/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-run-session --config-file="$session/bus.conf" -- "$@"
