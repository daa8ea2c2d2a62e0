#!/usr/bin/env bash
# A CUPS server of the tests' own: a raw queue, made its default printer, whose backend
# keeps each job's PDF in a folder the tests read. Its configuration, state, spool, logs
# and socket all live in one folder; it listens on that socket only, on no TCP port, so it
# neither meets the machine's own scheduler nor another test run's. Clients reach it only
# through CUPS_SERVER=DIR/cups.sock.
#
#   pid=$(bash scripts/cups-test-printer.sh start DIR)   # prints the cupsd pid
#   bash scripts/cups-test-printer.sh stop PID           # stops cupsd
#
# DIR (empty, or new) then holds cups.sock, and jobs/ with each job as job-<id>.pdf.
# Needs root and cupsd. "start" fails (exit 1, reason on stderr) where it cannot run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/lib/common.sh
source "$here/lib/common.sh"
queue=OrvexCapture

# lpstat -r exits 0 either way, and says so in the user's language.
running() { [ "$(LC_ALL=C lpstat -r 2> /dev/null)" = "scheduler is running" ]; }
# up_or_ended PID: the scheduler answers, or its process has ended (and never will).
up_or_ended() { running || ! kill -0 "$1" 2> /dev/null; }

# The server's files, as cupsd wants them: root's, not writable by others. Backends come
# from a ServerBin of its own (the capture backend beside the system's other programs), so
# nothing is installed into the system's CUPS.
configure() {
  local dir=$1 bin=$1/server/bin f
  mkdir -p "$bin/backend" "$dir/server/ppd" "$dir/server/ssl" "$dir/server/spool/tmp" "$dir/jobs"
  chmod 755 "$dir" "$dir/server" "$bin" "$bin/backend"
  install -o root -g root -m 0700 "$here/cups-capture-backend" "$bin/backend/capture"
  for f in /usr/lib/cups/*; do
    [ "$(basename "$f")" = backend ] || ln -s "$f" "$bin/"
  done
  cat > "$dir/server/cups-files.conf" <<EOF
ServerRoot $dir/server
ServerBin $bin
StateDir $dir/server/state
CacheDir $dir/server/cache
RequestRoot $dir/server/spool
TempDir $dir/server/spool/tmp
AccessLog $dir/server/access_log
ErrorLog $dir/server/error_log
PageLog $dir/server/page_log
Printcap $dir/server/printcap
FileDevice No
EOF
  cat > "$dir/server/cupsd.conf" <<EOF
LogLevel warn
Listen $dir/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
}

start() {
  local dir=$1
  [ "$(id -u)" -eq 0 ] || fail "needs root"
  if ! command -v cupsd > /dev/null || ! command -v lpadmin > /dev/null; then
    fail "cupsd/lpadmin not installed"
  fi
  mkdir -p "$dir"
  [ -z "$(ls -A "$dir")" ] || fail "$dir is not empty"
  configure "$dir"
  export CUPS_SERVER=$dir/cups.sock

  # Nothing starts services in a container: run it ourselves, as our child, with its own
  # stdio so that $(...) callers do not wait for it.
  cupsd -f -c "$dir/server/cupsd.conf" -s "$dir/server/cups-files.conf" < /dev/null > /dev/null 2>&1 &
  local pid=$!
  wait_for 10 up_or_ended "$pid" || true
  if ! kill -0 "$pid" 2> /dev/null || ! running; then
    stop "$pid"
    tail -5 "$dir/server/error_log" >&2 2> /dev/null || true
    fail "cupsd did not come up"
  fi

  # Raw queue (no -m/-P): no filters run, the job is exactly the PDF Qt sent.
  if ! lpadmin -p "$queue" -E -v "capture:$dir/jobs" || ! lpadmin -d "$queue"; then
    stop "$pid"
    fail "could not set up the queue $queue"
  fi
  echo "$pid"
}

stop() {
  local pid=$1
  kill "$pid" 2> /dev/null || return 0
  while kill -0 "$pid" 2> /dev/null; do sleep 0.05; done
}

case "${1:-}" in
  start) [ $# -eq 2 ] || fail "usage: start DIR"; start "$2" ;;
  stop) [ $# -eq 2 ] || fail "usage: stop PID"; stop "$2" ;;
  *) fail "usage: $0 start DIR | stop PID" ;;
esac
