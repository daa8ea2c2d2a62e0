#!/usr/bin/env bash
# cups_printers_apart.sh PRINTER-SCRIPT: two test printers of scripts/cups-test-printer.sh
# side by side, as two test runs on one machine have them (and beside the machine's own
# CUPS, where it runs): a job sent through each one's CUPS_SERVER lands in its own folder
# only, and neither scheduler listens on a TCP port. Skipped (77) without root or CUPS.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
printer=$1
if [ "$(id -u)" -ne 0 ] || ! command -v cupsd > /dev/null || ! command -v lp > /dev/null; then
  echo "SKIP: needs root, cupsd and lp"
  exit 77
fi
work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do bash "$printer" stop "$pid"; done
  rm -rf "$work"
}
trap finish EXIT

for name in first second; do
  mkdir "$work/$name"
  pids+=("$(bash "$printer" start "$work/$name")")
  [ -S "$work/$name/cups.sock" ] || fail "no socket for the $name printer"
done
for name in first second; do
  echo "a job for the $name printer" > "$work/$name.txt"
  CUPS_SERVER=$work/$name/cups.sock lp "$work/$name.txt" > /dev/null
done
# has_job NAME: the printer NAME's folder holds a job.
has_job() { [ -n "$(ls "$work/$1/jobs")" ]; }
for name in first second; do
  wait_for 10 has_job "$name" || true
  jobs=$(ls "$work/$name/jobs")
  [ "$jobs" = job-1.pdf ] || fail "the $name printer's folder holds: ${jobs:-nothing}"
  [ "$(cat "$work/$name/jobs/job-1.pdf")" = "a job for the $name printer" ] \
    || fail "the $name printer kept another job: $(cat "$work/$name/jobs/job-1.pdf")"
  echo "the $name printer kept its own job, and only that"
done

# The schedulers' sockets, by inode, against the kernel's tables of TCP sockets.
for pid in "${pids[@]}"; do
  for fd in /proc/"$pid"/fd/*; do
    inode=$(readlink "$fd" | sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p')
    [ -n "$inode" ] || continue
    if awk -v inode="$inode" '$10 == inode { found = 1 } END { exit !found }' /proc/net/tcp /proc/net/tcp6; then
      fail "cupsd $pid has a TCP socket"
    fi
  done
done
echo "neither scheduler has a TCP socket"
