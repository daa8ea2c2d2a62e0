#!/usr/bin/env bash
# centring_wm.sh ORVEX: run under with-xvfb.sh and with-openbox.sh. The main window's frame
# must stand at the centre of the screen, and the About box's frame at the centre of the
# main window's frame, at each opening, after a minimise and restore, and wherever the main
# window has been moved. Frames are measured as the X server has them: the client's place
# (xwininfo) widened by the frame's extents that the window manager publishes
# (_NET_FRAME_EXTENTS).
set -euo pipefail
# shellcheck source=tests/ui/start_program.sh
source "$(dirname "$0")/start_program.sh"
start_program "$1"

# frame WID: prints "left top width height" of the window's frame.
frame() {
  local x y w h l r t b
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  [ -n "${b:-}" ] || fail "window $1 has no frame extents: no window manager?"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# settled WID: the window's frame once it has stopped moving (up to 5 s).
settled() {
  frame_last=""
  wait_for 5 frame_still "$1" || true
  echo "$frame_last"
}
# frame_still WID: the window's frame, read into $frame_last, is the one read before.
frame_still() {
  local now
  now=$(frame "$1" 2>/dev/null || true)
  [ -n "$now" ] && [ "$now" = "$frame_last" ] && return 0
  frame_last=$now
  return 1
}
# centred WHAT "L T W H" "L T W H": the first rectangle's centre lies on the second's,
# to the pixel (twice the centre is compared, so odd sizes leave no half pixels).
centred() {
  local l t w h L T W H
  read -r l t w h <<<"$2"; read -r L T W H <<<"$3"
  local dx=$(((2 * l + w) - (2 * L + W))) dy=$(((2 * t + h) - (2 * T + H)))
  if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
    fail "$1: frame $2 is off the centre of $3 by $((dx / 2)),$((dy / 2)) px"
  fi
  echo "ok: $1 (frame $2)"
}

await_window "$first_window_wait" "$main_caption" "the main window"
main=$wid
screen="0 0 $(xwininfo -root | sed -n 's/.*Width: *//p') $(xwininfo -root | sed -n 's/.*Height: *//p')"
centred "main window on the screen" "$(settled "$main")" "$screen"

# about: opens the About box by its access key, checks it, closes it by "Close".
about() {
  xdotool windowactivate --sync "$main"
  open_about
  local box=$wid
  centred "About box, $1" "$(settled "$box")" "$(settled "$main")"
  wait_for 10 has_focus "$box" || fail "the About box did not get the keyboard"
  xdotool key space                              # "Close" has the focus
  await_gone 10 "$about_caption" "the About box"
}
about "first opening"
about "second opening"
# Minimised and restored, the window comes back where it was.
before=$(settled "$main")
xdotool windowminimize --sync "$main"
xdotool windowactivate --sync "$main"
[ "$(settled "$main")" = "$before" ] || fail "restored at $(settled "$main"), was at $before"
echo "ok: restored where it was (frame $before)"
about "after minimising and restoring"
xdotool windowmove --sync "$main" 40 60
about "after the main window moved to the top left"
xdotool windowmove --sync "$main" 600 500
about "after the main window moved to the bottom right"
