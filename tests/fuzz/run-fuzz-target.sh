#!/bin/sh
# Runs one fuzz target for a bounded time: every input of its committed corpus,
# then fresh inputs for five seconds. New inputs and any crash, leak or timeout
# input go to a scratch folder, never into the committed corpus; a finding fails.
# (-entropic=0: libFuzzer's rare-feature bookkeeping, which scans its list of rare
# features for every feature an input touches, costs the chart target more than
# running the input does; without it the same time runs about half as many
# inputs again.) The chart target gives every input to a new chart as well
# (ORVEX_FUZZ_FRESH_EVERY=1; a longer run does one in 16), so that each seed is
# checked against a new chart given its steps.
# Usage: run-fuzz-target.sh <fuzz binary> <corpus folder> <scratch folder>
set -eu
binary=$1
corpus=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch/new"
export ORVEX_FUZZ_FRESH_EVERY=1
exec "$binary" -max_total_time=5 -timeout=10 -entropic=0 -print_final_stats=1 -artifact_prefix="$scratch/" \
  "$scratch/new" "$corpus"
