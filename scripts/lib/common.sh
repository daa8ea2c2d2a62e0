# shellcheck shell=bash
# What the project's scripts share; each sources it by its place beside them:
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"           (in scripts/)
#   source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"  (in tests/*/)
# A copy of a script elsewhere (a fresh root's) keeps the tree's layout, so these still hold.

# fail MESSAGE...: says what failed, named by the script that stops, and stops.
fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# step MESSAGE...: the heading of a step in the log.
step() { echo "== $*"; }

# quietly LOG COMMAND...: runs COMMAND with its output in LOG alone; where it fails, shows
# the end of LOG and stops the script, naming the command.
quietly() {
  local log=$1
  shift
  "$@" > "$log" 2>&1 || {
    tail -n 200 "$log" >&2
    fail "$* failed (its output: $log)"
  }
}

# as_root COMMAND...: as root, through sudo where the script is not.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# installed PACKAGE: whether dpkg has that package installed.
installed() { dpkg-query -W -f='${Status}' "$1" 2> /dev/null | grep -q 'install ok installed'; }

# add_architecture ARCH: dpkg and apt take packages of ARCH too; the next apt_install reads
# the package lists anew, now with that architecture's.
add_architecture() {
  as_root dpkg --add-architecture "$1"
  ORVEX_APT_UPDATED=
}

# apt_install PACKAGE...: installs those of the packages (names, or paths of .deb files)
# that are not installed yet, with apt-get and without what they merely recommend. The
# package lists are read anew first, once a run. Says what apt brought in, on standard
# error like every report of its, so that a script's standard output stays its answer;
# shows the end of apt's log where it fails.
apt_install() {
  local wanted=() package log status=0
  for package; do
    case $package in
      */*.deb) wanted+=("$package") ;;
      *) installed "$package" || wanted+=("$package") ;;
    esac
  done
  [ ${#wanted[@]} -gt 0 ] || return 0
  log=$(mktemp)
  if [ -z "${ORVEX_APT_UPDATED:-}" ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q > "$log" 2>&1 || status=$?
    ORVEX_APT_UPDATED=1
  fi
  if [ "$status" -eq 0 ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      "${wanted[@]}" >> "$log" 2>&1 || status=$?
  fi
  if [ "$status" -ne 0 ]; then
    tail -n 30 "$log" >&2
    rm -f "$log"
    fail "apt-get install ${wanted[*]}"
  fi
  grep -E "newly installed" "$log" >&2 || true
  rm -f "$log"
}

# apt_uri SUITE: the address of the mirror this machine's apt uses for SUITE (bookworm,
# trixie-security), from apt's own list of what it fetches; empty where it uses none.
apt_uri() {
  # shellcheck disable=SC2016 # apt's own field, not the shell's
  apt-get indextargets --no-release-info --format '$(REPO_URI)' 'Identifier: Packages' \
    "Release: $1" | awk 'NR == 1'
}

# running_state PID: whether that process is still running, and where it waits, for a failure
# to say: a process that hangs and one that is gone fail a script alike. Succeeds where it
# still runs.
running_state() {
  kill -0 "$1" 2> /dev/null || return 1
  echo "still running: $(grep '^State:' "/proc/$1/status" 2> /dev/null), waiting in $(cat "/proc/$1/wchan" 2> /dev/null)"
}

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds, and fails once SECONDS have
# passed without it. For a state that no event tells of (a window mapped, a socket there, a
# clipboard's text): each step waits for what it needs, never for a fixed time.
wait_for() {
  # EPOCHREALTIME's separator is the locale's: its digits alone are microseconds.
  local end=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
  shift
  until "$@"; do
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# keeps_running SECONDS LOG COMMAND...: COMMAND must still be running SECONDS after it
# started (it is then stopped: timeout's 124), which says that it started and did not fail.
# Its output goes to LOG, shown where it ended before.
keeps_running() {
  local seconds=$1 log=$2 status=0
  shift 2
  timeout "$seconds" "$@" > "$log" 2>&1 || status=$?
  [ "$status" -eq 124 ] || { cat "$log" >&2; fail "$* ended with status $status within $seconds s"; }
}

# start_test_printer: the project's CUPS test printer (scripts/cups-test-printer.sh), in a
# folder of its own and found through its socket, for the tests that print for real: its
# default queue keeps each job's PDF in ORVEX_PRINT_CAPTURE_DIR, which they read. Where it
# cannot start (no root, no cupsd) those tests skip and say why. stop_test_printer ends it
# (as an exit trap: `trap stop_test_printer EXIT`).
start_test_printer() {
  test_printer_dir=$(mktemp -d)
  if test_printer_pid=$(bash "$(dirname "${BASH_SOURCE[0]}")/../cups-test-printer.sh" start "$test_printer_dir"); then
    export CUPS_SERVER=$test_printer_dir/cups.sock ORVEX_PRINT_CAPTURE_DIR=$test_printer_dir/jobs
  else
    test_printer_pid=
    echo "No CUPS test printer: the tests that print on it will skip." >&2
  fi
}
stop_test_printer() {
  [ -z "${test_printer_pid:-}" ] \
    || bash "$(dirname "${BASH_SOURCE[0]}")/../cups-test-printer.sh" stop "$test_printer_pid"
  [ -z "${test_printer_dir:-}" ] || rm -rf "$test_printer_dir"
}
