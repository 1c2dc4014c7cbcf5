#!/bin/sh
# Runs LeakedApplication with the host's sink, a failing one and the default one, each
# after its loop has returned ("exec") and where it never ran ("no-exec"):
# each ends with status 0, without a sanitizer report, and prints exactly
# what the rules of platform/Messages.h say. The application object is never
# deleted, which is the point: the leak checker is off for these runs. The
# default sink writes to Qt's log under CI (a modal box would wait for a user).
# Usage: run-leaked-application.sh <program> <scratch folder>
set -u
program=$1
scratch=$2
mkdir -p "$scratch"
fail=0
expect() {
  if [ "$(cat "$2")" != "$3" ]; then
    echo "$1: expected"; echo "$3"; echo "$1: got"; cat "$2"; fail=1
  fi
}
for sink in host default failing; do
  for loop in exec no-exec; do
    run="$sink.$loop"
    CI=1 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$program" "$sink" "$loop" \
      > "$scratch/$run.out" 2> "$scratch/$run.err"
    status=$?
    [ $status -eq 0 ] || { echo "$run: exit status $status"; cat "$scratch/$run.err"; fail=1; }
  done
done
# What each host prints: four writes, the fifth (whose work gives the texts
# where it ends when they are given in place) and the sum worked out.
host() {
  echo "$1: writing"
  for k in 1 2 3 4; do echo "$1: wrote point $k"; done
  [ "$2" = "in place" ] && { echo "show: box $1"; echo "log: sums $1"; }
  echo "$1: wrote point 5"
  echo "$1: SumY 108"
}
# The statics, destroyed after main in reverse order of their making (the
# other unit's before this one's, by link order): the exit hook has run by
# then, so their texts reach the sink in place.
statics() { host "function scope" "in place"; host "other unit" "in place"; host "namespace scope" "in place"; }
# After the loop has returned: every text in place, the thread_local's too.
expect "host sink, exec" "$scratch/host.exec.out" "$(echo "main: the loop has returned"; host main "in place"
  echo "main: returning"; host thread_local "in place"; statics)"
# Where the loop never ran: main's and the thread_local's texts wait for it, and
# are shown as the program ends (the exit hook, after the thread_local objects).
expect "host sink, no-exec" "$scratch/host.no-exec.out" "$(host main waiting; echo "main: returning"
  host thread_local waiting
  echo "show: box main"; echo "log: sums main"; echo "show: box thread_local"; echo "log: sums thread_local"
  statics)"
# The default sink writes to Qt's log (the console under CI), in the same order.
texts() { for h in "$@"; do echo "box $h"; echo "sums $h"; done; }
for loop in exec no-exec; do
  expect "default sink, $loop, output" "$scratch/default.$loop.out" "$(grep -v '^show: \|^log: ' "$scratch/host.$loop.out")"
  grep -v '^QStandardPaths: ' "$scratch/default.$loop.err" > "$scratch/default.$loop.texts"
  expect "default sink, $loop, errors" "$scratch/default.$loop.texts" \
    "$(texts main thread_local "function scope" "other unit" "namespace scope")"
  grep -v '^QStandardPaths: ' "$scratch/host.$loop.err" > "$scratch/host.$loop.texts"
  expect "host sink, $loop, errors" "$scratch/host.$loop.texts" ""
done
# A sink that fails at every message: each text it fails at goes to the debug
# log, then what waits with it, and nothing is thrown into the host's writes.
# (The exit hook gives main's and the thread_local's texts in one run: after
# the first failure the rest go to the log without being offered.)
failed() { sed 's/^show: \(.*\)$/failed: \1\nlog: \1/'; }
expect "failing sink, exec" "$scratch/failing.exec.out" "$(failed < "$scratch/host.exec.out")"
expect "failing sink, no-exec" "$scratch/failing.no-exec.out" \
  "$(failed < "$scratch/host.no-exec.out" | sed '/^failed: box thread_local$/d')"
for loop in exec no-exec; do
  grep -v '^QStandardPaths: ' "$scratch/failing.$loop.err" > "$scratch/failing.$loop.texts"
  expect "failing sink, $loop, errors" "$scratch/failing.$loop.texts" ""
done
exit $fail
