#!/usr/bin/env bash
# roots_leave_the_host.sh: as root (elsewhere it exits 77, skipped). Makes fresh roots with
# scripts/lib/roots.sh outside any mount namespace of their own, each with this machine's
# /dev, /proc and /sys and a folder of this machine's file system bound into it, then ends
# and removes them as the scripts and a contributor's hands do: the shell that made a root
# exits and the root is removed by hand; remove_root takes a root still in use. After each,
# nothing may be mounted below the root, the root must be gone, and this machine's
# /dev/null, /dev/urandom and the bound folder's file must still be there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/lib/common.sh
source "$here/../../scripts/lib/common.sh"
# shellcheck source=scripts/lib/roots.sh
source "$here/../../scripts/lib/roots.sh"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: making a root mounts file systems, which needs root"; exit 77; }

work=$(mktemp -d)
trap 'end_root "$work"; rm -rf --one-file-system "$work"' EXIT
# A base as bare as a root can be: the folders new_root mounts on.
mkdir -p "$work/base/dev" "$work/base/proc" "$work/base/sys" "$work/base/etc"
tar -C "$work/base" -cf "$work/base.tar" .
mkdir "$work/shared"
echo kept > "$work/shared/file"

# a_root ROOT: a root with the machine's file systems and the shared folder in it, checked.
a_root() {
  new_root "$1" "$work/base.tar"
  bind_into "$1" "$work/shared" /shared
  if [ ! -c "$1/dev/null" ] || [ ! -r "$1/proc/self/status" ] || [ ! -d "$1/sys/kernel" ]; then
    fail "$1 lacks the machine's /dev, /proc or /sys"
  fi
  [ -f "$1/shared/file" ] || fail "$1 lacks the shared folder"
}
# left_as_it_was WHAT ROOT: ROOT unmounted and gone, and the machine's files all there.
left_as_it_was() {
  [ -z "$(mounts_below "$2")" ] || fail "$1: still mounted: $(mounts_below "$2" | tr '\n' ' ')"
  [ ! -e "$2" ] || fail "$1: $2 is still there"
  if [ ! -c /dev/null ] || [ ! -c /dev/urandom ]; then
    fail "$1: the machine's /dev/null or /dev/urandom is gone"
  fi
  [ "$(cat "$work/shared/file" 2> /dev/null)" = kept ] || fail "$1: the bound folder's file is gone"
  echo "ok: $1"
}

(a_root "$work/made-in-a-subshell")
rm -rf --one-file-system "$work/made-in-a-subshell"
left_as_it_was "the shell that made the root ended, then the root was removed by hand" \
  "$work/made-in-a-subshell"

bash -c 'source "$1"; source "$2"; new_root "$3" "$4"; bind_into "$3" "$5" /shared' _ \
  "$here/../../scripts/lib/common.sh" "$here/../../scripts/lib/roots.sh" \
  "$work/made-by-a-script" "$work/base.tar" "$work/shared"
rm -rf --one-file-system "$work/made-by-a-script"
left_as_it_was "the script that made the root ended, then the root was removed by hand" \
  "$work/made-by-a-script"

a_root "$work/in-use"
(cd "$work/in-use/dev" && sleep 60) &
busy=$!
remove_root "$work/in-use"
kill "$busy" 2> /dev/null || true
left_as_it_was "remove_root of a root in use" "$work/in-use"
