#!/usr/bin/env bash
# Runs the README's test command as a new user would, on a fresh minimal Debian 12: a
# debootstrap minbase root with nothing but the base system, a fresh clone of the commit
# under test, root, no display, no input. The project's own scripts install everything
# the tests use. Then the Debian package built there is installed with apt-get into a
# second fresh root and checked there: it starts, its window maps on X11 and on Wayland,
# and purging it leaves none of its files.
#
# Reused between runs, outside any clone: a tarball of the bare base root (renewed after
# a week) and apt's downloaded .deb files, in $ORVEX_CI_CACHE (/var/cache/orvex-ci).
# Never reused: the build, the installed packages, any test state.
#
# Needs root, unshare and the Debian mirror this machine's apt uses; debootstrap it
# installs when missing. Where one is missing it fails and says so; it never runs the
# tests on this machine instead.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
cache=${ORVEX_CI_CACHE:-/var/cache/orvex-ci}
suite=bookworm
started=$SECONDS

fail() { echo "ci-clean-root: $*" >&2; exit 1; }
step() { echo "== $*"; }

# The first URI of an enabled deb source for SUITE, in deb822 (*.sources) or one-line
# (*.list) form.
mirror_for() {
  local wanted=$1 f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk -v wanted="$wanted" '
      BEGIN { RS = ""; FS = "\n" }
      {
        uris = ""; suites = ""; types = ""; enabled = 1
        for (i = 1; i <= NF; i++) {
          line = $i
          if (line ~ /^#/) continue
          if (line ~ /^URIs:/) { sub(/^URIs:[ \t]*/, "", line); uris = line }
          else if (line ~ /^Suites:/) { sub(/^Suites:/, "", line); suites = line " " }
          else if (line ~ /^Types:/) { sub(/^Types:/, "", line); types = line " " }
          else if (line ~ /^Enabled:[ \t]*no/) enabled = 0
        }
        if (enabled && types ~ /[ \t]deb[ \t]/ && suites ~ ("[ \t]" wanted "[ \t]")) {
          split(uris, u, /[ \t]+/); print u[1]; exit
        }
      }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -E 's/\[[^]]*\]//' "$f" | awk -v wanted="$wanted" '$1 == "deb" && $3 == wanted { print $2; exit }'
  done
}

[ "$(id -u)" -eq 0 ] || fail "needs root to make a clean Debian root (debootstrap, chroot, mounts)."
# A fresh machine has no debootstrap: CI installs its own tool, as the project's scripts
# install everything else.
if ! command -v debootstrap > /dev/null; then
  step "apt-get install debootstrap, on this machine, to make the roots"
  { DEBIAN_FRONTEND=noninteractive apt-get update -q \
      && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap; } \
    > /var/tmp/orvex-ci-debootstrap-install.log 2>&1 \
    || { tail -20 /var/tmp/orvex-ci-debootstrap-install.log >&2; fail "debootstrap could not be installed"; }
fi
for tool in debootstrap unshare chroot git tar; do
  command -v "$tool" > /dev/null || fail "$tool is not installed; no clean root can be made."
done
mirror=$(mirror_for $suite | head -n1)
[ -n "$mirror" ] || fail "no Debian mirror for $suite in this machine's apt sources; no clean root can be made."
security=$(mirror_for $suite-security | head -n1)
commit=$(git -C "$src" rev-parse HEAD) || fail "$src is not a git clone."
if [ -n "$(git -C "$src" status --porcelain)" ]; then
  echo "ci-clean-root: note: uncommitted changes are not tested, only commit $commit" >&2
fi

# Everything happens in a mount namespace of its own: the mounts of the roots exist only
# there and vanish with it, whatever way it ends. This outer part removes the work folder
# afterwards, from the machine's namespace, where no mount of it was ever seen.
if [ -z "${ORVEX_CI_INNER:-}" ]; then
  work=$(mktemp -d /var/tmp/orvex-ci.XXXXXX)
  chmod 755 "$work"  # apt's download user must reach into the roots
  status=0
  ORVEX_CI_INNER=$work unshare --mount --propagation private bash "$0" "$@" < /dev/null || status=$?
  if grep -qF " $work/" /proc/self/mountinfo; then
    echo "ci-clean-root: left $work: something is still mounted in it" >&2
  else
    rm -rf "$work"
  fi
  echo "== clean-root CI: $((SECONDS - started)) s, $([ "$status" -eq 0 ] && echo passed || echo FAILED)"
  exit "$status"
fi

work=$ORVEX_CI_INNER
mounts=()
finish() {
  # The processes started in the roots first (a daemon may outlive its test), then the
  # mounts, innermost first.
  local p root
  for p in /proc/[0-9]*; do
    root=$(readlink "$p/root" 2> /dev/null) || continue
    case $root in "$work"/*) kill -9 "${p#/proc/}" 2> /dev/null || true ;; esac
  done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2> /dev/null || umount -l "${mounts[i]}" || true
  done
}
trap finish EXIT

mount_in() {  # mount_in TARGET MOUNT-ARGS...
  local target=$1
  shift
  mount "$@" "$target"
  mounts+=("$target")
}

# The bare base root, from the cache while it is less than a week old.
base=$cache/base-$suite-minbase.tar
mkdir -p "$cache/archives/partial"
if [ -z "$(find "$base" -mtime -7 2> /dev/null)" ]; then
  step "debootstrap --variant=minbase $suite from $mirror"
  t=$SECONDS
  debootstrap --variant=minbase $suite "$work/base" "$mirror" > "$work/debootstrap.log" 2>&1 \
    || { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
  tar -C "$work/base" -cf "$base.new" . && mv "$base.new" "$base"
  rm -rf "$work/base"
  echo "   $((SECONDS - t)) s"
fi

# new_root DIR: a fresh root from the base, with this machine's mirror, its resolver, and
# the file systems programs and tests expect.
new_root() {
  local root=$1
  mkdir "$root"
  tar -C "$root" -xf "$base"
  rm -f "$root/etc/apt/sources.list"
  {
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$mirror" $suite $suite
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    if [ -n "$security" ]; then
      printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' "$security" $suite
      printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    fi
  } > "$root/etc/apt/sources.list.d/debian.sources"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  mount_in "$root/proc" -t proc proc
  mount_in "$root/sys" -t sysfs -o ro sysfs
  mount_in "$root/dev" --bind /dev
  mount_in "$root/dev/pts" -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts
  mount_in "$root/dev/ptmx" --bind "$root/dev/pts/ptmx"
  mount_in "$root/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev shm
  mount_in "$root/var/cache/apt/archives" --bind "$cache/archives"
  chroot "$root" chown _apt:root /var/cache/apt/archives/partial
}

# in_root ROOT COMMAND...: as root logged in on a console would, with no display.
in_root() {
  local root=$1
  shift
  chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb CI=true "$@" < /dev/null
}

# 1. The README's test command in a fresh clone, in the first root.
step "first root: a fresh clone of $commit and bash scripts/test"
build_root=$work/build-root
new_root "$build_root"
git clone -q --no-hardlinks "$src" "$build_root/root/orvex"
git -C "$build_root/root/orvex" checkout -q --detach "$commit"
t=$SECONDS
status=0
in_root "$build_root" bash -c 'cd /root/orvex && bash scripts/test' 2>&1 | tee "$work/test.log" \
  || status=$?
echo "== bash scripts/test: $((SECONDS - t)) s, exit $status"
[ "$status" -eq 0 ] || fail "bash scripts/test failed in the clean root (exit $status)"
# A test that skips for want of a package hides a hole in scripts/install-deps.sh.
if grep -q "tests did not run" "$work/test.log"; then
  sed -n '/tests did not run/,/^$/p' "$work/test.log" >&2
  fail "tests were skipped in the clean root: everything they need must be installed there"
fi

debs=("$build_root"/root/orvex/build/default/tests/packaging/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package from the tests, found: ${debs[*]}"

# 2. The package, installed for real into a second fresh root.
step "second root: apt-get install ./$(basename "${debs[0]}"), start, Wayland, purge"
package_root=$work/package-root
new_root "$package_root"
mkdir "$package_root/root/check"
clone=$build_root/root/orvex
cp "${debs[0]}" "$clone/tests/packaging/installed-package-check.sh" "$clone/tests/ui/with-xvfb.sh" \
  "$clone/tests/ui/wayland_window.sh" "$package_root/root/check/"
t=$SECONDS
in_root "$package_root" bash /root/check/installed-package-check.sh "/root/check/$(basename "${debs[0]}")" \
  || fail "the installed package failed its checks"
echo "== installed package: $((SECONDS - t)) s"

# 3. arm64: cross-built from a fresh clone, its tests run under qemu, in a third fresh root
# (and the core tests natively for x86-64-v3 there); its package installed, started and
# purged in a fourth, where only the package's own dependencies are installed.
step "arm64 roots: cross build, tests under qemu, the package installed and purged"
t=$SECONDS
arm64_root=$work/arm64-root
new_root "$arm64_root"
git clone -q --no-hardlinks "$src" "$arm64_root/root/orvex"
git -C "$arm64_root/root/orvex" checkout -q --detach "$commit"
in_root "$arm64_root" bash /root/orvex/scripts/ci-arm64.sh build || fail "the arm64 build or its tests failed"
arm64_debs=("$arm64_root"/root/orvex/build/arm64/tests/packaging/deb/*_arm64.deb)
[ ${#arm64_debs[@]} -eq 1 ] && [ -f "${arm64_debs[0]}" ] || fail "expected one arm64 package, found: ${arm64_debs[*]}"
arm64_package_root=$work/arm64-package-root
new_root "$arm64_package_root"
mkdir "$arm64_package_root/root/check"
cp "${arm64_debs[0]}" "$arm64_root/root/orvex/scripts/ci-arm64.sh" "$arm64_package_root/root/check/"
in_root "$arm64_package_root" bash /root/check/ci-arm64.sh install "/root/check/$(basename "${arm64_debs[0]}")" \
  || fail "the installed arm64 package failed its checks"
echo "== arm64: $((SECONDS - t)) s"
