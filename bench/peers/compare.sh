#!/usr/bin/env bash
# Times orvex-render and peer-render (QCustomPlot) on the same workloads, one program
# after the other, and prints for each mode (static, pan, stream), kind and size both
# median redraws, both build times, both heap growths per point over the build, and
# ours/peer.
# Needs the peer library: ORVEX_PEERS=1 bash scripts/setup.sh bench.
# Usage: bench/peers/compare.sh   (MODES, KINDS, SIZES and REPEAT in the environment
# narrow the run, e.g. MODES="pan stream" SIZES=100000 REPEAT=5)
set -euo pipefail
# Qt wants a private runtime folder; without one each program says so on every run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build/release-peers"
repeat=${REPEAT:-15}
modes=${MODES:-static pan stream}
kinds=${KINDS:-line scatter}
sizes=${SIZES:-10000 100000 1000000}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEX_TESTS=OFF >/dev/null
if ! ninja -C "$build" -t targets all | grep '^peer-render:' >/dev/null; then
  echo "compare.sh: QCustomPlot (Qt 6) not found; install it with ORVEX_PEERS=1 bash scripts/setup.sh bench" >&2
  exit 1
fi
ninja -C "$build" -j3 orvex-render peer-render >/dev/null

# field NAME LINE: the value of NAME=... in one output line.
field() { tr ' ' '\n' <<<"$2" | sed -n "s/^$1=//p"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0 ? a / b : 0) }'; }

printf '%-7s %-8s %8s %11s %11s %7s %11s %11s %7s %9s %9s %7s\n' mode kind n ours_med peer_med ratio \
  ours_build peer_build ratio ours_B/pt peer_B/pt ratio
for mode in $modes; do
  for kind in $kinds; do
    for n in $sizes; do
      ours=$("$build/bench/orvex-render" "$kind" "$n" "$repeat" "$mode")
      peer=$("$build/bench/peers/peer-render" "$kind" "$n" "$repeat" "$mode")
      om=$(field median "$ours"); pm=$(field median "$peer")
      ob=$(field build_ms "$ours"); pb=$(field build_ms "$peer")
      oy=$(field bytes_per_point "$ours"); py=$(field bytes_per_point "$peer")
      printf '%-7s %-8s %8s %11.3f %11.3f %7.2f %11.3f %11.3f %7.2f %9.1f %9.1f %7.2f\n' "$mode" "$kind" "$n" \
        "$om" "$pm" "$(ratio "$om" "$pm")" "$ob" "$pb" "$(ratio "$ob" "$pb")" "$oy" "$py" "$(ratio "$oy" "$py")"
    done
  done
done
echo "milliseconds; median of $repeat redraws of 800 x 600 (pan and stream: the change included);"
echo "build: every point added and the first picture; B/pt: heap growth over the build per point; ratio = ours / peer"
