# shellcheck shell=bash
# What the project's scripts share; each sources it:
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# fail MESSAGE...: says what failed, named by the script that stops, and stops.
fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# step MESSAGE...: the heading of a step in the log.
step() { echo "== $*"; }

# as_root COMMAND...: as root, through sudo where the script is not.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# installed PACKAGE: whether dpkg has that package installed.
installed() { dpkg-query -W -f='${Status}' "$1" 2> /dev/null | grep -q 'install ok installed'; }

# apt_install PACKAGE...: installs those of the packages (names, or paths of .deb files)
# that are not installed yet, with apt-get and without what they merely recommend. The
# package lists are read anew first, once a run. Says what apt brought in; shows the end
# of apt's log where it fails.
apt_install() {
  local wanted=() package log status=0
  for package; do
    case $package in
      */*.deb) wanted+=("$package") ;;
      *) installed "$package" || wanted+=("$package") ;;
    esac
  done
  [ ${#wanted[@]} -gt 0 ] || return 0
  log=$(mktemp)
  if [ -z "${ORVEX_APT_UPDATED:-}" ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q > "$log" 2>&1 || status=$?
    ORVEX_APT_UPDATED=1
  fi
  if [ "$status" -eq 0 ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      "${wanted[@]}" >> "$log" 2>&1 || status=$?
  fi
  if [ "$status" -ne 0 ]; then
    tail -n 30 "$log" >&2
    rm -f "$log"
    fail "apt-get install ${wanted[*]}"
  fi
  grep -E "newly installed" "$log" || true
  rm -f "$log"
}

# apt_uri SUITE: the address of the mirror this machine's apt uses for SUITE (bookworm,
# trixie-security), from apt's own list of what it fetches; empty where it uses none.
apt_uri() {
  # shellcheck disable=SC2016 # apt's own field, not the shell's
  apt-get indextargets --no-release-info --format '$(REPO_URI)' 'Identifier: Packages' \
    "Release: $1" | awk 'NR == 1'
}
