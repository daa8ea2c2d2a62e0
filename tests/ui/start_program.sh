# shellcheck shell=bash
# Sourced by the scripts that drive the real program natively on an X server; brings the
# window-driving kit (tests/lib/window.sh) with it.
# shellcheck source=tests/lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/window.sh"
export QT_QPA_PLATFORM=xcb

# start_program [VAR=VALUE...] PROGRAM: starts it on that server (xcb) with its errors in
# orvex.err and its pid in $app. When the script ends the program is stopped, and where the
# script failed, its errors are shown.
start_program() {
  env "$@" 2>orvex.err &
  app=$!
  trap 'stop_program $?' EXIT
}

# shellcheck disable=SC2317 # run by the trap
stop_program() {
  if [ "$1" -ne 0 ]; then
    local state status=0
    if state=$(running_state "$app"); then
      echo "the program was $state" >&2
    else
      wait "$app" || status=$?
      echo "the program had ended, with status $status" >&2
    fi
  fi
  kill "$app" 2>/dev/null || true
  if [ "$1" -ne 0 ] && [ -s orvex.err ]; then
    echo "the program's errors (orvex.err):" >&2
    cat orvex.err >&2
  fi
}
