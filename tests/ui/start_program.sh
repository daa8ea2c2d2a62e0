# shellcheck shell=bash
# Sourced by the scripts that drive the real program on an X server.
# start_program [VAR=VALUE...] PROGRAM: starts it on that server (xcb) with its errors in
# orvex.err and its pid in $app, and stops it when the script ends.
# fail MESSAGE: says what failed, with the program's errors, and ends the script.
export QT_QPA_PLATFORM=xcb

start_program() {
  env "$@" 2>orvex.err &
  app=$!
  trap 'kill $app 2>/dev/null || true' EXIT
}

fail() {
  echo "FAIL: $*"
  cat orvex.err
  exit 1
}
