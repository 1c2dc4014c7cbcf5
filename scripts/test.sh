#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets (clang with libFuzzer, in
# build/fuzz) and the test configuration (Debug with AddressSanitizer and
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
# The fuzz build runs beside the test build, with a quarter of the jobs (it is
# about a fifth of the work): it fills the cores the test build leaves idle while
# it waits on a link, and it is done before the test build is. Its output goes to
# build/fuzz/build.log, shown if it fails.
fuzz_jobs=$(( jobs / 4 > 0 ? jobs / 4 : 1 ))
cmake --build build/fuzz -j "$fuzz_jobs" --target fuzz_chart_api fuzz_text > build/fuzz/build.log 2>&1 &
fuzz_build=$!
test_status=0
cmake --build build/test -j "$jobs" || test_status=$?
fuzz_status=0
wait "$fuzz_build" || fuzz_status=$?
if [ "$fuzz_status" -ne 0 ]; then
  cat build/fuzz/build.log
  echo "The fuzz build (build/fuzz) failed." >&2
fi
[ "$test_status" -eq 0 ] && [ "$fuzz_status" -eq 0 ] || exit 1
echo "Built the fuzz targets (build/fuzz) and the test configuration (build/test)."
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j "$jobs"
