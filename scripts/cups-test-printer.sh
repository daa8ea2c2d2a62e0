#!/usr/bin/env bash
# A real CUPS server for the printing tests: a raw queue, made the default
# printer, whose backend keeps each job's PDF in a folder the tests read.
#
#   pid=$(bash scripts/cups-test-printer.sh start DIR)   # prints the cupsd pid
#   bash scripts/cups-test-printer.sh stop PID           # removes the queue, stops cupsd
#
# Needs root and cupsd. "start" fails (exit 1, reason on stderr) where it
# cannot run, and then the tests that need the printer skip.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
queue=OrvexCapture
backend_dir=/usr/lib/cups/backend

running() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }  # lpstat -r exits 0 either way
fail() { echo "cups-test-printer: $*" >&2; exit 1; }

start() {
    local dir=$1
    [ "$(id -u)" -eq 0 ] || fail "needs root"
    command -v cupsd >/dev/null && command -v lpadmin >/dev/null || fail "cupsd/lpadmin not installed"
    # Another scheduler would answer lpadmin in our place; never take over someone's server.
    running && fail "a CUPS scheduler is already running"
    mkdir -p "$dir"
    install -o root -g root -m 0700 "$here/cups-capture-backend" "$backend_dir/capture"

    # Nothing starts services in a container: run it ourselves, as our child,
    # with its own stdio so that $(...) callers do not wait for it.
    mkdir -p /run/cups
    cupsd -f </dev/null >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 200); do running && break; sleep 0.05; done
    if ! kill -0 "$pid" 2>/dev/null || ! running; then
        kill "$pid" 2>/dev/null || true
        fail "cupsd did not come up"
    fi

    # Raw queue (no -m/-P): no filters run, the job is exactly the PDF Qt sent.
    # A queue kept from an earlier run would keep its old driver: drop it first.
    lpadmin -x "$queue" 2>/dev/null || true
    lpadmin -p "$queue" -E -v "capture:$dir" && lpadmin -d "$queue" ||
        { stop "$pid"; fail "could not set up the queue $queue"; }
    echo "$pid"
}

stop() {
    local pid=$1
    lpadmin -x "$queue" 2>/dev/null || true   # leave no default printer behind
    kill "$pid" 2>/dev/null || return 0
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
}

case "${1:-}" in
    start) [ $# -eq 2 ] || fail "usage: start DIR"; start "$2" ;;
    stop)  [ $# -eq 2 ] || fail "usage: stop PID"; stop "$2" ;;
    *) fail "usage: $0 start DIR | stop PID" ;;
esac
