# shellcheck shell=bash
# What gnome_session.sh and kde_session.sh check alike, sourced by both after
# scripts/lib/common.sh once they have set out, the folder for screenshots. Each defines
# screenshot FILE, which leaves the whole screen in FILE, before it checks colours.
# shellcheck disable=SC2154 # out is the sourcing script's
checks_dir=$(dirname "${BASH_SOURCE[0]}")

# has_owner NAME: a program on the session bus owns NAME, as a desktop's parts do once up.
has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2> /dev/null | grep -q 'boolean true'
}

# start_input TOOL...: the desktop's keyboard for the whole run, TOOL FIFO LOG reading lines
# of actions from input and logging each one done to input.log.
start_input() {
  mkfifo input
  "$@" input input.log > input-tool.log 2>&1 &
  lines=0
}

# press ACTIONS...: one line of the input tool's actions, done before it returns.
press() {
  echo "$*" > input
  lines=$((lines + 1))
  wait_for 30 line_done || { cat input-tool.log >&2; fail "the input tool did not press: $*"; }
}
line_done() { grep -qx "done $lines" input.log 2> /dev/null; }

# converts_and_copies: 1.5 Kilometers to Meters by access keys and Enter, then Ctrl+C; the
# Wayland clipboard must read the result.
converts_and_copies() {
  press k:alt+c t:l k:alt+f t:k k:alt+t t:m k:alt+v t:1.5 k:return k:ctrl+c
  wait_for 10 copied || fail "the clipboard reads '$(clipboard)', not 1,500"
  echo "== 1.5 Kilometers to Meters by access keys and Enter; Ctrl+C: the clipboard reads 1,500"
}
# wl-paste waits for a keyboard focus that a compositor may never give it.
clipboard() { timeout 5 wl-paste -n 2> /dev/null; }
copied() { [ "$(clipboard)" = "1,500" ]; }

# shows NAME dark|light: the window's middle, on a screenshot kept as OUT/NAME.png, is dark
# (below 90) or light (above 150); its brightness is left in $seen.
shows() {
  screenshot "$out/$1.png"
  seen=$(python3 "$checks_dir/brightness.py" "$out/$1.png")
  if [ "$2" = dark ]; then [ "$seen" -lt 90 ]; else [ "$seen" -gt 150 ]; fi
}

# starts_calculator PROGRAM: the calculator button, reached from Erase in the keyboard's
# order (Alt+E, which the Edit menu shares, takes the keyboard to Erase), starts PROGRAM.
starts_calculator() {
  press k:alt+e k:tab k:space
  wait_for 20 running "$1" || {
    screenshot "$out/no-$1.png" || true
    fail "the calculator button started no $1 (the screen: no-$1.png)"
  }
  echo "== the calculator button started $1"
}
# running PROGRAM: its process name is cut to 15 characters; the command line names it whole.
running() { pgrep -f "^(/usr/bin/)?$1( |\$)" > /dev/null; }
