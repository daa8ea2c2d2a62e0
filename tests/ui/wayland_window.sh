#!/usr/bin/env bash
# wayland_window.sh ORVEX: starts ORVEX natively on Wayland (QT_QPA_PLATFORM=wayland) under
# Weston's headless backend and reads the client's own protocol log (WAYLAND_DEBUG=client)
# for the proof that its main window was mapped and painted: one wl_surface got the
# xdg_toplevel role with the program's title, the client acknowledged the compositor's
# configure for it, and then attached a real buffer (not a null one) to that same surface and
# committed it. A window the compositor never configured, or one that was never drawn into,
# does not pass.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
orvex=$1
for tool in weston "$orvex"; do
  if ! command -v "$tool" > /dev/null; then
    echo "not found: $tool" >&2
    exit 1
  fi
done

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston_pid=''
orvex_pid=''
# shellcheck disable=SC2317 # run by the trap
finish() {
  for pid in $orvex_pid $weston_pid; do
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT

socket="orvex-test"
weston --backend=headless-backend.so --socket=$socket --width=1280 --height=1024 \
  --idle-time=0 > "$work/weston.log" 2>&1 &
weston_pid=$!
# listening_or_ended: Weston's socket is there, or Weston has ended (and never will be).
# shellcheck disable=SC2317 # run by wait_for
listening_or_ended() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || ! kill -0 "$weston_pid" 2> /dev/null; }
wait_for 10 listening_or_ended || true
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "weston did not start:" >&2; cat "$work/weston.log" >&2; exit 1; }

# Nothing may send the program elsewhere: no X display, no other platform.
env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$orvex" > "$work/orvex.out" 2> "$work/wayland.log" &
orvex_pid=$!

# Reads the log in order. Object ids are reused after a destroy, so each request is tied to the
# objects as they are at that line. Prints the proof and exits 0 once the whole chain is there.
# Both forms of the log are read: libwayland 1.21 (Debian 12) writes objects as
# "wl_surface@13", 1.23 (Debian 13) as "wl_surface#13", after the queue's name
# ("{Default Queue}  -> ...").
prove() {
  awk '
    # -> xdg_wm_base@N.get_xdg_surface(new id xdg_surface@X, wl_surface@S)
    /-> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(/ {
      match($0, /xdg_surface[@#][0-9]+/); x = substr($0, RSTART, RLENGTH)
      match($0, /wl_surface[@#][0-9]+/); surface_of[x] = substr($0, RSTART, RLENGTH)
      next
    }
    /-> xdg_surface[@#][0-9]+\.get_toplevel\(/ {
      match($0, /xdg_surface[@#][0-9]+/); x = substr($0, RSTART, RLENGTH)
      match($0, /new id xdg_toplevel[@#][0-9]+/); t = substr($0, RSTART + 7, RLENGTH - 7)
      xdg_of[t] = x
      next
    }
    /-> xdg_toplevel[@#][0-9]+\.set_title\("Orvex/ {
      match($0, /xdg_toplevel[@#][0-9]+/); t = substr($0, RSTART, RLENGTH)
      main_xdg = xdg_of[t]; main_surface = surface_of[main_xdg]
      title = $0; acked = ""; attached = ""
      next
    }
    main_xdg != "" && index($0, "-> " main_xdg ".ack_configure(") { acked = $0; next }
    acked != "" && index($0, "-> " main_surface ".attach(wl_buffer") { attached = $0; next }
    attached != "" && index($0, "-> " main_surface ".commit()") {
      print title; print acked; print attached; print $0
      found = 1; exit
    }
    END { exit !found }
  ' "$work/wayland.log"
}

# proven_or_ended: the proof is in the log, or the program has ended.
# shellcheck disable=SC2317 # run by wait_for
proven_or_ended() { prove > /dev/null || ! kill -0 "$orvex_pid" 2> /dev/null; }
wait_for 30 proven_or_ended || true
if proof=$(prove); then
  echo "$proof"
  echo "orvex's window was configured and painted on Wayland"
  exit 0
fi
echo "no mapped and painted Orvex window in the Wayland protocol log" >&2
kill -0 "$orvex_pid" 2> /dev/null || echo "orvex ended: $(cat "$work/orvex.out")" >&2
grep -E 'set_title|ack_configure|\.attach\(|error' "$work/wayland.log" | head -20 >&2 || true
tail -5 "$work/wayland.log" >&2
exit 1
