#!/usr/bin/env bash
# with-openbox.sh CMD [ARGS...]: run under with-xvfb.sh. Starts the openbox window manager
# on DISPLAY, so that windows get frames, placement and activation as on a desktop, runs
# CMD, then stops openbox by its pid.
set -euo pipefail
openbox --sm-disable >openbox.log 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start:"; cat openbox.log; exit 1; }
"$@"
