#!/usr/bin/env bash
# with-openbox.sh CMD [ARGS...]: run under with-xvfb.sh. Starts the openbox window manager
# on DISPLAY, so that windows get frames, placement and activation as on a desktop, runs
# CMD, then stops openbox by its pid.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
openbox --sm-disable >openbox.log 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null || true' EXIT
# managing: the window manager has announced itself on the root window.
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 managing || { echo "openbox did not start:"; cat openbox.log; exit 1; }
"$@"
