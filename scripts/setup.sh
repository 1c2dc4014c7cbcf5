#!/usr/bin/env bash
# Installs the Debian packages that one command of Orvex needs and that are not yet
# present (with sudo when not run as root). Idempotent: with everything installed
# it only checks and returns.
#
# Usage: scripts/setup.sh [app|test|bench]
#   app    (the default; scripts/run-app.sh) the build tools and Qt 6, and on a
#          machine without a display Xvfb and xauth for a virtual screen;
#   test   (scripts/test.sh) those and the test, fuzz and sanitizer tools:
#          GoogleTest, clang with its sanitizer and libFuzzer runtime, lld, Xvfb,
#          xauth, xdotool, ImageMagick and the DejaVu fonts the tests measure;
#   bench  the build tools, Qt 6 and Google Benchmark (bench/README.md).
# ORVEX_PEERS=1 adds the plotting library timed side by side with Orvex in
# bench/peers/ (its Qt 6 build: the library is libqcustomplot2.1-qt6, the header
# comes with -dev).
set -euo pipefail
command=${1:-app}

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev)
case "$command" in
  app)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then packages+=(xvfb xauth); fi ;;
  test)
    packages+=(libgtest-dev libgmock-dev clang lld python3-clang-14 xvfb xauth xdotool imagemagick fonts-dejavu-core
               fonts-dejavu-extra) ;;
  bench)
    packages+=(libbenchmark-dev) ;;
  *)
    echo "usage: scripts/setup.sh [app|test|bench]" >&2
    exit 2 ;;
esac
if [ "${ORVEX_PEERS:-}" = "1" ]; then
  packages+=(libqcustomplot-dev libqcustomplot2.1-qt6)
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# Runs apt-get. Another install, or the automatic update a fresh machine starts
# right after boot, holds the package manager's lock for minutes: apt-get then
# fails at once ("Could not get lock", status 100). Wait for the lock instead,
# up to ORVEX_APT_LOCK_WAIT seconds (default 600), saying so, and try again.
apt_get() {
  local limit=${ORVEX_APT_LOCK_WAIT:-600} waited=0 status=0 output
  output=$(mktemp)
  while :; do
    if $sudo apt-get "$@" 2>&1 | tee "$output"; then status=0; else status=${PIPESTATUS[0]}; fi
    if [ "$status" -eq 0 ] || ! grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' "$output"; then
      rm -f "$output"
      return "$status"
    fi
    if [ "$waited" -ge "$limit" ]; then
      echo "The package manager's lock is still held after ${waited} s; giving up (another install or an automatic update is running: try again once it has finished)." >&2
      rm -f "$output"
      return "$status"
    fi
    echo "Waiting for the package manager: another install or an automatic update holds its lock (${waited} s of at most ${limit} s)..." >&2
    sleep 10
    waited=$((waited + 10))
  done
}

updated=0
update() { [ $updated = 1 ] || { apt_get update -qq; updated=1; }; }
installed() { [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" = "install ok installed" ]; }
offered() { apt-cache policy "$1" 2>/dev/null | grep -q 'Candidate: [^(]'; }

# clang's sanitizer and libFuzzer runtime. Its package is named by what the release
# offers: libclang-rt-dev where there is one (it follows the release's clang), else
# libclang-rt-N-dev for clang's major version N; where neither exists, clang's own
# packages hold the runtime.
clang_runtime() {
  if offered libclang-rt-dev; then echo libclang-rt-dev; return; fi
  local major
  major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
  [ -n "$major" ] || major=$(apt-cache depends clang 2>/dev/null | sed -n 's/.*Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
  if [ -n "$major" ] && offered "libclang-rt-$major-dev"; then echo "libclang-rt-$major-dev"; fi
}

# The runtime is there when clang's runtime folder holds AddressSanitizer and libFuzzer.
runtime_present() {
  local dir
  dir=$(clang -print-runtime-dir 2>/dev/null) &&
    compgen -G "$dir/libclang_rt.asan*.a" >/dev/null && compgen -G "$dir/libclang_rt.fuzzer*.a" >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ "$command" = test ] && ! runtime_present; then
  runtime=$(clang_runtime)
  # Without the package lists (a fresh system) nothing is offered yet.
  if [ -z "$runtime" ] && ! offered clang; then
    update
    runtime=$(clang_runtime)
  fi
  if [ -n "$runtime" ] && ! installed "$runtime"; then missing+=("$runtime"); fi
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
update
apt_get install -y -qq --no-install-recommends "${missing[@]}"
