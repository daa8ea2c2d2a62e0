#!/usr/bin/env bash
# Runs the README's test command as a new user would, on fresh minimal Debian 12 and
# Debian 13 roots: debootstrap minbase roots with nothing but the base system, a fresh clone
# of the commit under test, root, no display, no input. The project's own scripts install
# everything the tests use. Then the Debian source package is made and built there, as
# Debian builds it (scripts/debian), its build running the whole suite; on Debian 13 twice,
# the second build's packages compared byte for byte with the first's. The binary package
# is then installed with apt-get into a second fresh root of the same release and checked
# there: no library missing, it starts headless, autopkgtest passes against it, and purging
# it leaves none of its files. Debian testing builds the source package too.
#
# The suite runs on both releases, in the package's build. The fuzz targets and the
# sanitizer suite run on one each, to keep a whole run within its time (docs/ci.md says
# which and why): CI asks scripts/test for them through ORVEX_TEST_STAGES.
#
# Reused between runs, outside any clone: a tarball of each bare base root (renewed after a
# week), the tarball of Qt for Windows (scripts/windows-qt) and apt's downloaded .deb files,
# in $ORVEX_CI_CACHE (/var/cache/orvex-ci). Never reused: the builds, the installed packages,
# any test state.
#
# Needs root, unshare and the Debian mirror this machine's apt uses (the same mirror serves
# both releases); debootstrap it installs when missing. Where one is missing it fails and
# says so; it never runs the tests on this machine instead.
#
# The run is made of lanes, each a function below (lane_bookworm, lane_trixie, lane_windows)
# launched side by side in in_namespace, each lane's output prefixed with its name. The
# Windows lane builds Orvex for Windows in a third fresh Debian 12 root and tests it under
# Wine (docs/windows.md). The roots are made and ended by scripts/lib/roots.sh.
set -euo pipefail
shopt -s inherit_errexit

self=$(realpath "${BASH_SOURCE[0]}")
src=$(cd "$(dirname "$self")/.." && pwd)
# shellcheck source=scripts/lib/common.sh
source "$src/scripts/lib/common.sh"
# shellcheck source=scripts/lib/roots.sh
source "$src/scripts/lib/roots.sh"
cache=${ORVEX_CI_CACHE:-/var/cache/orvex-ci}
# What scripts/test runs on each release, beyond the suite.
declare -A stages=([bookworm]="style fuzz" [trixie]="style sanitizers")
declare -A debian_options=([bookworm]="" [trixie]="--reproducible")
# What the installed-package check runs, copied into a package's root in the tree's layout
# (the scripts find each other, and scripts/lib/, by their places in it).
check_files=(scripts/lib/common.sh scripts/ci-arm64.sh tests/packaging/installed-package-check.sh
  tests/desktops/real_desktops.sh tests/desktops/gnome_session.sh tests/desktops/mutter_input.py
  tests/desktops/shell_window.py tests/desktops/brightness.py tests/desktops/checks.sh
  tests/desktops/kde_session.sh tests/desktops/kwin_input.c)

# timed NAME COMMAND...: runs it and says how long it took (a failure ends the run).
timed() {
  local name=$1 t=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - t)) s"
}

preflight() {
  [ "$(id -u)" -eq 0 ] || fail "needs root to make clean Debian roots (debootstrap, chroot, mounts)."
  # A fresh machine has no debootstrap: CI installs its own tool, as the project's scripts
  # install everything else.
  if ! command -v debootstrap > /dev/null; then
    step "apt-get install debootstrap, on this machine, to make the roots"
    apt_install debootstrap
  fi
  for tool in debootstrap unshare chroot git tar; do
    command -v "$tool" > /dev/null || fail "$tool is not installed; no clean root can be made."
  done
  local own
  own=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  mirror=$(apt_uri "$own")
  [ -n "$mirror" ] || fail "no Debian mirror for '$own' in this machine's apt sources; no clean root can be made."
  security=$(apt_uri "$own-security")
  commit=$(git -C "$src" rev-parse HEAD) || fail "$src is not a git clone."
  if [ -n "$(git -C "$src" status --porcelain)" ]; then
    echo "${0##*/}: note: uncommitted changes are not tested, only commit $commit" >&2
  fi
  mkdir -p "$cache/archives/partial"
}

