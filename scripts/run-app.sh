#!/usr/bin/env bash
# Installs what is missing, builds Orvex in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh app
if [ ! -x build/release/app/orvex ]; then
  echo "Building Orvex (the first build takes about 40 s on 8 cores, 2¼ minutes on 2; later runs rebuild only what changed)..."
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEX_TESTS=OFF >/dev/null
cmake --build build/release --target orvex
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Orvex under xvfb-run (a virtual screen)."
  exec xvfb-run -a build/release/app/orvex "$@"
fi
exec build/release/app/orvex "$@"
