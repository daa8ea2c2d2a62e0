# shellcheck shell=bash
# Fresh Debian roots, for steps that must see nothing installed on this machine: unpacked
# from a bare base, entered with chroot, and never able to harm the machine they stand on.
# Sourced after common.sh; everything here needs root.
#
#   make_base TARBALL RELEASE MIRROR      a minimal base root of RELEASE, by debootstrap
#   new_root ROOT TARBALL                 ROOT unpacked from TARBALL, with this machine's
#                                         resolver and its /dev, /proc and /sys
#   use_mirror ROOT RELEASE MIRROR [SECURITY]   apt's sources in ROOT
#   bind_into ROOT FOLDER PLACE           FOLDER of this machine seen at PLACE in ROOT
#   in_root ROOT COMMAND...               COMMAND in ROOT, as root logged in on a console
#   end_root ROOT                         its processes stopped, everything below it unmounted
#   remove_root ROOT                      ended, then removed, never across a mount
#
# A root holds binds of the machine's own /dev, /proc and /sys: removing it while they are
# mounted would remove the machine's device nodes. So every root a shell makes is ended when
# that shell exits (whatever trap it has for its exit runs after), and remove_root refuses a
# root in which anything is still mounted, and crosses into no other file system.

roots_made=()

# mounts_below DIR: the mount points at DIR and below it, as this process sees them.
mounts_below() {
  awk -v dir="$1" '$5 == dir || index($5, dir "/") == 1 { print $5 }' /proc/self/mountinfo
}

# end_root ROOT: the processes whose root lies in ROOT stopped (a daemon may outlive the
# step that started it), then every mount at ROOT and below unmounted, innermost first, lazily
# where it is busy.
end_root() {
  local root link pid mountpoint
  root=$(realpath -m "$1")
  # find stumbles on processes that end while it looks: that is no failure here.
  { find /proc -mindepth 2 -maxdepth 2 -name root \( -lname "$root" -o -lname "$root/*" \) \
    2> /dev/null || true; } | while read -r link; do
    pid=${link#/proc/}
    kill -9 "${pid%/root}" 2> /dev/null || true
  done
  mounts_below "$root" | sort -r | while read -r mountpoint; do
    umount "$mountpoint" 2> /dev/null || umount -l "$mountpoint" 2> /dev/null || true
  done
}

# end_roots: every root this shell made, ended. Run on the shell's exit.
end_roots() {
  local root
  for root in "${roots_made[@]}"; do end_root "$root"; done
  roots_made=()
}

# remove_root ROOT: ended, then removed. Refuses where anything is still mounted in it, and
# never leaves its file system: what is mounted there is not the root's to remove.
remove_root() {
  local root
  root=$(realpath -m "$1")
  [ -e "$root" ] || return 0
  end_root "$root"
  [ -z "$(mounts_below "$root")" ] \
    || fail "not removing $root: still mounted in it: $(mounts_below "$root" | tr '\n' ' ')"
  rm -rf --one-file-system "$root"
}

# roots_end_on_exit: end_roots when this shell exits, before the exit trap it had, which
# then sees the shell's own exit status. In a subshell the parent's trap is only shown, not
# run (bash resets traps there): a subshell ends its roots alone. Its own trap, set after
# new_root, must call end_roots itself.
roots_end_on_exit() {
  [ "${roots_exit_shell:-}" != "$BASHPID" ] || return 0
  roots_exit_shell=$BASHPID
  roots_made=() # a subshell's copy of its parent's: those are the parent's to end
  roots_previous_exit=
  if [ "$BASHPID" = "$$" ]; then
    local trap_now=()
    eval "trap_now=($(trap -p EXIT))" # trap -- 'COMMAND' EXIT
    roots_previous_exit=${trap_now[2]:-}
  fi
  trap roots_on_exit EXIT
}
roots_on_exit() {
  roots_exit_status=$?
  end_roots
  # The trap before it sees the exit status as $? (in the else branch too).
  if roots_status "$roots_exit_status"; then eval "$roots_previous_exit"; else eval "$roots_previous_exit"; fi
}
# roots_status N: returns N.
roots_status() { return "$1"; }

# make_base TARBALL RELEASE MIRROR: a minimal root of RELEASE (debootstrap's minbase) from
# MIRROR, packed into TARBALL; its log beside it.
make_base() {
  local tarball=$1 release=$2 mirror=$3 dir
  dir=$(mktemp -d "$tarball.XXXXXX")
  # debootstrap mounts /proc and /sys in what it makes: ended as any root, should it fail.
  roots_end_on_exit
  roots_made+=("$dir")
  # A release newer than this machine's debootstrap is made as unstable is: every Debian
  # release since 2005 uses the same script.
  local script=()
  [ -e "/usr/share/debootstrap/scripts/$release" ] || script=(/usr/share/debootstrap/scripts/sid)
  quietly "$tarball.log" debootstrap --variant=minbase "$release" "$dir/root" "$mirror" "${script[@]}"
  tar -C "$dir/root" -cf "$tarball.new" . && mv "$tarball.new" "$tarball"
  remove_root "$dir"
}

# new_root ROOT TARBALL: a fresh root unpacked from TARBALL at ROOT (which must not exist),
# with this machine's resolver and the file systems programs and tests expect: /proc, a
# read-only /sys, /dev with a devpts and a /dev/shm of its own.
new_root() {
  local root=$1 tarball=$2
  mkdir "$root"
  root=$(realpath "$root")
  roots_end_on_exit
  roots_made+=("$root")
  tar -C "$root" -xf "$tarball"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc"
  mount -t sysfs -o ro sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
  mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
}

# use_mirror ROOT RELEASE MIRROR [SECURITY]: apt in ROOT takes RELEASE from MIRROR, and its
# security updates from SECURITY where given; as this machine's apt does, it accepts the
# mirror's Release files after their Valid-Until where this machine's accepts them (a mirror
# that serves a snapshot, as testing is served here).
use_mirror() {
  local root=$1 release=$2 mirror=$3 security=${4:-}
  rm -f "$root/etc/apt/sources.list"
  if [ "$(apt-config shell valid Acquire::Check-Valid-Until | sed -n "s/^valid='\(.*\)'$/\1/p")" = false ]; then
    echo 'Acquire::Check-Valid-Until "false";' > "$root/etc/apt/apt.conf.d/99valid-until"
  fi
  {
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$mirror" "$release" "$release"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    if [ -n "$security" ]; then
      printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' "$security" "$release"
      printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    fi
  } > "$root/etc/apt/sources.list.d/debian.sources"
}

# bind_into ROOT FOLDER PLACE: FOLDER of this machine, made where missing, seen at PLACE
# (an absolute path inside ROOT, made where missing).
bind_into() {
  local root=$1 folder=$2 place=$3
  mkdir -p "$folder" "$root$place"
  mount --bind "$folder" "$root$place"
}

# in_root ROOT COMMAND...: as root logged in on a console would, with no display and no input.
in_root() {
  local root=$1
  shift
  chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb CI=true "$@" < /dev/null
}