# base_tar RELEASE: the bare base root's tarball, made anew when missing or a week old.
base_tar() {
  local release=$1 base=$cache/base-$1-minbase.tar
  if [ -z "$(find "$base" -mtime -7 2> /dev/null)" ]; then
    step "debootstrap --variant=minbase $release from $mirror" >&2
    make_base "$base" "$release" "$mirror"
  fi
  echo "$base"
}

# fresh_root DIR RELEASE [DOWNLOADS]: a fresh root of that release from its base, with this
# machine's mirror; apt's downloads kept in the cache's folder DOWNLOADS (the release's name
# unless given), each release's in a folder of its own, and a lane's own where it runs apt
# beside another lane of the same release (apt locks it).
fresh_root() {
  local root=$1 release=$2 downloads=${3:-$2} updates=$security
  [ "$release" != testing ] || updates='' # testing has no security support
  new_root "$root" "$(base_tar "$release")"
  use_mirror "$root" "$release" "$mirror" "$updates"
  bind_into "$root" "$cache/archives/$downloads" /var/cache/apt/archives
  mkdir -p "$root/var/cache/apt/archives/partial"
  in_root "$root" chown _apt:root /var/cache/apt/archives/partial
}

# clone_into ROOT: a fresh clone of the commit under test at /root/orvex.
clone_into() {
  git clone -q --no-hardlinks "$src" "$1/root/orvex"
  git -C "$1/root/orvex" checkout -q --detach "$commit"
}

# test_release RELEASE: the README's test command in a fresh clone in a fresh root, with
# this release's stages. A test that skips for want of a package hides a hole in
# scripts/install-deps.sh, and fails the run.
test_release() {
  local release=$1 root=$work/build-$1 status=0
  fresh_root "$root" "$release"
  clone_into "$root"
  in_root "$root" env ORVEX_TEST_STAGES="${stages[$release]}" bash -c \
    "cd /root/orvex && bash scripts/test && bash scripts/debian ${debian_options[$release]} \
      && bash tests/scripts/roots_leave_the_host.sh" \
    2>&1 | tee "$work/test-$release.log" || status=$?
  [ "$status" -eq 0 ] || fail "bash scripts/test or scripts/debian failed on $release (exit $status)"
  if grep -q "tests did not run" "$work/test-$release.log"; then
    sed -n '/tests did not run/,/^$/p' "$work/test-$release.log" >&2
    fail "tests were skipped on $release: everything they need must be installed there"
  fi
}

# package_release RELEASE: what scripts/debian left in that root (the source package, the
# binary packages), in $work/debs/RELEASE.
package_release() {
  local release=$1 root=$work/build-$1
  mkdir -p "$work/debs/$release"
  find "$root/root/orvex/build/debian" -maxdepth 1 -type f -name 'orvex*' \
    -exec cp -t "$work/debs/$release/" {} +
  ls "$work/debs/$release"
}

# the_package FILE...: the one package a glob named; fails where it named none or several.
the_package() {
  if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    fail "expected one package, found: $*"
  fi
  echo "$1"
}

# package_root ROOT RELEASE CLONE FILE...: a second fresh root of RELEASE, for the check of
# an installed package: the FILEs (the package, its source) and the scripts of the check
# from CLONE in /root/check.
package_root() {
  local root=$1 release=$2 clone=$3
  shift 3
  fresh_root "$root" "$release"
  mkdir "$root/root/check"
  (cd "$clone" && cp --parents "${check_files[@]}" "$root/root/check/")
  cp "$@" "$root/root/check/"
}

