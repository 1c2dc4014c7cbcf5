#!/usr/bin/env bash
# Installs the Debian packages Orvex needs that are not yet present. Idempotent:
# with everything installed it only checks and returns.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra xvfb xauth xdotool imagemagick clang
          libclang-rt-14-dev)
# ORVEX_PEERS=1 adds the plotting library timed side by side with Orvex in bench/peers/
# (its Qt 6 build: the library is libqcustomplot2.1-qt6, the header comes with -dev).
if [ "${ORVEX_PEERS:-}" = "1" ]; then
  packages+=(libqcustomplot-dev libqcustomplot2.1-qt6)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
