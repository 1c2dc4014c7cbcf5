#!/usr/bin/env bash
# Times orvex-render and peer-render (QCustomPlot) on the same workloads, one program
# after the other, and prints both median redraws, both build times and ours/peer.
# Needs the peer library: ORVEX_PEERS=1 scripts/setup.sh. Usage: bench/peers/compare.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build/release-peers"
repeat=15

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEX_TESTS=OFF >/dev/null
if ! ninja -C "$build" -t targets all | grep '^peer-render:' >/dev/null; then
  echo "compare.sh: QCustomPlot (Qt 6) not found; install it with ORVEX_PEERS=1 scripts/setup.sh" >&2
  exit 1
fi
ninja -C "$build" -j4 orvex-render peer-render >/dev/null

# field NAME LINE: the value of NAME=... in one output line.
field() { tr ' ' '\n' <<<"$2" | sed -n "s/^$1=//p"; }

printf '%-8s %8s %12s %12s %8s %12s %12s %8s\n' kind n ours_med peer_med ratio ours_build peer_build ratio
for kind in line scatter; do
  for n in 10000 100000 1000000; do
    ours=$("$build/bench/orvex-render" "$kind" "$n" "$repeat")
    peer=$("$build/bench/peers/peer-render" "$kind" "$n" "$repeat")
    om=$(field median "$ours"); pm=$(field median "$peer")
    ob=$(field build_ms "$ours"); pb=$(field build_ms "$peer")
    printf '%-8s %8s %12.3f %12.3f %8.2f %12.3f %12.3f %8.2f\n' "$kind" "$n" "$om" "$pm" \
      "$(awk -v a="$om" -v b="$pm" 'BEGIN { print (b > 0 ? a / b : 0) }')" "$ob" "$pb" \
      "$(awk -v a="$ob" -v b="$pb" 'BEGIN { print (b > 0 ? a / b : 0) }')"
  done
done
echo "milliseconds; median of $repeat full redraws of 800 x 600; ratio = ours / peer"