# check_package RELEASE: the package installed with apt-get into a second fresh root of the
# same release, started, and purged; then autopkgtest, run against it from its source there
# (the null server: the root is the testbed), installs it again and runs its tests.
check_package() {
  local release=$1 root=$work/package-$1 deb dsc
  deb=$(the_package "$work/debs/$release"/orvex_*.deb)
  dsc=$(the_package "$work/debs/$release"/orvex_*.dsc)
  package_root "$root" "$release" "$work/build-$release/root/orvex" "$deb" "$dsc" \
    "$work/debs/$release"/orvex_*.tar.xz
  in_root "$root" bash /root/check/tests/packaging/installed-package-check.sh --headless \
    "/root/check/${deb##*/}" || fail "the installed package failed its checks on $release"
  in_root "$root" bash -c 'source /root/check/scripts/lib/common.sh && apt_install autopkgtest dpkg-dev' \
    || fail "autopkgtest could not be installed on $release"
  in_root "$root" autopkgtest --output-dir /root/autopkgtest "/root/check/${deb##*/}" \
    "/root/check/${dsc##*/}" -- null || fail "autopkgtest failed on $release"
}

# release_flow RELEASE: this release's stages of the tests in a fresh root, the source and
# binary packages made there (the suite running in their build), and the package installed
# and checked in a second fresh root.
release_flow() {
  local release=$1
  step "$release: a fresh clone of $commit, ORVEX_TEST_STAGES='${stages[$release]}' bash scripts/test, bash scripts/debian ${debian_options[$release]}"
  timed "$release: bash scripts/test" test_release "$release"
  timed "$release: package" package_release "$release"
  step "$release: apt-get install the package into a fresh root, start, purge; autopkgtest"
  timed "$release: installed package" check_package "$release"
}

# arm64_flow: the project cross-built for arm64 in a fresh Debian 12 root, its core and
# catalogue tests and the window's tests that qemu can run, the core and catalogue tests
# natively for x86-64-v3 there too (scripts/ci-arm64.sh build); then its arm64 package
# installed, started under qemu and purged in another fresh root, where only the package's
# own dependencies come in (scripts/ci-arm64.sh install, the check of every package).
arm64_flow() {
  local root=$work/arm64-build package_root=$work/arm64-package deb
  step "arm64: cross build, its tests under qemu, the package installed and purged"
  fresh_root "$root" bookworm
  clone_into "$root"
  in_root "$root" bash /root/orvex/scripts/ci-arm64.sh build || fail "the arm64 build or its tests failed"
  deb=$(the_package "$root"/root/deb/orvex_*_arm64.deb)
  package_root "$package_root" bookworm "$root/root/orvex" "$deb"
  in_root "$package_root" bash /root/check/scripts/ci-arm64.sh install "/root/check/${deb##*/}" \
    || fail "the installed arm64 package failed its checks"
}

# desktops_flow: the Debian 12 package installed into a fresh root with GNOME Shell and KDE's
# KWin, and its window checked on each running headless on Wayland, as their own sessions run
# (tests/desktops/real_desktops.sh).
desktops_flow() {
  local root=$work/desktops deb
  step "desktops: the package on GNOME Shell and KWin, headless"
  deb=$(the_package "$work/debs/bookworm"/orvex_*.deb)
  package_root "$root" bookworm "$work/build-bookworm/root/orvex" "$deb"
  in_root "$root" bash /root/check/tests/desktops/real_desktops.sh "/root/check/${deb##*/}" \
    /root/desktops || fail "the window failed its checks on GNOME Shell or KWin"
}

# windows_flow: Orvex cross-built for Windows in a fresh Debian 12 root, its tests run under
# Wine, and its installer installed, started and uninstalled under Wine (scripts/windows
# test). Qt for Windows, which takes most of an hour to build beside the other lanes, is kept
# between runs in the cache, under a name of its source's version and of how it is made
# (scripts/windows-qt).
windows_flow() {
  local root=$work/windows
  step "windows: Qt for Windows from the cache or built, Orvex cross-built, tested under Wine"
  fresh_root "$root" bookworm bookworm-windows
  clone_into "$root"
  bind_into "$root" "$cache/qt-windows" /var/cache/orvex
  in_root "$root" bash -c 'cd /root/orvex && bash scripts/windows test' \
    || fail "the Windows build, its tests under Wine or its installer failed"
}

