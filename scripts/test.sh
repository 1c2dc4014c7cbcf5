#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets (clang with libFuzzer, in
# build/fuzz), then the test configuration (Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer; no benchmarks), both failing on any compiler
# warning, and runs every test through CTest on
# Qt's offscreen platform: each test program whole or in a few parts side by side,
# the end-to-end checks under Xvfb, a few seconds of fuzzing per fuzz target, and
# the host program of examples/host built against the chart installed into a
# scratch prefix, run and its picture checked.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
jobs=$(nproc 2>/dev/null || echo 2)
# Both builds fail on a compiler warning (ORVEX_WERROR): gcc's and clang's.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DORVEX_FUZZ=ON \
  -DORVEX_TESTS=OFF -DORVEX_BENCH=OFF -DORVEX_WERROR=ON >/dev/null
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVEX_SANITIZE=ON -DORVEX_BENCH=OFF \
  -DORVEX_FUZZ_BINARY_DIR="$PWD/build/fuzz" -DORVEX_WERROR=ON >/dev/null
# The fuzz build first, then the test build, each with every core: side by
# side, the clang and gcc compiles (each reading a precompiled header of some
# 150 MB, when those are on) contend for memory and take longer in sum than one
# after the other.
cmake --build build/fuzz -j "$jobs" --target fuzz_chart_api fuzz_text
cmake --build build/test -j "$jobs"
echo "Built the fuzz targets (build/fuzz) and the test configuration (build/test)."
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j "$jobs"
