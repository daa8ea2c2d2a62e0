#!/usr/bin/env bash
# CI on other processors, run as root in a fresh minimal Debian 12 amd64 root (see
# scripts/ci-clean-root.sh), never on a developer's machine:
#
#   ci-arm64.sh build             in a clone of the commit (this script's own), in one root
#   ci-arm64.sh install PKG.deb   in a second fresh root, with the package built by the first
#
# build: the core and catalogue tests built natively for x86-64-v3 (fused multiply-add on
# hand) and run where the processor has it; then the whole project cross-built for arm64
# with Debian's multiarch packages and cmake/aarch64-linux-gnu.cmake, the core and
# catalogue tests run under qemu-user-static, the program started offscreen under qemu,
# the package made and checked by the packaging_deb test (labelled arm64), and the
# window's tests that qemu can run.
# install: the arm64 package installed with apt-get into a root with arm64 enabled, its
# libraries all found, the program started offscreen under qemu, then purged.
#
# qemu runs each arm64 program as a command (CMAKE_CROSSCOMPILING_EMULATOR); nothing is
# registered with binfmt_misc, which belongs to the whole machine.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
# quietly LOG COMMAND...: the command's output goes to LOG, shown whole if it fails; of
# a passing test run, CTest's count.
quietly() {
  local log=$1
  shift
  "$@" > "$log" 2>&1 || { cat "$log" >&2; fail "$*"; }
  grep -E "tests passed" "$log" || true
}
apt_install() {
  apt-get install -y -q --no-install-recommends "$@" > /tmp/apt-install.log 2>&1 \
    || { tail -30 /tmp/apt-install.log >&2; fail "apt-get install $*"; }
  grep -E "newly installed|^Need to get" /tmp/apt-install.log || true
}
enable_arm64() {
  # The root is thrown away after the run: dpkg need not sync each file it unpacks.
  echo force-unsafe-io > /etc/dpkg/dpkg.cfg.d/ci-unsafe-io
  dpkg --add-architecture arm64
  apt-get -qq update
}

# Starts an arm64 program offscreen under qemu; still running after five seconds
# (timeout's 124) means it started and did not fail.
starts_offscreen() {
  local status=0
  QT_QPA_PLATFORM=offscreen timeout 5 qemu-aarch64-static "$1" > /tmp/offscreen.log 2>&1 || status=$?
  [ "$status" -eq 124 ] || { cat /tmp/offscreen.log >&2; fail "$1 ended with status $status offscreen under qemu"; }
  echo "== $1 runs offscreen under qemu"
}

# The native build for x86-64-v3, where this processor runs it (the dynamic loader lists
# the levels it supports).
native_x86_64_v3() {
  local levels
  levels=$(/lib64/ld-linux-x86-64.so.2 --help 2> /dev/null || true)
  if ! grep -q "x86-64-v3 (supported" <<< "$levels"; then
    echo "== NOTE: this processor does not run x86-64-v3 code (no FMA or AVX2): the core and"
    echo "   catalogue tests built for it are not run here; those for arm64 below still are."
    return
  fi
  step "core and catalogue tests, native x86-64-v3"
  cmake --preset core-x86-64-v3 > /dev/null
  quietly /tmp/build-x86-64-v3.log cmake --build --preset core-x86-64-v3
  quietly /tmp/test-x86-64-v3.log ctest --preset core-x86-64-v3
}

