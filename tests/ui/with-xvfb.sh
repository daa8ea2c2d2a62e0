#!/usr/bin/env bash
# with-xvfb.sh CMD [ARGS...]: runs CMD with DISPLAY set to a fresh Xvfb on a free
# display number (Xvfb picks it: -displayfd), then stops that Xvfb by its pid.
# -noreset: by default the server resets when its last client leaves, and drops a client
# that connects during the reset (a short-lived helper such as the accessibility bus
# launcher can be that last client just as the program starts).
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
fdfile=$(mktemp); log=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fdfile" 2>"$log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -f "$fdfile" "$log"' EXIT
# up_or_ended: Xvfb has written its display number, or it has ended (and never will).
up_or_ended() { [ -s "$fdfile" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
wait_for 10 up_or_ended || true
[ -s "$fdfile" ] || { echo "Xvfb did not start:" >&2; cat "$log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$fdfile")"
export DISPLAY
"$@"
