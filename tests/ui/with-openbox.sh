#!/usr/bin/env bash
# with-openbox.sh CMD [ARGS...]: run under with-xvfb.sh. Starts the openbox window manager
# on DISPLAY, so that windows get frames, placement and activation as on a desktop, runs
# CMD, then stops openbox by its pid.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
ready=$(mktemp -u)
# Ready once it runs its startup command: it has announced itself on the root window before,
# while it still sets itself up, and a window mapped then waits for it.
openbox --sm-disable --startup "touch '$ready'" >openbox.log 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null || true; rm -f "$ready"' EXIT
# up_or_ended: openbox is ready, or it has ended (and never will be).
# shellcheck disable=SC2317 # run by wait_for
up_or_ended() { [ -e "$ready" ] || ! kill -0 "$wm_pid" 2>/dev/null; }
wait_for 60 up_or_ended || true
[ -e "$ready" ] || { echo "openbox did not start:"; cat openbox.log; exit 1; }
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
  # Whether the window manager was still there to map windows, and what it said.
  echo "openbox was $(running_state "$wm_pid" || echo "gone")" >&2
  [ ! -s openbox.log ] || { echo "openbox.log:" >&2; cat openbox.log >&2; }
fi
exit "$status"