# testing_flow: Debian testing, where an upload goes after unstable: the source package made
# and built there (without its tests, for time) and lintian's verdict on it (scripts/debian).
testing_flow() {
  local root=$work/testing
  step "testing: the source package made, built and checked by lintian on Debian testing"
  fresh_root "$root" testing
  clone_into "$root"
  in_root "$root" env DEB_BUILD_OPTIONS=nocheck bash -c 'cd /root/orvex && bash scripts/debian' \
    || fail "the source package failed to build, or lintian faulted it, on Debian testing"
}

# The lanes: one function each, named lane_NAME, launched in in_namespace.
lane_bookworm() {
  release_flow bookworm
  timed desktops desktops_flow
  # arm64 after Debian 12, whose stages are the shorter ones.
  timed arm64 arm64_flow
}
# Debian testing goes after Debian 13, not after Windows: with an empty cache the Windows
# lane builds Qt for Windows and is the longest by far.
lane_trixie() {
  release_flow trixie
  timed testing testing_flow
}
lane_windows() { timed windows windows_flow; }

# lane NAME: lane_NAME in the background, in a process of its own so that its first failure
# (fail, or set -e) ends that lane alone; its output prefixed with NAME, and kept whole in
# $work/lane-NAME.log; its verdict in $work/result-NAME.
lane() {
  local name=$1
  lanes+=("$name")
  {
    "lane_$name" &
    if wait $!; then echo passed; else echo FAILED; fi > "$work/result-$name"
  } 2>&1 | tee "$work/lane-$name.log" | sed -u "s/^/$name | /" &
}

# Everything in the run's own mount namespace: the mounts of the roots exist only there and
# vanish with it, whatever way it ends. The lanes go side by side: much of each is waiting
# (downloads, X and Wayland round trips, a test's polls), which the others' work fills.
in_namespace() {
  trap finish EXIT
  local name status=0 bookworm trixie
  # The base roots made first, side by side: two lanes start from Debian 12's, and would
  # otherwise both make it, in one folder.
  base_tar bookworm > /dev/null &
  bookworm=$!
  base_tar trixie > /dev/null &
  trixie=$!
  wait "$bookworm" || fail "no base root of Debian 12"
  wait "$trixie" || fail "no base root of Debian 13"
  lanes=()
  lane bookworm
  lane trixie
  lane windows
  wait
  # A failed lane's last words again, where the end of the run's output shows them: its
  # lines were mixed with the other lanes' while they ran.
  for name in "${lanes[@]}"; do
    [ "$(cat "$work/result-$name")" = passed ] && continue
    echo "== the end of the $name lane's output, which failed:"
    tail -n 150 "$work/lane-$name.log" | sed "s/^/$name | /"
  done
  # Each lane's verdict, under CTest's own closing lines of its runs.
  for name in "${lanes[@]}"; do
    grep -E "^[0-9]+% tests passed" "$work/test-$name.log" 2> /dev/null || true
    echo "== $name: $(cat "$work/result-$name")"
    [ "$(cat "$work/result-$name")" = passed ] || status=1
  done
  return "$status"
}

# finish: whatever any lane left in the work folder ended, its processes and its mounts.
finish() { end_root "$work"; }

main() {
  local started=$SECONDS status=0
  preflight
  work=$(mktemp -d /var/tmp/orvex-ci.XXXXXX)
  chmod 755 "$work" # apt's download user must reach into the roots
  export work mirror security commit
  # The one time the script starts itself again: unshare gives a new mount namespace only
  # to a program it starts, never to the shell that calls it; this shell stays outside, to
  # check from there that nothing stayed mounted.
  unshare --mount --propagation private bash "$self" in-namespace < /dev/null || status=$?
  # From the machine's namespace, where no mount of the work folder was ever seen.
  if [ -n "$(mounts_below "$work")" ]; then
    echo "${0##*/}: left $work: something is still mounted in it" >&2
  else
    rm -rf --one-file-system "$work"
  fi
  echo "== clean-root CI: $((SECONDS - started)) s, $([ "$status" -eq 0 ] && echo passed || echo FAILED)"
  return "$status"
}

case ${1:-} in
  "") main ;;
  in-namespace) in_namespace ;; # main's own, once in the private mount namespace
  *) echo "usage: $0" >&2; exit 2 ;;
esac
