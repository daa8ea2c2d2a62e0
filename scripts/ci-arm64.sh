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
# install: the arm64 package through tests/packaging/installed-package-check.sh, as the
# amd64 ones, with qemu in front: installed with apt-get into a root with arm64 enabled, its
# libraries and Qt's platform plugins' all found, the program started offscreen, then purged.
# That script and scripts/lib/ must stand beside this one as in the tree.
#
# qemu runs each arm64 program as a command (CMAKE_CROSSCOMPILING_EMULATOR); nothing is
# registered with binfmt_misc, which belongs to the whole machine.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

# tested LOG CTEST-ARGS...: ctest quietly into LOG, and of a passing run, CTest's count.
tested() {
  local log=$1
  shift
  quietly "$log" ctest "$@"
  grep -E "tests passed" "$log" || true
}
# The root is thrown away after the run: dpkg need not sync each file it unpacks.
throwaway_root() { echo force-unsafe-io > /etc/dpkg/dpkg.cfg.d/ci-unsafe-io; }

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
  tested /tmp/test-x86-64-v3.log --preset core-x86-64-v3
}

build() {
  cd "$(dirname "$0")/.."
  local t=$SECONDS
  step "packages: the native compiler, the arm64 cross compiler, qemu and the arm64 -dev packages"
  throwaway_root
  add_architecture arm64
  apt_install g++ cmake make libgtest-dev dpkg-dev file \
    g++-aarch64-linux-gnu qemu-user-static qt6-base-dev-tools \
    qt6-base-dev:arm64 libgtest-dev:arm64 libcups2-dev:arm64 lintian devscripts
  echo "   $((SECONDS - t)) s"

  t=$SECONDS
  native_x86_64_v3
  echo "   $((SECONDS - t)) s"

  t=$SECONDS
  step "arm64: core and catalogue tests under qemu"
  # The window's tests are built last, for qemu to run those it can (docs/processors.md);
  # packaging builds only what it installs.
  cmake --preset arm64 -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON > /dev/null
  quietly /tmp/build-arm64-tests.log cmake --build --preset arm64 --target test_core test_catalogue
  tested /tmp/test-arm64.log --preset arm64
  echo "   $((SECONDS - t)) s"

  t=$SECONDS
  step "arm64: the program, started offscreen under qemu, and its package"
  quietly /tmp/build-arm64-program.log cmake --build --preset arm64 --target orvex orvex_printing
  QT_QPA_PLATFORM=offscreen keeps_running 5 /tmp/offscreen.log qemu-aarch64-static build/arm64/bin/orvex
  echo "== build/arm64/bin/orvex runs offscreen under qemu"
  # The package from the source package, cross-built as Debian would (scripts/debian), for the
  # second root: into /root/deb.
  bash scripts/debian --host-arch arm64
  mkdir -p /root/deb
  cp build/debian/orvex_*_arm64.deb /root/deb/
  echo "   $((SECONDS - t)) s"

  t=$SECONDS
  step "arm64: the window's tests under qemu"
  # Not those that start another program (qemu 7.2 refuses the clone with which
  # QProcess::start forks; the real-window tests exec the arm64 program from shell), nor the
  # long random explorations (tst_hostile, tst_window_model) that amd64 runs.
  local programs=(tst_calculator tst_printing tst_window_layout tst_window_behaviour
    tst_window_clipboard tst_conversion_list tst_window_accessories tst_window_scaling)
  quietly /tmp/build-arm64-window.log cmake --build --preset arm64 --target "${programs[@]}"
  tested /tmp/test-arm64-window.log --test-dir build/arm64 --output-on-failure \
    -R '^(tst_calculator|tst_printing_no_printer|tst_window_(layout|behaviour|clipboard|accessories|scaling_[0-9]+)|tst_conversion_list)$'
  echo "   $((SECONDS - t)) s"
}

# The arm64 package in the check that every package of the project meets once installed,
# its programs run by qemu. Headless: the X11 and Wayland steps start the program as the
# machine's own, which an arm64 one is not here (nothing is registered with binfmt_misc);
# the window's tests under qemu are the build's.
install() {
  throwaway_root
  apt_install qemu-user-static
  bash "$(dirname "${BASH_SOURCE[0]}")/../tests/packaging/installed-package-check.sh" \
    --emulator qemu-aarch64-static --headless "$1"
}

case ${1:-} in
  build) build ;;
  install) [ $# -eq 2 ] || fail "usage: $0 install <package.deb>"; install "$2" ;;
  *) echo "usage: $0 build | install <package.deb>" >&2; exit 2 ;;
esac