build() {
  cd "$(dirname "$0")/.."
  local t=$SECONDS
  step "packages: the native compiler, the arm64 cross compiler, qemu and the arm64 -dev packages"
  enable_arm64
  apt_install g++ cmake make libgtest-dev dpkg-dev file \
    g++-aarch64-linux-gnu qemu-user-static qt6-base-dev-tools \
    qt6-base-dev:arm64 libgtest-dev:arm64 libcups2-dev:arm64 lintian devscripts
  echo "   $((SECONDS - t)) s"

  t=$SECONDS
  native_x86_64_v3
  echo "   $((SECONDS - t)) s"

  t=$SECONDS
  step "arm64: core and catalogue tests under qemu"
  # The window's tests are not built here (see the README), so packaging builds only what
  # it installs.
  cmake --preset arm64 -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON > /dev/null
  quietly /tmp/build-arm64-tests.log cmake --build --preset arm64 --target test_core test_catalogue
  quietly /tmp/test-arm64.log ctest --preset arm64
  echo "   $((SECONDS - t)) s"

  t=$SECONDS
  step "arm64: the program, started offscreen under qemu, and its package"
  quietly /tmp/build-arm64-program.log cmake --build --preset arm64 --target orvex orvex_printing
  starts_offscreen build/arm64/bin/orvex
  quietly /tmp/test-arm64-package.log ctest --test-dir build/arm64 -R '^packaging_deb$' --output-on-failure
  # The package for the second root, made as CI makes the others: into /root/deb.
  quietly /tmp/cpack-arm64.log cpack --config build/arm64/CPackConfig.cmake -G DEB -B /root/deb
  ls /root/deb/*_arm64.deb
  echo "   $((SECONDS - t)) s"

  t=$SECONDS
  step "arm64: the window's tests under qemu"
  # Not those that start another program (qemu 7.2 refuses the clone with which
  # QProcess::start forks; the real-window tests exec the arm64 program from shell), nor the
  # long random explorations (tst_hostile, tst_window_model) that amd64 runs.
  local programs=(tst_calculator tst_printing tst_window_layout tst_window_behaviour
    tst_window_clipboard tst_conversion_list tst_window_accessories tst_window_scaling)
  quietly /tmp/build-arm64-window.log cmake --build --preset arm64 --target "${programs[@]}"
  quietly /tmp/test-arm64-window.log ctest --test-dir build/arm64 --output-on-failure \
    -R '^(tst_calculator|tst_printing_no_printer|tst_window_(layout|behaviour|clipboard|accessories|scaling_[0-9]+)|tst_conversion_list)$'
  echo "   $((SECONDS - t)) s"
}

install() {
  local deb
  deb=$(realpath "$1")
  step "arm64 enabled; apt-get install ./$(basename "$deb")"
  enable_arm64
  apt_install qemu-user-static "$deb"
  [ "$(dpkg-query -W -f='${Status} ${Architecture}' orvex)" = "install ok installed arm64" ] \
    || fail "orvex:arm64 is not installed"
  dpkg -L orvex > /tmp/files

  # Every ELF file of the package, its libraries resolved by the arm64 dynamic loader.
  local path missing count=0
  while read -r path; do
    if [ ! -f "$path" ] || [ "$(head -c 4 "$path" | od -An -c | tr -d ' ')" != '177ELF' ]; then continue; fi
    count=$((count + 1))
    missing=$(qemu-aarch64-static /lib/ld-linux-aarch64.so.1 --list "$path" | grep "not found" || true)
    [ -z "$missing" ] || fail "missing libraries for $path: $missing"
  done < /tmp/files
  [ "$count" -gt 0 ] || fail "the package installs no program"
  echo "== no library missing for its $count programs and modules"
  starts_offscreen /usr/bin/orvex

  apt-get purge -y -q orvex > /tmp/purge.log 2>&1 || { cat /tmp/purge.log >&2; fail "apt-get purge orvex failed"; }
  local left=()
  while read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
      if [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" > /dev/null 2>&1; then left+=("$path/"); fi
    elif [ -e "$path" ] || [ -L "$path" ]; then
      left+=("$path")
    fi
  done < /tmp/files
  [ ${#left[@]} -eq 0 ] || fail "after apt-get purge orvex these remain: ${left[*]}"
  echo "== apt-get purge orvex: none of its $(wc -l < /tmp/files) paths are left"
}

case ${1:-} in
  build) build ;;
  install) [ $# -eq 2 ] || fail "usage: $0 install <package.deb>"; install "$2" ;;
  *) echo "usage: $0 build | install <package.deb>" >&2; exit 2 ;;
esac
